// The preview of the marked result over the results list, its bar and the slide show.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/vorschauseite.h"
#include "shared_windows/webansicht/webansicht.h"

#include <algorithm>

namespace {

// Shows the marked result as a page over the result list and steps through the rows by button or
// timer. The path comes from column 2 of a row; VorschauSeiteSchreiben turns it into a page and
// sends the browser there. VorschauZeileMarkieren moves the mark and colours the step buttons. The
// slide show keeps its state in TimerDia1, its tag and DiaSekunden.
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kGruen = RGB(0, 255, 0);

}  // namespace

void Form3_Ordnersuche::VorschauEinAus(bool ein)
{
    if (!ein) {
        PictureWeb1.Visible(false);
        PictureWebMenu1.Visible(false);
        return;
    }
    PictureWeb1.ZOrder(0);
    PictureWeb1.Visible(true);
    PictureWebMenu1.ZOrder(0);
    PictureWebMenu1.Visible(true);
    // Stays empty when no row is marked; the page is then written for an empty path and Text1
    // keeps its text.
    std::wstring pfad;
    if (kit::ListItem markiert = ListView2.SelectedItem()) {
        ListView2.SelectedItem(markiert);
        markiert.EnsureVisible();
        pfad = markiert.SubItems(2);
    }
    ListView2.MultiSelect(true);
    VorschauSeiteSchreiben(pfad);
    DateinameMarkieren();
}

void Form3_Ordnersuche::VorschauSeiteSchreiben(std::wstring datei)
{
    if (!datei.empty())
        Text1.Text(datei);
    PictureWeb1.ZOrder(0);
    PictureWeb1.Visible(true);
    PictureWebMenu1.ZOrder(0);
    PictureWebMenu1.Visible(true);
    const std::wstring seite = qx::SuchVorschauseiteSchreiben(datei);
    // No page name means there is nothing to show, so the browser and its tag stay on the previous
    // page.
    if (seite.empty())
        return;
    WebBrowser1->Navigate(seite);
    WebBrowser1->Tag = seite;
}

void Form3_Ordnersuche::VorschauZeileMarkieren(int k)
{
    const int anzahl = ListView2.ListItems.Count();
    // Red tells that there is no further row that way: button 5 at the first row, button 4 at the
    // last. This comes before the range test, so with 5 rows a k of 6 still turns button 4 red
    // while the mark stays.
    CommandWeb1(5).BackColor(k == 1 ? kRot : kit::vbButtonFace);
    CommandWeb1(4).BackColor(k >= anzahl ? kRot : kit::vbButtonFace);
    if (k < 1 || k > anzahl)
        return;
    kit::ListItem zeile = ListView2.ListItems(k);
    ListView2.SelectedItem(zeile);
    zeile.EnsureVisible();
}

void Form3_Ordnersuche::NaechsteDateiZeigen(const std::wstring& richtung)
{
    const int anzahl = ListView2.ListItems.Count();
    if (anzahl == 0)
        return;
    const kit::ListItem markiert = ListView2.SelectedItem();
    const int stelle = markiert ? markiert.Index() : 0;
    // Kept within 1 and the number of rows: at row 5 of 5 a "+" stays at 5. With no row marked the
    // position counts as 0, and both directions lead to row 1.
    const int k = richtung == L"+" ? std::min(stelle + 1, anzahl) : std::max(stelle - 1, 1);
    VorschauZeileMarkieren(k);
    VorschauSeiteSchreiben(ListView2.ListItems(k).SubItems(2));
    DateinameMarkieren();
}

void Form3_Ordnersuche::VorschauSchliessen()
{
    PictureWeb1.Visible(false);
    PictureWebMenu1.Visible(false);
    // The slide show must end with the preview, or its next step would bring the pictures back.
    TimerDia1.Enabled(false);
    DateinameMarkieren();
    for (int i = 1; i <= 5; ++i)
        CommandWeb1(i).BackColor(kit::vbButtonFace);
    if (const kit::ListItem markiert = ListView2.SelectedItem())
        markiert.EnsureVisible();
    ListView2.SetFocus();
}

void Form3_Ordnersuche::CommandWeb1_MouseUp(int Index, int button)
{
    switch (Index) {
    case 0:
        VorschauSchliessen();
        break;
    case 1: {
        const bool an = !TimerDia1.Enabled();
        DiaSekunden = 0;
        // With the tag empty and the count at 0, the first tick counts at once and the show starts
        // from a full wait.
        TimerDia1.Tag.clear();
        TimerDia1.Enabled(an);
        CommandWeb1(1).BackColor(an ? kGruen : kit::vbButtonFace);
        break;
    }
    case 2:
        zustand_.Befehl(L"Papierkorb", [this] { DateiInPapierkorb(); });
        break;
    case 3:
        InfoOderOeffnen(button);
        break;
    case 4:
    case 5:
        NaechsteDateiZeigen(Index == 4 ? L"+" : L"-");
        break;
    default:
        break;
    }
}

void Form3_Ordnersuche::TimerDia1_Timer()
{
    // Counts clock seconds: a step every third one, and none while a job runs.
    const std::wstring sekunde = FormatDatum(Jetzt(), L"yyyy-mm-dd hh:nn:ss");
    // The tag holds the last second counted, so several ticks within one second count as one.
    if (sekunde == TimerDia1.Tag || Laeuft())
        return;
    TimerDia1.Tag = sekunde;
    if (++DiaSekunden < 3)
        return;
    const kit::ListItem markiert = ListView2.SelectedItem();
    const int k = (markiert ? markiert.Index() : 0) + 1;
    // Called before the end is tested, so that stepping past the last row still turns the forward
    // button red.
    VorschauZeileMarkieren(k);
    if (k > ListView2.ListItems.Count()) {
        DiaSekunden = 0;
        TimerDia1.Enabled(false);
        CommandWeb1(1).BackColor(kit::vbButtonFace);
        return;
    }
    PictureWeb1.ZOrder(0);
    // The timer rests while the page is written, so no tick falls into that work. The count
    // restarts afterwards, which gives each page its full time.
    TimerDia1.Enabled(false);
    VorschauSeiteSchreiben(ListView2.ListItems(k).SubItems(2));
    TimerDia1.Enabled(true);
    DiaSekunden = 0;
}
