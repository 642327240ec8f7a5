/*
 * Lets the user choose a colour, either in the colour dialog, whose result is passed on as it is,
 * or in the modal name window, with which it talks through one settings key.
 */
#include "shared_windows/farbnamen/farbauswahl.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/farbe.h"
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/farben.h"
#include "shared_windows/farbnamen/form2_farbennamen.h"

#include <string>

std::optional<COLORREF> FarbeAuswaehlen(COLORREF farbe, bool fragen)
{
    farbe = kit::FarbeAufgeloest(farbe);
    if (fragen) {
        switch (Dialog().MsgBox(L"Ja = Farbnamen\r\n\r\nNein = Farbskala\r\n",
                                vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
                                Programm().Produktname + L" - Farbauswahl")) {
        case vbYes: break;
        case vbNo: return qx::FarbeWaehlen(farbe, L"Andere Farbe wählen...");
        default: return std::nullopt;
        }
    }
    // The hand-over key is both the window's start colour and its answer.
    const wchar_t* abschnitt = L"Recent_FarbenNamen";
    SaveSetting(abschnitt, abschnitt, std::to_wstring(farbe));
    kit::Fenster<Form2_FarbenNamen>().Show(kit::vbModal, HostVorhanden() ? &Host().Fenster() : nullptr);
    const auto neu = static_cast<COLORREF>(GetSettingZahl(abschnitt, abschnitt, 0));
    // The name window writes the key only on OK. After a cancel it still holds farbe, so
    // cancelling and confirming the same colour give the same answer.
    if (neu == farbe)
        return std::nullopt;
    return neu;
}
