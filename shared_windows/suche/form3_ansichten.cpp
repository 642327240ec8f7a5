// The results list's columns, views and sorting, the details fill and the progress bar.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/kit/controls/mauszeiger.h"
#include "common/util/dateidetails.h"
#include "common/util/fortschritt.h"
#include "shared_windows/suche/ergebnisdetails.h"
#include "shared_windows/suche/suchlayout.h"

#include <memory>

namespace {

constexpr COLORREF kFuellgruen = RGB(128, 255, 128);
// Column 8 at least this wide: the details are shown.
constexpr int kDetailsBreite = 30;

}  // namespace

// Applies one view: builds the columns if needed, fills details the view depends on, sets all
// widths, then sorts. The fill comes before the sort because the sort compares the texts it
// writes.
void Form3_Ordnersuche::ErgebnisSpalten(int ansicht)
{
    // The full set has 11 columns, so this block is skipped once it has run. The rows are emptied
    // before the headers they belong to are replaced.
    if (ListView2.ColumnHeaders.Count() <= 9) {
        ergebnisse_.Leeren();
        ListView2.ColumnHeaders.Clear();
        const struct {
            const wchar_t* key;
            const wchar_t* text;
            const wchar_t* icon;
        } spalten[11] = {
            {L"Eingang", L"", L"ICONPFEILOBEN"},    {L"Text", L"Ergebnisse", L"ICONPFEILOBEN"},
            {L"OrdnerDatei", L"Verzeichnis", L"ICONPFEILOBEN"}, {L"Ordner", L"Ordner-Rang", L""},
            {L"Datei", L"Datei-Rang", L""},          {L"Filelen", L"", L""},
            {L"Größe", L"Größe", L""},               {L"Verändert", L"Verändert", L"ICONPFEILOBEN"},
            {L"Typ", L"Typ", L"ICONPFEILOBEN"},      {L"Rang", L"Rang", L"ICONPFEILOBEN"},
            {L"Mehr", L"mehr", L"PFEILRECHTS"},
        };
        for (const auto& s : spalten)
            ListView2.ColumnHeaders.Add(s.key, s.text, s.key == std::wstring(L"Text") ? ListView2.Width() : 0,
                                        kit::lvwColumnLeft, s.icon);
    }
    if ((ansicht == 6 || ansicht == 7) && !DetailsGefuellt())
        ErgebnisDetailsErgaenzen();
    // The widths count from 0 and the headers from 1, hence i + 1; a width of 0 hides a column.
    const std::array<int, 11> breiten = qx::Spaltenbreiten(ansicht, ListView2.Width());
    for (int i = 0; i < 11; ++i)
        ListView2.ColumnHeaders(i + 1).Width(breiten[i]);
    // The last header is the switch between the two views, so it names the one a click leads to:
    // "mehr" in view 2, "weniger" in view 3.
    if (ansicht == 2 || ansicht == 3) {
        ListView2.ColumnHeaders(11).Text(ansicht == 2 ? L"mehr" : L"weniger");
        ListView2.ColumnHeaders(11).Icon(ansicht == 2 ? L"PFEILRECHTS" : L"PFEILLINKS");
    }
    if (const int spalte = qx::Sortierspalte(ansicht); spalte >= 0) {
        // The order flips on every call that sorts, so choosing the same view again reverses the
        // list. A negative column means the view leaves the order alone.
        ListView2.SortOrder(ListView2.SortOrder() == kit::lvwAscending ? kit::lvwDescending : kit::lvwAscending);
        ListView2.SortKey(spalte);
        ListView2.Sorted(true);
    }
    if (const kit::ListItem markiert = ListView2.SelectedItem())
        markiert.EnsureVisible();
}

// Looks only at the byte count of the first and last row. One filled end is enough, because
// folders and missing files keep that column empty; if both ends are such rows, the answer is
// false and the details are read again.
bool Form3_Ordnersuche::DetailsGefuellt() const
{
    const std::size_t n = ergebnisse_.Anzahl();
    const auto leer = [this](std::size_t i) { return ergebnisse_[i].Spalte(5).empty(); };
    return n > 0 && !(leer(0) && leer(n - 1));
}

// The column width is the only record of the state; there is no separate flag to keep in step.
bool Form3_Ordnersuche::DetailsSichtbar() const { return ListView2.ColumnHeaders(8).Width() >= kDetailsBreite; }

void Form3_Ordnersuche::Label1_Click()
{
    zustand_.Befehl(L"Details", [this] {
        if (DetailsSichtbar()) {
            ErgebnisSpalten(2);
            return;
        }
        // ErgebnisSpalten fills details by itself only for views 6 and 7, so view 3 needs the fill
        // here.
        if (!DetailsGefuellt())
            ErgebnisDetailsErgaenzen();
        ErgebnisSpalten(3);
    });
}

