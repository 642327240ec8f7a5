/*
 * Takes the photo, puts it on the clipboard, writes the file and opens it, in that order. A failed
 * write therefore returns an empty path with the clipboard already changed.
 */
#include "zelqor/bild/bildschirmfoto.h"

#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/sanduhr.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/bildschirm.h"

#include <windows.h>

namespace zelqor {

std::wstring BildschirmfotoSpeichern(bool nurFenster, const std::wstring& pfad)
{
    qx::Sanduhr sanduhr;
    HWND fenster = nurFenster ? GetForegroundWindow() : nullptr;
    std::optional<Pixelbild> foto;
    RECT rahmen{};
    // Without a foreground window, or when its rectangle cannot be read, the whole desktop is
    // taken instead.
    if (fenster && GetWindowRect(fenster, &rahmen))
        foto = Bildschirmkopie(rahmen);
    else
        foto = DesktopKopie();
    if (!foto)
        return {};
    BildInZwischenablage(*foto);
    const std::wstring datei =
        pfad == L"infile" ? ProgrammTempOrdner(Programm().Produktname) + TempDateiname() + L".bmp" : pfad;
    if (!BmpSpeichern(datei, *foto))
        return {};
    MitStandardprogrammOeffnen(datei, nullptr, false, SW_SHOWNORMAL);
    return datei;
}

}  // namespace zelqor
