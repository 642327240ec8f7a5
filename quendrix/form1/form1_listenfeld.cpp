/*
 * Drives a panel whose rows show one text and keep further data in zero-width columns, with column
 * 1 holding a path or a marker word. A fill starts with ListenfeldVorbereiten, which clears the
 * panel and sets the background, and continues with Panelzeile and the methods built on it. The
 * background doubles as state: button face means edit mode, and mouse and Del handling branch on
 * it. Rolling is asynchronous: Rolladen only sets the starting height and direction, and Timer2
 * does the rest tick by tick. Long loops poll for user input and stop early when some is waiting.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/fortschritt.h"
#include "common/util/ansicht.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/shelloperationen.h"
#include "common/util/startwarnung.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/listen/listenmenue.h"

// The list panel ListView2 under the address line: its roll, its preparation for a list,
// the picture of each row, the title row, list files, and what a click or Del does in it.
namespace quendrix {

namespace {

constexpr int kRollschritt = 1000;  // twips per tick of Timer2
// 49152 is 0xC000, which as a COLORREF means green 192 with no red or blue.
constexpr COLORREF kErfolgsgruen = 49152;

}  // namespace

// Starts the roll and returns at once. The direction is kept in the timer's Tag: "-" closes from
// full height, and any other argument opens from zero.
void Form1::Rolladen(const std::wstring& PlusMinus)
{
    if (PlusMinus == L"-") {
        ListView2_.Height(Rolladenhöhe);
        Listen.Timer2.Tag = L"-";
    } else {
        ListView2_.Height(0);
        ListView2_.ZOrder(0);
        ListView2_.Visible(true);
        Listen.Timer2.Tag = L"+";
    }
    Listen.Timer2.Enabled(true);
}

void Form1::Timer2_Timer()
{
    if (Listen.Timer2.Tag == L"-") {
        ListView2_.Height(std::max(0, ListView2_.Height() - kRollschritt));
        if (qx::EingabeWartet()) {
            Fehler();
            return;
        }
        // Stops at one step or less instead of zero. From a height of 2500 the ticks give 1500 and
        // then 500, and at 500 the panel is hidden.
        if (ListView2_.Height() <= kRollschritt) {
            Listen.Timer2.Enabled(false);
            ListView2_.Visible(false);
            Timer3.Enabled(true);
            TonSpielen(L"ausblenden");
        }
    } else {
        ListView2_.Height(ListView2_.Height() + kRollschritt);
        ListView2_.Visible(true);
        if (qx::EingabeWartet()) {
            Fehler();
            return;
        }
        // Overshoot is cut back to the exact target: with a target of 2500 the heights run 1000,
        // 2000, 3000 and then 2500. ListenfeldVorbereiten compares for equality with Rolladenhöhe,
        // so a leftover difference would start the roll again on the next fill.
        if (ListView2_.Height() > Rolladenhöhe) {
            ListView2_.Height(Rolladenhöhe);
            Listen.Timer2.Enabled(false);
            TonSpielen(L"einblenden");
        }
    }
}

// Must run before the first row of a new list is added, because it removes all rows and columns.
// Spalten counts the visible column too, so 4 allows hidden values in SubItems 1 to 3.
void Form1::ListenfeldVorbereiten(int Spalten, COLORREF Hintergrund)
{
    ProgressBar1_.Max(100);
    ProgressBar1_.Value(10);
    ProgressBar1_.Visible(true);
    ListView2_.Visible(true);
    // A panel already fully open is refilled in place. Anything else, including a half-finished
    // roll, starts again from zero.
    if (ListView2_.Height() != Rolladenhöhe) {
        ListView2_.Height(0);
        Rolladen(L"+");
    }
    RichTextBox1.Visible(false);
    // Rows must keep their insertion order, as other methods rely on the title being row 1.
    ListView2_.Sorted(false);
    ListView2_.Checkboxes(false);
    ListView2_.ListItems.Clear();
    ListView2_.ColumnHeaders.Clear();
    ListView2_.SmallIcons(&ImageList4);
    ListView2_.HideColumnHeaders(true);
    ListView2_.FontSize(Eingabefeld_.Font().Size);
    ListView2_.BackColor(Hintergrund);
    ListView2_.SetFocus();
    ListView2_.ColumnHeaders.Add(L"", L"", std::max(0, ListView2_.Width() - 400));
    // Zero width hides these columns while their values can still be read through SubItems.
    for (int i = 1; i < Spalten; ++i)
        ListView2_.ColumnHeaders.Add(L"", L"", 0);
}

// Appends at the end. Without a path column 1 stays empty, and a left click on such a row opens
// the recent menu instead of going to a folder.
kit::ListItem Form1::Panelzeile(const std::wstring& Text, const std::wstring& Pfad)
{
    kit::ListItem zeile = ListView2_.ListItems.Add(L"", Text);
    if (!Pfad.empty())
        zeile.SubItems(1, Pfad);
    return zeile;
}

kit::ListItem Form1::Hinweiszeile(const std::wstring& Text, COLORREF Farbe, const wchar_t* Bild)
{
    kit::ListItem zeile = Panelzeile(Text);
    zeile.Bold(true);
    zeile.ForeColor(Farbe);
    if (Bild)
        zeile.SmallIcon(Bild);
    return zeile;
}

// Gives each row its symbol and returns false if user input cut the pass short, in which case the
// later rows keep their old state. A hidden panel is opened at full height at once, without the
// roll.
bool Form1::Symbolpass()
{
    if (!ListView2_.Visible()) {
        Adresszeile.Visible(false);
        LabelZ.BackStyle = kit::vbTransparent;
        LabelZ.Refresh();
        RichTextBox1.Visible(false);
        ListView2_.Height(Rolladenhöhe);
        ListView2_.Visible(true);
        TonSpielen(L"einblenden");
    }
    FortschrittZeigen(100, 80, true);
    MousePointer(kit::vbHourglass);
    // Both values are read before the loop, because the loop may overwrite the address field with
    // row texts.
    const std::wstring adresse = Eingabefeld_.Text();
    const std::wstring ordner = File1_.Path();
    return PanelzeilenDurchgehen(100, [&](kit::ListItem& zeile) {
        if (!Eingabefeld_.Tag.empty())
            Eingabefeld_.Text(zeile.Text());
        // A row without a path whose text contains ":\" gets the text as its path: "C:\Daten" is
        // copied to column 1, a heading is not.
        if (zeile.SubItems(1).empty() && zeile.Text().find(L":\\") != std::wstring::npos)
            zeile.SubItems(1, zeile.Text());
        const std::wstring pfad = zeile.SubItems(1);
        zeile.SmallIcon(ListenmenueSymbol(zeile.Text(), pfad, PfadArt(pfad), adresse, ordner));
    });
}

// Calls Tun for each row in order, and returns false as soon as waiting input is noticed. Schritt
// is a divisor and must not be zero; with 100 the progress moves at rows 100, 200 and so on.
bool Form1::PanelzeilenDurchgehen(int Schritt, const std::function<void(kit::ListItem&)>& Tun)
{
    Schleifentakt eingabe(kEingabeAbstandMs);
    const int anzahl = ListView2_.ListItems.Count();
    // Two limits apply: the count at the start keeps rows added by Tun from being visited, and the
    // current count keeps the index valid if Tun removes rows.
    for (int i = 1; i <= anzahl && i <= ListView2_.ListItems.Count(); ++i) {
        if (i % Schritt == 0)
            FortschrittZeigen(100, 10, true);
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            return false;
        }
        kit::ListItem zeile = ListView2_.ListItems(i);
        Tun(zeile);
    }
    return true;
}

// Inserts the title above the existing rows and selects it. If the list has rows and the first
// already shows this text, nothing is added.
void Form1::Titelzeile(std::wstring Titel)
{
    if (ListView2_.ListItems.Count() == 0)
        Titel += L" [Leer]";
    if (ListView2_.ListItems.Count() == 0 || ListView2_.ListItems(1).Text() != Titel) {
        kit::ListItem zeile = ListView2_.ListItems.Add(1, L"", Titel);
        zeile.Bold(true);
    }
    ListView2_.SelectedItem(ListView2_.ListItems(1));
}

void Form1::Listeöffnen(const std::wstring& Pfad, bool Begrenzt)
{
    FortschrittZeigen(100, 0, false);
    ProgressBar1_.Max(100);
    ProgressBar1_.Value(0);
    ProgressBar1_.Visible(true);
    Schleifentakt eingabe(kEingabeAbstandMs);
    Schleifentakt schritt(kSchrittAbstandMs);
    // The first callback answers whether reading should stop, and the second only moves the
    // progress bar. Each has its own interval timer, so neither check runs for every line.
    const auto zeilen = ListendateiZeilen(
        Pfad, Begrenzt,
        [&] {
            if (!eingabe.Faellig() || !qx::EingabeWartet())
                return false;
            Fehler();
            return true;
        },
        [&] {
            if (schritt.Faellig())
                FortschrittZeigen(100, 0, true);
        });
    {
        // The bulk change lasts only for this block, so the closing rows below are added after it
        // has ended.
        kit::ListenModell::Massenaenderung sammeln(ListView2_.Modell());
        for (const auto& zeile : zeilen)
            Panelzeile(zeile.Text, zeile.Pfad);
    }
    kit::ListItem fertig = Panelzeile(L"FERTIG!. Datei: " + DateinameTeil(Pfad), Pfad);
    fertig.Bold(true);
    fertig.ForeColor(kErfolgsgruen);
    fertig.SmallIcon(L"ICONGELB");
    // No path is given here, so a click on this row opens the recent menu, while the row above
    // carries the list file's own path.
    Panelzeile(L"Liste vom " + DateiDatumText(Pfad, L"Ddd dd/mm/yyyy") + L"  " + DateiDatumText(Pfad, L"hh:mm:ss"));
    ProgressBar1_.Visible(false);
}

// Ticks the entry whose index equals the number in the menu's Tag and clears the others. A Tag
// that reads as 0 leaves them all unticked, since the indices start at 1.
void Form1::Hakencheck()
{
    const long nummer = ValGanz(Listen.mnuRecentMenü.Tag);
    for (int i = 1; i <= Listen.mnuRecentlisten.UBound(); ++i)
        if (Listen.mnuRecentlisten.Loaded(i))
            Listen.mnuRecentlisten(i).Checked(i == nummer);
}

// The background colour is the only record of the edit mode, so a fill for another purpose must
// not use button face.
bool Form1::ListenfeldBearbeitung() const
{
    return ListView2_.Visible() && ListView2_.BackColor() == kit::vbButtonFace;
}

void Form1::ListView2_MouseUp(int Button, int x, int y)
{
    if (ListenfeldBearbeitung()) {
        // A single row is just the title, so there is nothing to delete.
        if (ListView2_.ListItems.Count() <= 1)
            Dialog().MsgBox(L"Keine Einträge vorhanden.", vbInformation);
        else if (Button == kit::vbRightButton)
            ListlöschenMenü();
        return;
    }
    if (Button == kit::vbRightButton && ListView2_.ListItems(1).SubItems(1) == L"programmauswahl") {
        Programmauswahl.ProgrammKurzinfo();
        return;
    }
    if (Button == kit::vbRightButton) {
        Hakencheck();
        kit::DoEvents();
        kit::PopupMenu(*this, Listen.mnuRecentMenü);
        return;
    }
    const kit::ListItem zeile = ListView2_.SelectedItem();
    if (!zeile)
        return;
    // Column 1 decides what a left click does: a marker word starts its action, an empty value
    // opens the menu, and a value containing ":\" becomes the new address while the panel rolls
    // up. Other values do nothing.
    const std::wstring pfad = zeile.SubItems(1);
    if (pfad == L"updatemerklisten") {
        ListView2_.Height(Rolladenhöhe);
        ListView2_.Visible(true);
        if (Dialog().MsgBox(L"Update\r\nDie Merk-Listen aus der Vorschau übernehmen?\r\n"
                            L"(Das Programm beenden und neu starten)\r\n",
                            vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            MerkdatenUpdate(Merklistenziele(), true);
    } else if (pfad.empty() && !zeile.Text().empty()) {
        kit::DoEvents();
        kit::PopupMenu(*this, Listen.mnuRecentMenü);
    } else if (pfad.find(L":\\") != std::wstring::npos) {
        mnuFilter_Click(1);
        Eingabefeld_.Text(pfad);
        Rolladen(L"-");
    }
}

void Form1::ListView2_KeyUp(int KeyCode)
{
    if (KeyCode != VK_DELETE || Frame1.Visible())
        return;
    if (ListenfeldBearbeitung())
        Listeändernlöschen(Listenart(), false);
    else
        ListenfeldLoeschen();
}

// Del in the list panel outside its edit mode: the main view's current file to the recycle bin.
void Form1::ListenfeldLoeschen()
{
    // The target is the main view's current file, not the selected panel row.
    const auto arbeit = Arbeit();
    std::wstring ordner = OrdnerVonPfad(AktuellerOrdner());
    FortschrittZeigen(100, 10, true);
    TonSpielen(L"loeschen");
    const bool explorer = PictureExplo_.Visible();
    const bool pcFilter = explorer && PCFilterAktiv();
    std::wstring name;
    int position = 0;
    if (!explorer) {
        // File1_ counts from 0 and gives a negative index when nothing is selected, while
        // ListView1_ counts from 1. The steps after the deletion depend on this difference.
        position = File1_.ListIndex();
        if (position >= 0)
            name = File1_.List(position);
    } else if (const kit::ListItem zeile = ListView1_.SelectedItem()) {
        name = zeile.Text();
        position = zeile.Index();
        // With the PC filter on, the folder column supplies the whole path, so the folder is
        // cleared to keep it from being put in front again.
        if (pcFilter) {
            ordner.clear();
            name = zeile.SubItems(qx::kSpalteOrdner);
        }
    }
    MousePointer(kit::vbHourglass);
    // Each way out below has to call this, or the progress display and the hourglass would remain.
    const auto ende = [this] {
        FortschrittZeigen(100, 0, false);
        MousePointer(kit::vbDefault);
    };
    const std::wstring pfad = (ordner.empty() ? L"" : qx::MitSchraegstrich(ordner)) + name;
    const std::wstring titel = Programm().Produktname + L"  -  Löschen";
    const int knoepfe = vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground;
    // The panel covers the view whose file goes: the user is always asked, with the warning
    // when there is one.
    if (!name.empty() &&
        Dialog().MsgBox(pfad + L"\r\n" + StartWarnung(pfad) + L"\r\n\r\nWeiter...?\r\n", knoepfe, titel) != vbOK)
        return ende();
    if (name.empty()) {
        if (Dialog().MsgBox(L"Es ist keine Datei markiert.\r\n\r\nAlle Dateien in der Liste löschen?\r\n", knoepfe,
                            titel) == vbOK)
            mnuListlöschen_Click();
        return ende();
    }
    if (!DateiVorhanden(pfad)) {
        TonSpielen(L"abgebrochen");
        Dialog().MsgBox(pfad + L"\r\n\r\nNicht mehr vorhanden.\r\n\r\nTipp: Liste neu einlesen", vbInformation);
        if (StatusBar1_.Panels.Count() >= 1)
            StatusBar1_.Panels(1).Text(pfad + L"  NICHT GEFUNDEN! Abgebrochen.");
        return ende();
    }
    FortschrittZeigen(100, 50, true);
    int modus = 2;
    InPapierkorbLoeschen(pfad, modus);
    // Success is judged by whether the file is gone. If it still exists, the views and the
    // selection stay as they are.
    if (!DateiVorhanden(pfad)) {
        File1_.Refresh();
        if (!explorer) {
            // After the refresh the next file has moved up into the same index. If the deleted
            // file was the last one, position equals ListCount and nothing is marked.
            if (position < File1_.ListCount())
                MarkierenOhneEinlesen(qx::MitSchraegstrich(File1_.Path()) + File1_.List(position));
        } else {
            // Here the row stays and is only blanked, so the next file is at position + 1.
            ListView1_.ListItems(position).Text(L"");
            if (position < ListView1_.ListItems.Count())
                MarkierenOhneEinlesen(ListView1_.ListItems(position + 1).SubItems(qx::kSpalteOrdner));
        }
        ImageExplo.Picture(kit::Bild());
        TonSpielen(L"papierkorb");
    }
    if (pcFilter)
        GespeichertText(L"gelöscht");
    else
        GespeichertAnzeigen();
    ende();
}

}  // namespace quendrix