void Form3_Ordnersuche::ListView2_ColumnClick(int spalte)
{
    zustand_.Befehl(L"Sortieren", [this, spalte] {
        MousePointer(kit::vbHourglass);
        // Column 7 shows the size as KB text, in which "10 KB" would sort before "9 KB". Its sort
        // uses sub-item 5 instead, the byte count padded to 12 digits.
        ListView2.SortKey(spalte == 7 ? 5 : spalte - 1);
        // Running numbers need equal length for the text sort: with 120 rows the width is 3 and
        // "7" becomes "007". Rows already padded are not touched, and the bulk change ends with
        // this block, before the sorting.
        if (spalte == 1) {
            const int breite = qx::Stellenzahl(ergebnisse_.Anzahl());
            kit::ListenModell::Massenaenderung aenderung(ergebnisse_);
            for (std::size_t i = 0; i < ergebnisse_.Anzahl(); ++i)
                if (const auto zahl = qx::Aufgefuellt(ergebnisse_[i].Text, breite); zahl && *zahl != ergebnisse_[i].Text)
                    ergebnisse_.Aendern(ergebnisse_[i], [&](kit::Zeile& z) { z.Text = *zahl; });
        }
        if (spalte == 11) {
            ErgebnisSpalten(DetailsSichtbar() ? 2 : 3);
        } else {
            // Holds the new direction: an ascending list turns descending. The arrow is put on
            // column 1 whichever column was clicked.
            const bool absteigend = ListView2.SortOrder() == kit::lvwAscending;
            ListView2.SortOrder(absteigend ? kit::lvwDescending : kit::lvwAscending);
            ListView2.Sorted(true);
            ListView2.ColumnHeaders(1).Icon(absteigend ? L"ICONPFEILOBEN" : L"ICONPFEILUNTEN");
        }
        if (ListView2.Sorted())
            ergebnisse_.Sortieren();
        if (const kit::ListItem markiert = ListView2.SelectedItem())
            markiert.EnsureVisible();
        MousePointer(kit::vbDefault);
    });
}

// Reads the details from disk for each row while keeping the window responsive. Leaving the loop
// early still runs the lines after it, so colour, LED and progress bar are restored either way.
void Form3_Ordnersuche::ErgebnisDetailsErgaenzen()
{
    const auto arbeit = zustand_.Beginnen();
    const int breite = qx::Stellenzahl(ergebnisse_.Anzahl());
    LEDSchalten(true);
    ListView2.BackColor(kFuellgruen);
    const std::wstring suchwort = qx::Detailsuchwort(Text2.Text());
    qx::Typnamen typen;
    // The list hears of the filled rows now and then, not row by row.
    auto aenderung = std::make_unique<kit::ListenModell::Massenaenderung>(ergebnisse_);
    for (std::size_t i = 0; i < ergebnisse_.Anzahl(); ++i) {
        const kit::Zeile& zeile = ergebnisse_[i];
        const std::wstring pfad = zeile.Spalte(2);
        // Folder rows get empty details without a disk access; DetailsErgaenzen does not use them
        // for a path ending in a backslash.
        const qx::Dateidetails details = pfad.ends_with(L'\\') ? qx::Dateidetails{} : qx::DetailsLesen(pfad, typen);
        ergebnisse_.Aendern(zeile, [&](kit::Zeile& z) { qx::DetailsErgaenzen(z, breite, suchwort, details); });
        // The clock is asked only after every tenth row, and messages run only when it is due.
        if ((i + 1) % 10 != 0 || !takt_.Faellig())
            continue;
        if (anzeigeTakt_.Faellig()) {
            // The old bulk change has to end before the next begins; assigning directly would
            // create the new one while the old one still exists.
            aenderung.reset();
            aenderung = std::make_unique<kit::ListenModell::Massenaenderung>(ergebnisse_);
        }
        // Taken right before the messages run, so that the fill's own changes to the rows are not
        // mistaken for someone else's.
        const std::uint64_t stand = ergebnisse_.Stand();
        FortschrittSuche(10, true);
        // Closing, or rows changed while the messages ran, end the fill.
        if (schliessen_ || ergebnisse_.Stand() != stand)
            break;
    }
    aenderung.reset();
    if (ListView2.Sorted())
        ergebnisse_.Sortieren();
    ListView2.BackColor(GetSysColor(COLOR_INFOBK));
    LEDSchalten(false);
    FortschrittSuche(100, false);
}

// Showing progress also processes messages, so other handlers can run inside this call and change
// rows or close the window. Callers must not rely on rows read before it. When hiding, wert is
// ignored and the bar goes back to 10 for the next run.
void Form3_Ordnersuche::FortschrittSuche(double wert, bool zeigen)
{
    if (!zeigen) {
        ProgressBar1.Value(10);
        ProgressBar1.Visible(false);
        return;
    }
    // Placed over the first status panel on each call, so the bar follows a resized window.
    if (StatusBar1.Panels.Count() >= 1)
        ProgressBar1.Move(0, StatusBar1.Top(), StatusBar1.Panels(1).Width(), StatusBar1.Height());
    ProgressBar1.Value(qx::Fortschrittswert(ProgressBar1.Value(), wert, ProgressBar1.Min(), ProgressBar1.Max()));
    ProgressBar1.Visible(true);
    ProgressBar1.ZOrder(0);
    kit::DoEvents();
}
