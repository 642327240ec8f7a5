/*
 * Searches the search-engine list for path patterns and turns the hits into rows. PCFilterSuche
 * runs one pattern and sends its hits to the list panel when Modus is 2, otherwise to the detail
 * list. PCFilterLaden calls it once for each pattern from the two text boxes, then walks the
 * detail rows a second time to give them their final icon and colour. Both poll for input at timed
 * intervals, so a long list can be stopped.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/dateiart.h"
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/listen/listenmenue.h"
#include "quendrix/suchliste/listensuche.h"
#include "quendrix/suchliste/suchmaschinenliste.h"

// The PC filter: the search-engine list searched with one pattern, into the list panel or
// the detail list; and the detail list's "PC-FILTER" address, one search per pattern.
namespace quendrix {

namespace {

// Passed as the hit limit when the question about reading the whole list is not answered with OK.
constexpr int kGrenzeOhneFrage = 30;

// Whether a file stands at the path (a path the platform cannot look up counts as there).
bool Gefunden(const std::wstring& pfad)
{
    // A Windows file name cannot contain * or ?, so such a text is turned down without a lookup.
    if (pfad.find_first_of(L"*?") != std::wstring::npos)
        return false;
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES)
        return !(attribute & FILE_ATTRIBUTE_DIRECTORY);
    const DWORD fehler = GetLastError();
    // Only these three errors mean that nothing is there. Access denied, for example, still
    // answers true.
    return fehler != ERROR_FILE_NOT_FOUND && fehler != ERROR_PATH_NOT_FOUND && fehler != ERROR_INVALID_NAME;
}

}  // namespace

// Muster, Trenner and Entfernen are changed for the caller: the pattern comes back converted, and
// empty separators come back as "\n" and "\r". Callers that need the original pattern must pass a
// copy.
void Form1::PCFilterSuche(const std::wstring& Pfad, std::wstring& Muster, long Grenze, int Modus, std::wstring& Trenner,
                          std::wstring& Entfernen)
{
    const auto arbeit = Arbeit();
    ProgressBar1_.Min(0);
    ProgressBar1_.Max(100);
    ProgressBar1_.Value(30);
    ProgressBar1_.Visible(true);
    MousePointer(kit::vbHourglass);
    if (Modus == 2)
        ListView2_.Height(Rolladenhöhe);
    Muster = qx::PCFiltermuster(Muster);
    // Cleared before the search so that a cancel from an earlier run is not reported for this one.
    Abgebrochen = false;
    if (Trenner.empty())
        Trenner = L"\n";
    if (Entfernen.empty())
        Entfernen = L"\r";
    // Both exits call this, otherwise the early return for a missing list file would leave the
    // hourglass and the progress bar on.
    const auto ende = [&] {
        ProgressBar1_.Visible(false);
        MousePointer(kit::vbDefault);
    };
    if (!DateiVorhanden(Pfad)) {
        const std::wstring text = L"Abbruch. Parameter-Fehler:  " + Pfad;
        if (Modus == 2)
            Hinweiszeile(text, RGB(255, 0, 0), L"ICONFRAGE");
        else
            Dialog().MsgBox(text, vbInformation);
        TonSpielen(L"abgebrochen");
        ende();
        return;
    }

    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    // True ends the search. In the panel, waiting input is not enough: its messages are run,
    // Abbruch is called, and Abgebrochen then decides.
    const auto anhalten = [&] {
        if (!eingabe.Faellig() || !qx::EingabeWartet())
            return false;
        if (Modus != 2)
            return true;  // the detail list stops at any key or click, without a question
        kit::DoEvents();
        Abbruch();
        return Abgebrochen;
    };
    kit::ListenModell& zeilen = ListView1_.Modell();
    long nummer = 0;
    // Takes one hit. A detail row is added even when its file is gone; the result only tells the
    // search whether the file was found.
    const auto neu = [&](const std::wstring& pfad) {
        if (Modus == 2) {
            Panelzeile(std::to_wstring(++nummer) + L". " + pfad, pfad);
            return true;
        }
        // "C:\Daten\a.txt" is split into the folder "C:\Daten\" and the text "a.txt". Without a
        // backslash npos + 1 wraps to 0, so the whole text becomes the name and the folder stays
        // empty.
        const std::size_t schnitt = pfad.rfind(L'\\');
        auto zeile = std::make_unique<qx::Detailzeile>();
        zeile->Text = pfad.substr(schnitt + 1);
        zeile->Ordner = std::make_shared<const std::wstring>(pfad.substr(0, schnitt + 1));
        // A provisional icon, which PCFilterLaden replaces once it knows the extension and whether
        // the file exists.
        zeile->Art = L"ICONGELB";
        zeile->SmallIcon = L"ICONGELB";
        zeilen.Hinzufuegen(std::move(zeile));
        return Gefunden(pfad);
    };
    const qx::PCFilterErgebnis ergebnis = qx::PCFilterDurchsuchen(
        Pfad, Muster, Grenze, Trenner, Entfernen, Modus != 2, anhalten,
        [&] {
            if (schritt.Faellig())
                FortschrittZeigen(100, 0, true);
        },
        neu);
    if (ergebnis.GrenzeErreicht && Modus == 2)
        Hinweiszeile(L"Mehr als " + std::to_wstring(Grenze) +
                         L" Suchergebnisse. Tipp: Filter genauer eingeben wie z.B. c:*Fil*ter*.txt",
                     RGB(0, 0, 255), L"ICONGELB");
    Hinweiszeile(L"Mehr im PC-Filter links im Verzeichnisbaum unter ARBEITSPLATZ.", RGB(0, 255, 0), L"ICONGRUEN");
    if (Abgebrochen) {
        if (Modus == 2)
            Hinweiszeile(L"Abgebrochen....", RGB(255, 0, 0));
        else
            Fehler();
    }
    ende();
}

void Form1::PCFilterLaden()
{
    GespeichertText(L"PC-Filter lesen... Abbrechen mit [Esc]");
    kit::DoEvents();
    if (kit::Node gewaehlt = TreeView1_.SelectedItem())
        Label1_.Caption(L"\r\n" + gewaehlt.Key());
    const std::wstring liste = Suchmaschinenliste;
    long grenze = 0;
    // The question appears only if both boxes together hold nothing but * and dots, as with "*"
    // and "*.*". A filter such as "*brief" skips it and leaves the limit at 0. Cancel is the
    // default button and sets the limit to 30.
    if ((Text1_.Text() + Text1b_.Text()).find_first_not_of(L"*.") == std::wstring::npos &&
        Dialog().MsgBox(L"Alle Dateien aus der Suchmaschinenliste einlesen?\r\n\r\nTipp: Liste bis Abbruch mit [Esc]-Taste\r\n"
                        L"Tipp: Die Spalten erweitern für Datei > Größe und Typ, danach Reihenfolge sortieren.\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        grenze = kGrenzeOhneFrage;
    if (!qx::SuchlisteGefuellt(liste))
        Dialog().MsgBox(L"Tipp: Suchmaschinen-Liste aktualisieren", vbInformation);
    for (const std::wstring& stueck : PCFilterMuster(Text1_.Text(), Text1b_.Text())) {
        // Fresh strings for each pattern, because PCFilterSuche writes into all three.
        std::wstring muster = stueck, trenner, entfernen;
        PCFilterSuche(liste, muster, grenze, 1, trenner, entfernen);
    }
    ListView1_.ColumnHeaders(1).Text(L"PC-Filter: Datei - Filter " + File1_.Pattern());
    SortierpfeilSetzen();

    // The rows as the folder walk makes them; a path that is gone gets the question mark.
    kit::ListenModell& zeilen = ListView1_.Modell();
    std::wstring tipp;
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    {
        // The inner block ends this bulk change before the rows are counted below; leaving early
        // with Esc ends it too.
        kit::ListenModell::Massenaenderung sammeln(zeilen);
        for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
            // Esc returns at once: no closing message is written, and the rows not yet reached
            // keep their provisional icon.
            if (eingabe.Faellig() && EscAbbruch())
                return;
            // The progress display is considered at rows 100, 200 and so on, and then only if its
            // interval has passed.
            if ((i + 1) % 100 == 0 && schritt.Faellig())
                FortschrittZeigen(100, 10, true);
            const auto* zeile = dynamic_cast<const qx::Detailzeile*>(&zeilen[i]);
            if (!zeile)
                continue;
            const bool da = DateiVorhanden(zeile->Pfad());
            zeilen.Aendern(*zeile, [&](kit::Zeile& z) {
                auto& detail = static_cast<qx::Detailzeile&>(z);
                // The extension is looked up in lower case, so "Brief.TXT" gets the same icon as
                // "brief.txt".
                detail.Art = da ? qx::ArtsymbolNachEndung(qx::Klein(EndungTeil(detail.Text))) : L"ICONFRAGE";
                detail.SmallIcon = detail.Art;
                detail.Tag.clear();
                qx::Markierfarbe(detail, detail.Pfad(), Textmarker);
            });
            if (!da)
                tipp = L" ?-Tipp: Suchmaschinen-Liste neu einlesen";
        }
    }
    const long anzahl = ListView1_.ListItems.Count();
    // With the limit at 30, 12 rows show just the tip, if there is one, while 30 rows show the
    // count as well. A limit of 0 always shows the count.
    if (grenze == 0 || anzahl >= grenze)
        GespeichertText(L"PC-Filter: " + std::to_wstring(anzahl) + L" Dateien" + tipp);
    else
        GespeichertText(tipp);
}

}  // namespace quendrix
