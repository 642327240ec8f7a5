/*
 * Moves the files selected in the visible list to the recycle bin, and opens that bin on request.
 * The selection is gathered from File1_ or from ListView1_, then the user is asked, with an extra
 * warning first if system places or programs are involved. After the deletion the disk is asked
 * again which files are gone, and this count, not the return value, goes into the status bar. The
 * list of paths drives the deletion and the check; the text shown in the questions is built beside
 * it.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/programmstart.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/dateiaktionen/kopierplan.h"
#include "quendrix/detailliste/spalten.h"

#include <shlobj.h>

namespace quendrix {

namespace {

// A path in the Windows folder or the program-files folder, or a program file.
bool Warnung(const std::wstring& klein, const std::wstring& windows, const std::wstring& programme)
{
    // Both folder names must come in lower case, like klein. An empty name is skipped, because
    // find reports an empty text at position 0 of each path and the warning would then always
    // appear. A match may lie anywhere in the path. Program files are tested separately, by
    // IstProgramm.
    return (!windows.empty() && klein.find(windows) != std::wstring::npos)
           || (!programme.empty() && klein.find(programme) != std::wstring::npos);
}

bool IstProgramm(const std::wstring& pfad) { return qx::Klein(EndungTeil(pfad)) == L"exe"; }

}  // namespace

void Form1::mnuListlöschen_Click()
{
    if (Frame1.Visible())
        return;
    const auto arbeit = Arbeit();
    MousePointer(kit::vbHourglass);
    FortschrittZeigen(100, 10, true);
    TonSpielen(L"loeschen");
    std::wstring pfade;
    std::vector<std::wstring> liste;
    // Each exit from here on goes through ende; otherwise the hourglass and the progress bar set
    // above would stay.
    auto ende = [&] {
        FortschrittZeigen(100, 0, false);
        MousePointer(kit::vbDefault);
    };

    const std::wstring windows = qx::Klein(OrdnerVonPfad(SystemordnerPfad(0)));
    // If the folder cannot be found, the name becomes empty and Warnung leaves it out.
    const std::wstring programme = qx::Klein(SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, true).value_or(L""));
    std::wstring anzeige;
    bool warnen = false;
    long gesamt = 0;
    // Takes one file into the list and the shown text. A single program is enough to raise the
    // warning, and later files cannot lower it. The number is read after the push, so the first
    // line starts with "1. ".
    const auto nehmen = [&](const std::wstring& pfad, const std::wstring& gezeigt) {
        warnen = warnen || IstProgramm(pfad);
        liste.push_back(pfad);
        anzeige += std::to_wstring(liste.size()) + L". " + gezeigt + L"\r\n";
    };
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    const auto gestoppt = [&] { return eingabe.Faellig() && qx::EingabeWartet(); };
    if (File1_.Visible()) {
        const std::wstring ordner = qx::MitSchraegstrich(File1_.Path());
        // Files in this list share one folder, so one test covers them; the rows of the detail
        // list carry full paths and are tested one by one.
        warnen = Warnung(qx::Klein(ordner), windows, programme);
        for (int i = 0; i < File1_.ListCount(); ++i) {
            if (i % 100 == 99 && schritt.Faellig())
                FortschrittZeigen(100, 10, true);
            if (gestoppt()) {
                Fehler();
                return ende();
            }
            if (File1_.Selected(i))
                nehmen(ordner + File1_.List(i), File1_.List(i));
        }
        gesamt = File1_.ListCount();
    } else if (PictureExplo_.Visible()) {
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
            if (i % 100 == 0 && schritt.Faellig())
                FortschrittZeigen(100, 10, true);
            const kit::ListItem zeile = ListView1_.ListItems(i);
            // A pale row is neither counted in the total nor taken. Of the others, a selected row
            // is taken only if its file still exists.
            const bool blass = zeile.ForeColor() == qx::kBlasseZeile;
            if (!blass)
                ++gesamt;
            if (gestoppt()) {
                Fehler();
                return ende();
            }
            const std::wstring pfad = zeile.SubItems(qx::kSpalteOrdner);
            if (blass || !zeile.Selected() || !DateiVorhanden(pfad))
                continue;
            warnen = warnen || Warnung(qx::Klein(pfad), windows, programme);
            nehmen(pfad, pfad);
        }
    }
    // Only the text for the questions is replaced here; liste keeps each path for the deletion.
    anzeige = qx::AnzeigelisteKuerzen(anzeige);

    if (warnen
        && Dialog().MsgBox(anzeige + L"\r\n\r\nAchtung Systemordner oder Programme!\r\nBeschädigungen möglich.\r\n\r\n"
                                     L"Abbruch und Ordnerwechsel empfohlen!\r\n\r\nWirklich weiter?\r\n",
                           vbOKCancel | vbExclamation | vbDefaultButton2 | vbMsgBoxSetForeground,
                           Programm().Produktname + L" - Vorsicht!")
               == vbCancel)
        return ende();
    if (liste.empty()) {
        Dialog().MsgBox(Text1_.Text() + Text1b_.Text()
                            + L"\r\n\r\nEs sind keine Filter-Dateien in der Liste.\r\n\r\nTipp: Auswahl nach Filter.",
                        vbQuestion | vbOKOnly);
        return ende();
    }
    const std::wstring n = std::to_wstring(liste.size());
    // The total is the number of files on offer, not of those chosen: 3 selected out of 20 reads
    // "3 von 20". As in the warning, the second button is the default, so Enter cancels.
    if (Dialog().MsgBox(anzeige + L"\r\n\r\nTipp: Auswahl nach Filter.\r\n\r\n" + n + L" von " + std::to_wstring(gesamt)
                            + L" Dateien ausgewählt.\r\nTipp: Papierkorb > Menü > Wiederherstellen > Neu einlesen\r\n\r\n"
                              L"Löschen?...",
                        vbOKCancel | vbQuestion | vbDefaultButton2, Programm().Produktname + L"  -  Dateien löschen?")
        == vbCancel)
        return ende();

    MousePointer(kit::vbHourglass);
    // Only a file that was there and is gone afterwards counts as deleted.
    std::vector<bool> vorher;
    for (const std::wstring& pfad : liste) {
        vorher.push_back(DateiVorhanden(pfad));
        // Each path ends in a NUL, and one more NUL after the loop closes the list, the form used
        // by the shell's file operations. Without the last one the end of the list would not be
        // marked.
        pfade += pfad + L'\0';
    }
    pfade += L'\0';
    int modus = 2;
    const int ergebnis = InPapierkorbLoeschen(pfade, modus);
    TonSpielen(L"loeschen");
    FortschrittZeigen(100, 10, true);

    // What is really gone counts; what is left is listed.
    long geloescht = 0;
    std::wstring geblieben;
    // Say three files were chosen, one vanished before the call and one is locked. The vanished
    // one is counted nowhere, the locked one goes into geblieben, and geloescht ends at 1.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (DateiVorhanden(liste[i]))
            geblieben += L" " + liste[i];
        else if (vorher[i])
            ++geloescht;
    }
    if (PictureExplo_.Visible()) {
        Schleifentakt nachher(kEingabeAbstandMs);
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
            if (nachher.Faellig() && qx::EingabeWartet()) {
                Fehler();
                return ende();
            }
            kit::ListItem zeile = ListView1_.ListItems(i);
            const std::wstring pfad = zeile.SubItems(qx::kSpalteOrdner);
            // The loop covers all rows, not just the chosen ones: a row whose file is gone loses
            // its text but keeps its path column.
            if (!pfad.empty() && !zeile.Text().empty() && !DateiVorhanden(pfad))
                zeile.Text(L"");
        }
    }
    FortschrittZeigen(100, 10, true);
    if (StatusBar1_.Panels.Count() >= 1)
        StatusBar1_.Panels(1).Text(std::to_wstring(geloescht) + L" von " + std::to_wstring(gesamt)
                                   + L" Dateien wurden GELÖSCHT!");
    if (File1_.Visible()) {
        File1_.Refresh();
        File2.Refresh();
    }
    GespeichertAnzeigen();
    if (geloescht > 0)
        TonSpielen(L"papierkorb");
    // Files left over are reported even if the call returned 0; ERROR_CAN_NOT_COMPLETE then takes
    // the place of the missing code.
    if (ergebnis != 0 || !geblieben.empty())
        Fehlerliste(FehlerText(FehlerAusWin32(ergebnis != 0 ? static_cast<DWORD>(ergebnis) : ERROR_CAN_NOT_COMPLETE),
                               L" Löschen " + geblieben));
    ende();
}

void Form1::mnuPapierkorb_Click()
{
    // The shell's own recycle-bin folder, wherever the system keeps the bin.
    Starter().BefehlAusfuehren(L"explorer ::{645FF040-5081-101B-9F08-00AA002F954E}", SW_SHOWNORMAL);
    TonSpielen(L"blubb");
}

}  // namespace quendrix
