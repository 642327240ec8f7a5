/*
 * Previews the files of ListView1 in a browser pane, by hand or as a timed show. The selected row
 * is the record of the position: paging and TimerDia1_Timer move the selection and pass its file
 * to VorschauDateiZeigen, which has a page written and loads it. The colours of CommandWeb1 report
 * the state, red at an end of the list and green for a running show. The same selection decides
 * which file is deleted, opened or has its properties shown.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/fenster.h"
#include "common/runtime/format.h"
#include "common/util/papierkorbzeile.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/vorschauseite.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/diaschau/form2_diafenster.h"

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kHellgruen = RGB(192, 255, 192);

}  // namespace

// An empty path leaves Text1 as it is but still has a page written and shown; DateiInPapierkorb
// uses this once the file is gone.
void Form2_DiaOrdner::VorschauDateiZeigen(std::wstring Pfad)
{
    if (!Pfad.empty())
        Text1.Text(Pfad);
    PictureWeb1.ZOrder(0);
    PictureWeb1.Visible(true);
    PictureWebMenu1.ZOrder(0);
    PictureWebMenu1.Visible(true);
    const std::wstring seite = qx::AlbumVorschauseiteSchreiben(Pfad);
    if (seite.empty() || !WebBrowser2)
        return;
    WebBrowser2->Navigate(seite);
    WebBrowser2->Tag = seite;
}

void Form2_DiaOrdner::VorschauBlaettern(const std::wstring& Richtung)
{
    const int anzahl = ListView1.ListItems.Count();
    if (anzahl == 0)
        return;
    const kit::ListItem gewaehlt = ListView1.SelectedItem();
    const int stelle = gewaehlt ? gewaehlt.Index() : 0;
    // Rows count from 1 and paging stops at the ends: from row 5 of 5, "+" stays at 5. With
    // nothing selected, either direction lands on row 1.
    const int k = Richtung == L"+" ? std::min(stelle + 1, anzahl) : std::max(stelle - 1, 1);
    kit::ListItem zeile = ListView1.ListItems(k);
    ListView1.SelectedItem(zeile);
    zeile.EnsureVisible();
    CommandWeb1(5).BackColor(k == 1 ? kRot : kit::vbButtonFace);
    CommandWeb1(4).BackColor(k == anzahl ? kRot : kit::vbButtonFace);
    VorschauDateiZeigen(AlbumOrdner + zeile.Text());
}

void Form2_DiaOrdner::TimerDia1_Timer()
{
    const std::wstring sekunde = FormatDatum(Jetzt(), L"hh:nn:ss");
    if (sekunde == TimerDia1.Tag)
        return;
    TimerDia1.Tag = sekunde;
    // The show moves on at the third new clock second, however many ticks fall into one.
    if (++diaSekunden_ < 3)
        return;
    diaSekunden_ = 0;
    const int anzahl = ListView1.ListItems.Count();
    const kit::ListItem gewaehlt = ListView1.SelectedItem();
    const int k = (gewaehlt ? gewaehlt.Index() : 0) + 1;
    CommandWeb1(5).BackColor(k == 1 ? kRot : kit::vbButtonFace);
    // Past the last row the show ends instead of starting over: with 4 rows and row 4 selected, k
    // is 5. An empty list ends here too, with k = 1.
    if (k > anzahl) {
        CommandWeb1(4).BackColor(kRot);
        TimerDia1.Enabled(false);
        CommandWeb1(1).BackColor(kit::vbButtonFace);
        return;
    }
    kit::ListItem zeile = ListView1.ListItems(k);
    ListView1.SelectedItem(zeile);
    zeile.EnsureVisible();
    // Off while the page is written and loaded, so no tick can come in between and move the
    // selection further.
    TimerDia1.Enabled(false);
    PictureWeb1.ZOrder(0);
    VorschauDateiZeigen(AlbumOrdner + zeile.Text());
    TimerDia1.Enabled(true);
}

void Form2_DiaOrdner::VorschauSchliessen()
{
    PictureWeb1.Visible(false);
    PictureWebMenu1.Visible(false);
    TimerDia1.Enabled(false);
    OrdnernameHervorheben();
    for (int i = 1; i <= 5; ++i)
        CommandWeb1(i).BackColor(kit::vbButtonFace);
    if (kit::ListItem gewaehlt = ListView1.SelectedItem())
        gewaehlt.EnsureVisible();
    ListView1.SetFocus();
}

void Form2_DiaOrdner::CommandWeb1_MouseUp(int Index, int Button)
{
    switch (Index) {
    case 0: VorschauSchliessen(); break;
    case 1: {
        const bool an = !TimerDia1.Enabled();
        diaSekunden_ = 0;
        // Without this, a tick in the same second as the last one of an earlier run would not be
        // counted.
        TimerDia1.Tag.clear();
        TimerDia1.Enabled(an);
        CommandWeb1(1).BackColor(an ? kHellgruen : kit::vbButtonFace);
        break;
    }
    case 2: DateiInPapierkorb(); break;
    case 3: {
        std::wstring pfad = GewaehltePfad();
        if (Button == kit::vbLeftButton)
            EigenschaftenZeigen(pfad);
        else
            OeffnenMitDialog(pfad);
        break;
    }
    case 4: VorschauBlaettern(L"+"); break;
    case 5: VorschauBlaettern(L"-"); break;
    default: break;
    }
}

void Form2_DiaOrdner::DateiInPapierkorb()
{
    // While a job runs, the row and AlbumOrdner may not belong together.
    if (zustand_.Beschaeftigt())
        return;
    kit::ListItem gewaehlt = ListView1.SelectedItem();
    // With an empty text the path would be AlbumOrdner itself, the whole folder.
    if (!gewaehlt || gewaehlt.Text().empty())
        return;
    if (!qx::ZeileInPapierkorb(gewaehlt, AlbumOrdner + gewaehlt.Text()))
        return;
    VorschauDateiZeigen(L"");
}

void Form2_DiaOrdner::DateiOeffnenFragen()
{
    const kit::ListItem gewaehlt = ListView1.SelectedItem();
    if (!gewaehlt || gewaehlt.Text().empty())
        return;
    const std::wstring name = gewaehlt.Text();
    // The third button is the default, so a hasty Enter cancels and opens nothing.
    const int antwort = Dialog().MsgBox(name + L"\r\n\r\n\r\nJa = Datei öffnen mit Standardprogramm\r\n\r\nNein = Programm wählen...\r\n",
                                        vbQuestion | vbYesNoCancel | vbDefaultButton3);
    if (antwort == vbYes)
        ProgrammStarten(L"", AlbumOrdner + name);
    else if (antwort == vbNo)
        OeffnenMitDialog(AlbumOrdner + name);
}

void Form2_DiaOrdner::DiaFensterOeffnen()
{
    auto& dia = kit::Fenster<Form2_DiaFenster>();
    // The slide-show window takes the folder and the list when it is activated: handed over first.
    dia.PictureWeb1.Tag = AlbumOrdner;
    // A pointer, not a copy: the other window gets this live list, which has to outlast its use
    // there.
    dia.AlbumListe = &ListView1;
    dia.Show();
    dia.Visible(true);
    dia.SetFocus();
}
