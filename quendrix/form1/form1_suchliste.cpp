/*
 * Writes the paths found on the drives to a text file and later filters that file into the detail
 * list. Writing goes to a temporary file beside the target, which takes its place only after a
 * complete run, so the previous list outlives a cancel or an error. Reading turns the lines that
 * pass the filter into rows through a callback and then adds files from a few personal folders.
 * Both jobs block their caller, so their callbacks pump messages now and then; that lets Esc set
 * the shared flag Abgebrochen, which the callbacks hand back to stop the work.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/muster.h"
#include "common/runtime/programm.h"
#include "common/util/fortschritt.h"
#include "common/util/groessen.h"
#include "common/util/laufwerke.h"
#include "common/util/listenschlange.h"
#include "common/util/ordnerlauf.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/suchlistendatei.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/suchliste/listensuche.h"
#include "quendrix/suchliste/suchmaschinenliste.h"

#include <shlobj.h>

#include <unordered_set>

// The search-engine list: writing it over all drives and reading it into the detail list.
namespace quendrix {

namespace {

constexpr COLORREF kGruen = RGB(0, 192, 0);
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kBlau = RGB(0, 0, 255);
// In bytes, because it is compared with the file size; a list must exceed it before the warning
// row appears.
constexpr long long kGrosseListe = 70000000;

// A detail row for a path of the list: the name, or "ORDNER" for a folder line.
std::unique_ptr<qx::Detailzeile> Listenzeile(const std::wstring& pfad, long long nummer, const wchar_t* ordnerbild)
{
    auto zeile = std::make_unique<qx::Detailzeile>();
    // A trailing backslash is the only mark of a folder line; an empty path counts as a file.
    const bool ordner = !pfad.empty() && pfad.back() == L'\\';
    const std::size_t schnitt = pfad.rfind(L'\\');
    zeile->Art = L"";
    if (ordner) {
        zeile->Text = L"ORDNER";
        zeile->SmallIcon = ordnerbild;
        zeile->SpalteSetzen(qx::kSpalteOrdner, pfad);
    } else {
        // For "C:\Daten\a.txt" the last backslash is at 8, so Text becomes "a.txt" and Ordner
        // "C:\Daten\". Without a backslash rfind gives npos, and npos + 1 wraps to 0: the whole
        // line becomes the text and the folder is empty.
        zeile->Text = pfad.substr(schnitt + 1);
        zeile->Ordner = std::make_shared<const std::wstring>(pfad.substr(0, schnitt + 1));
    }
    zeile->Nummer = nummer;
    zeile->Tag = pfad;
    return zeile;
}

// The folders the reader also searches, after the list.
std::vector<std::wstring> Hinweisordner()
{
    // A special folder that can't be found stays in the result as an empty string; the caller
    // passes over hints that yield no folder.
    return {EigeneDateienOrdner(), SpezialordnerPfad(CSIDL_RECENT, false, false).value_or(L""), GeleseneTitelOrdner(),
            SpezialordnerPfad(CSIDL_FAVORITES, false, false).value_or(L""), SpezialordnerNr(3)};
}

}  // namespace

std::wstring Form1::Suchmaschinendatei() { return ProgrammOrdner() + L"Suchmaschine.txt"; }

// Filter is changed in place, so the caller gets back the normalised form that was used for the
// run.
void Form1::SuchmaschinenlisteErstellen(const std::wstring& Pfad, std::wstring& Filter)
{
    const auto arbeit = Arbeit();
    const std::wstring temp = Pfad + L".tmp";
    // Clears a leftover from an earlier run. The result is ignored because normally there is
    // nothing to delete.
    DeleteFileW(temp.c_str());
    const std::wstring titel = Caption();
    MousePointer(kit::vbHourglass);
    FortschrittZeigen(100, 10, true);
    const ULONGLONG start = GetTickCount64();
    Filter = qx::SchreibfilterNormal(Filter);
    List1_.Clear();
    List1_.Visible(false);

    qx::Listenschlange schlange(List1_);
    Schleifentakt eingabe(kEingabeAbstandMs), anzeige(kSchrittAbstandMs);
    qx::Schreibmeldungen meldungen;
    // Without waiting input this returns false, except that a call with laufwerk set also gets
    // through once Abgebrochen is true. EingabeWartet is asked only when the clock is due, which
    // keeps the frequent calls cheap.
    meldungen.Abbrechen = [&](bool laufwerk) {
        const bool wartet = eingabe.Faellig() && qx::EingabeWartet();
        if (!wartet && !(laufwerk && Abgebrochen))
            return false;
        // Has to come before the flag is read: pumping the messages is what brings a waiting Esc
        // to Form_KeyUp, which sets Abgebrochen.
        kit::DoEvents();
        Abbruch();
        return Abgebrochen;
    };
    meldungen.LaufwerkBeginn = [&](const std::wstring& wurzel) {
        Panelzeile(L"Suche Dateien im Laufwerk " + wurzel).SmallIcon(L"ICONGELB");
        ListView2_.Refresh();
        FortschrittZeigen(100, 10, true);
    };
    // Appends the duration to the last row, which is the one LaufwerkBeginn added as long as no
    // other row came in between.
    meldungen.LaufwerkEnde = [&](long long sekunden) {
        const int n = ListView2_.ListItems.Count();
        if (n >= 2) {
            kit::ListItem zeile = ListView2_.ListItems(n);
            zeile.Text(zeile.Text() + L"    " + std::to_wstring(sekunden) + L" Sekunden");
        }
    };
    meldungen.Stand = [&](long long dateien, const std::wstring& name) {
        if (anzeige.Faellig())
            Caption(std::to_wstring(dateien) + L", " + name);
    };
    // Blocks until the walk is over or cancelled; the callbacks above run from inside this call.
    const qx::Listenschreibung ergebnis =
        qx::SuchlisteSchreiben(temp, qx::Laufwerkswurzeln(), Filter, schlange, Programm().Produktname, meldungen);

    Panelzeile(L"Datei mit Liste: " + DateiGroesseText(temp));
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 0 give 4294967296. If the attributes can't be read, the warning is left out.
    if (GetFileAttributesExW(temp.c_str(), GetFileExInfoStandard, &daten) &&
        ((static_cast<long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow) > kGrosseListe) {
        Hinweiszeile(L"Hinweis: Die Liste als Datei ist sehr groß und kann wie bei Textprogrammen zu Problemen beim "
                     L"Einlesen führen.",
                     ListView2_.ForeColor(), L"ICONFRAGE");
    }
    if (ergebnis.Ersetzt > 0)
        Panelzeile(L"Namen mit ersetzten Zeichen (ANSI): " + std::to_wstring(ergebnis.Ersetzt));
    FortschrittZeigen(100, 90, true);

    // Reads date and size of Pfad at the moment of the call, so it describes the new list after a
    // swap and the older one otherwise.
    const auto listenzeile = [&](const std::wstring& vorn) {
        kit::ListItem zeile = Panelzeile(vorn + Pfad + L" Zuletzt verändert: " +
                                             DateiDatumText(Pfad, L"ddd dd.mm.yyyy hh:mm:ss") + L" Dateigröße: " +
                                             DateiGroesseText(Pfad) + L" (" + GroesseInEinheit(Pfad, 0, 2) + L" MB)",
                                         Pfad);
        zeile.Bold(true);
        zeile.ForeColor(kGruen);
    };
    bool ersetzt = false;
    // The swap needs a run that was written in full and not cancelled. A cancel adds no error row;
    // a failed write or a failed swap does.
    if (!Abgebrochen && !ergebnis.Abgebrochen && ergebnis.Geschrieben) {
        ersetzt = qx::SuchlisteErsetzen(temp, Pfad);
        if (!ersetzt)
            Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L". Suchmaschinen-Liste " + Pfad));
    } else if (!ergebnis.Geschrieben && !ergebnis.Abgebrochen) {
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L". Suchmaschinen-Liste " + temp));
    }
    // Cancel, write error and failed swap all end here, with the same closing rows and sound.
    if (!ersetzt) {
        listenzeile(L"");
        Hinweiszeile(L"ABGEBROCHEN! Die Suchergebnisse wurden nicht notiert.", kRot, L"ICONFRAGE");
        TonSpielen(L"abgebrochen");
    } else {
        listenzeile(L"FERTIG! ");
        Panelzeile(FormatZahl(static_cast<double>(ergebnis.Ordner), L"###,###") + L" Ordner  und " +
                   FormatZahl(static_cast<double>(ergebnis.Dateien), L"###,###") + L" Dateien");
        // Whole seconds, rounded down: 95900 ms are shown as 95.
        Panelzeile(L"Zeit: " + std::to_wstring((GetTickCount64() - start) / 1000) + L" Sekunden");
        Hinweiszeile(L"Tipp: Den Computer gelegentlich neu durchsuchen lassen.", kRot, L"ICONFRAGE");
        Hinweiszeile(L"Dieses Fenster schließen. Die Suchergebnisse stehen nun zur Verfügung (PC-Filter).", kBlau, nullptr);
    }
    MousePointer(kit::vbDefault);
    Caption(titel);
    ProgressBar1_.Visible(false);
}

// Shows the lines of the list that pass both filters, then matching files from the hint folders.
// The two early returns come before the list view is hidden, so they have no display state to
// restore.
void Form1::SuchmaschinenlisteDurchsuchen(const std::wstring& Pfad, const std::wstring& Namensfilter,
                                         const std::wstring& Endungsfilter)
{
    const auto arbeit = Arbeit();
    const qx::Lesemuster muster = qx::LesemusterBilden(Namensfilter, Endungsfilter);
    Eingabefeld_.Text(Pfad);
    if (!DateiVorhanden(Pfad)) {
        Dialog().MsgBox(Pfad + L"\r\nDatei im Verzeichnis (noch) nicht vorhanden. Abbruch.", vbInformation);
        return;
    }
    // The second button, Cancel, is the default, so pressing Enter here does not start the slow
    // search.
    if (qx::FilterZuKurz(Namensfilter, Endungsfilter) &&
        Dialog().MsgBox(L"Mindestens 3 Zeichen eingeben.\r\n\r\n(Beispiel: c:\\*Filter*.* oder *.txt)\r\n\r\n"
                        L"Große Liste = langsam. Weiter?",
                        vbOKCancel | vbInformation | vbDefaultButton2) != vbOK)
        return;
    GespeichertText(L"PC-Filter lesen... Abbrechen mit [Esc]");
    FortschrittZeigen(100, 10, true);
    ListView1_.Visible(false);
    // The count is tested first because column 4 may not exist.
    if (ListView1_.ColumnHeaders.Count() >= 4 && ListView1_.ColumnHeaders(4).Width() > 0)
        Listspalten(false);
    const std::wstring titel = Caption();

    kit::ListenModell& zeilen = ListView1_.Modell();
    Schleifentakt eingabe(kEingabeAbstandMs), anzeige(kSchrittAbstandMs);
    // Used by the list reader and by the folder scan, which thereby share one input clock.
    const auto anhalten = [&] {
        if (!eingabe.Faellig() || !qx::EingabeWartet())
            return false;
        kit::DoEvents();
        Abbruch();
        return Abgebrochen;
    };
    qx::Suchmeldungen meldungen;
    meldungen.Anhalten = anhalten;
    meldungen.Stand = [&](long long block, long long bloecke, const std::wstring& zeile) {
        if (!anzeige.Faellig())
            return;
        // Integer percentage: block 3 of 8 gives 300 / 8 = 37. The whole list, or a count of zero
        // blocks, uses a fixed 10, which also avoids dividing by zero.
        FortschrittZeigen(100, muster.GanzeListe || bloecke == 0 ? 10 : static_cast<double>(block * 100 / bloecke), true);
        Caption(zeile);
    };
    const wchar_t* ordnerbild = muster.GanzeListe ? L"" : L"ICONORDNER-";
    bool angehalten = false;
    {
        // Lives until the end of the inner block, so the bulk change is over before the rows are
        // counted and Listsuche runs.
        kit::ListenModell::Massenaenderung sammeln(zeilen);
        if (!qx::ListeLesen(Pfad, muster, L"\r\n", meldungen, [&](const std::wstring& zeile, long long nummer) {
                zeilen.Hinzufuegen(Listenzeile(zeile, nummer, ordnerbild));
            }))
            Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L". PC-Filter " + Pfad));
        // Taken over by hand because anhalten answers false while no input waits, even if
        // Abgebrochen is already set.
        angehalten = Abgebrochen;

        // The hint folders: their files whose name passes the pattern, each path once.
        std::unordered_set<std::wstring> gesehen;
        long long treffer = 0;
        for (const std::wstring& hinweis : Hinweisordner()) {
            const std::wstring ordner = OrdnerVonPfad(hinweis);
            if (angehalten || ordner.empty())
                continue;
            qx::OrdnerAuflisten(qx::MitSchraegstrich(ordner), L"*", false, [&](const WIN32_FIND_DATAW& eintrag) {
                if (anhalten()) {
                    // Carries the stop out of the callback, so the loop also skips the remaining
                    // folders.
                    angehalten = true;
                    return false;
                }
                // Compares the lower-cased bare name, not the path, and uses only the Muster part
                // of the pattern.
                if (qx::IstOrdner(eintrag) || !qx::LesemusterPasst({muster.Muster}, qx::Klein(eintrag.cFileName)))
                    return true;
                const std::wstring pfad = qx::MitSchraegstrich(ordner) + eintrag.cFileName;
                // Lower-cased paths make spellings that differ in case count as one file, for
                // instance when two hints lead to the same folder. Rows from the list itself are
                // not entered here.
                if (!gesehen.insert(qx::Klein(pfad)).second)
                    return true;
                if (++treffer % 300 == 0)
                    FortschrittZeigen(100, 10, true);
                // Hint rows are numbered from 1 on their own, apart from the line numbers of the
                // list.
                zeilen.Hinzufuegen(Listenzeile(pfad, treffer, L""));
                return true;
            });
        }
    }

    GespeichertText(std::to_wstring(ListView1_.ListItems.Count()) + L" Zeilen mit PC-Filter");
    if (Label1_.Caption() != L"\r\nPC-FILTER")
        Label1_.Caption(L"\r\nPC-FILTER");
    ProgressBar1_.Visible(false);
    ListView1_.Visible(true);
    Listsuche();
    // The status text was set before, so its count does not include the two explaining rows added
    // here.
    if (ListView1_.ListItems.Count() == 0) {
        auto leer = qx::Textzeile(L"Leer mit Filter " + Text1_.Text() + Text1b_.Text(), kRot);
        leer->Bold = true;
        leer->SmallIcon = L"ICONFRAGE";
        zeilen.Hinzufuegen(std::move(leer));
        zeilen.Hinzufuegen(qx::Textzeile(L"Suchmaschinen-Liste neu einlesen? (Verändert: " +
                                             DateiDatumText(Pfad, L"ddd dd.mm.yyyy hh:nn") + L", vor " +
                                             std::to_wstring(DateiAlterTage(Pfad)) + L" Tag(en))",
                                         ListView1_.ForeColor()));
    }
    MousePointer(kit::vbDefault);
    Caption(titel);
}

}  // namespace quendrix
