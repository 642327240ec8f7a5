// A pane's marks: counting them into the count label, marking all rows, clearing the marks.
#include "shared_windows/kopierer/kopiererseite.h"

#include "common/util/abbruch.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/dateizeilen.h"
#include "shared_windows/kopierer/markierung.h"

#include <commctrl.h>

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);

}  // namespace

// Asks the Windows list control for one selected row after another, starting before the first.
// Results are ascending and count from 1: rows 0 and 4 give 1 and 5. Without a window the result
// is empty.
std::vector<int> Kopiererseite::MarkierteStellen() const
{
    std::vector<int> stellen;
    if (!ListView1.hWnd())
        return stellen;
    for (int i = ListView_GetNextItem(ListView1.hWnd(), -1, LVNI_SELECTED); i >= 0;
         i = ListView_GetNextItem(ListView1.hWnd(), i, LVNI_SELECTED))
        stellen.push_back(i + 1);
    return stellen;
}

bool Kopiererseite::WeiterBeiEingabe(Schleifentakt& takt)
{
    // The interval is tested first, so the costly input test is skipped until it is due.
    if (!takt.Faellig() || !qx::EingabeWartet())
        return true;
    std::wstring meldung;
    return WeiterNachUnterbrechung(meldung) != 2;
}

// Returns no value when the user breaks off, and the label then keeps its old text.
std::optional<long long> Kopiererseite::AnzahlAuswahl()
{
    long long markiert = 0;
    unsigned long long bytes = 0;
    Schleifentakt eingabe(kEingabeAbstandMs);
    for (int stelle : MarkierteStellen()) {
        if (!WeiterBeiEingabe(eingabe))
            return std::nullopt;
        ++markiert;
        // Back to counting from 0. The cast relies on Zeilen holding Kopiererzeile rows, as
        // Einlesen adds them.
        bytes += static_cast<const qx::Kopiererzeile&>(Zeilen[static_cast<size_t>(stelle) - 1]).Bytes;
    }
    if (const kit::ListItem aktuell = ListView1.SelectedItem())
        aktuell.EnsureVisible();
    const std::wstring text = qx::MarkiertText(markiert, Gelistet, Alle, bytes);
    Label1(1).Caption(text);
    Label1(1).ToolTipText(text + qx::GenauText(bytes));
    Label1(1).ForeColor(markiert == 0 ? kRot : umgebung_.Standardtextfarbe());
    return markiert;
}

void Kopiererseite::AllesMarkieren()
{
    // One message selects every row: the list draws once.
    if (ListView1.hWnd())
        ListView_SetItemState(ListView1.hWnd(), -1, LVIS_SELECTED, LVIS_SELECTED);
    ListView1.SetFocus();
    AnzahlAuswahl();
}

// The mask limits the change to the selection, so the focused row stays. The count label is not
// refreshed here.
void Kopiererseite::AuswahlAufheben()
{
    if (ListView1.hWnd())
        ListView_SetItemState(ListView1.hWnd(), -1, 0, LVIS_SELECTED);
}
