/*
 * Takes a screen picture after a short wait and lets the user decide where it goes. A menu click
 * notes the start and switches on a polling timer. When the wait is over, the timer handler
 * switches itself off, puts the bitmap into ImageExplo and passes on to BildschirmfotoinOrdner,
 * which copies it to the clipboard and asks about saving. The photo of the program window is a
 * separate command that asks first.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/ton.h"
#include "quendrix/dateiaktionen/bildschirmkopie.h"

namespace quendrix {

void Form1::mnuBildschirmfoto_Click(int Index)
{
    // Index 0 minimises the window before the wait begins, so it has time to leave the screen.
    if (Index == 0)
        WindowState(kit::vbMinimized);
    TimerFoto.Tag = FormatDatum(Jetzt(), L"hhnnss");
    // The wait is measured from this tick count, which does not follow changes of the clock. It
    // must be set before the timer runs, or the first tick would compare with an old start.
    fotoAnfang_ = GetTickCount64();
    TimerFoto.Enabled(true);
}

void Form1::TimerFoto_Timer()
{
    if (!qx::FotoFaellig(fotoAnfang_, GetTickCount64()))
        return;
    // Off before anything else: the message box further on keeps handling messages, and a running
    // timer could start another picture behind it.
    TimerFoto.Enabled(false);
    const HBITMAP bild = FensterFoto(nullptr);
    if (!bild) {
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Bildschirmkopie"));
        return;
    }
    // The picture has to be in place before the next call, which reads the handle back from
    // ImageExplo.
    ImageExplo.Picture(kit::Bild::Uebernehmen(bild));
    BildschirmfotoinOrdner();
}

void Form1::BildschirmfotoinOrdner()
{
    const std::wstring name = qx::BildschirmkopieName(Jetzt());
    const HBITMAP bild = ImageExplo.Picture().Handle();
    TonSpielen(L"blubb");
    qx::BildInZwischenablage(bild);
    // Cancel is the default button, so pressing Enter leaves only the clipboard copy.
    const int antwort =
        Dialog().MsgBox(L"Ja = Bild im Ordner speichern\r\n\r\nNein = Nur mit Album ansehen\r\n\r\nEine Kopie ist in der "
                        L"Zwischenablage\r\n\r\n",
                        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
                        Programm().Produktname + L"  -  Bildschirmkopie");
    if (antwort == vbYes || antwort == vbNo) {
        const std::wstring ordner = antwort == vbYes ? AktuellerOrdner() : ProgrammTempOrdner(L"");
        // A second copy in the same second takes a numbered name instead of replacing the first.
        qx::Pfadmenge vorhanden;
        vorhanden.OrdnerEinlesen(ordner);
        const std::wstring pfad = vorhanden.FreierPfad(ordner, name);
        if (!pfad.empty() && qx::BitmapSpeichern(bild, pfad)) {
            if (antwort == vbYes) {
                // Widens the filter so that the new file shows up in the list: "*.jpg" becomes
                // "*.jpg;*.bmp".
                File1_.Pattern(File1_.Pattern() + L";*.bmp");
                File1_.Refresh();
                Aktualisieren(pfad);
                TonSpielen(L"blubb");
            } else {
                Aktualisieren(pfad);
                AlbumSpeichern(L"", kAlbumName, true);
            }
        }
    }
    SetFocus();
}

void Form1::mFoto()
{
    if (Dialog().MsgBox(L"Das Programm-Fenster fotografieren?\r\n\r\nTipp: Das Foto-Bild aus der Zwischenablage irgendwo "
                        L"einfügen. Vorgang evtl. wiederholen.",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                        Programm().Produktname + L" - Foto vom Fenster")
        == vbOK) {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
    }
}

}  // namespace quendrix
