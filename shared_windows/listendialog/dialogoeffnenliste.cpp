/*
 * Shows one section of the settings store as rows that can be marked as removed or reordered, and
 * writes them back when Command1(2) is clicked. ListendialogStarten shows the form and then has
 * DialogOeffnenListe_starten fill it. All pending edits live in the list rows themselves: an empty
 * row text means removed, and the key sub-item is the key to write under. LöschschalterAus decides
 * whether a click marks rows for removal or picks one to move, and Anordnen lays out the form by
 * it.
 */
#include "shared_windows/listendialog/dialogoeffnenliste.h"

#include "common/host/hauptfenster.h"
#include "common/kit/fenster.h"
#include "common/kit/schrift.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/listendialog/listeneintraege.h"

#include <algorithm>

namespace {

constexpr COLORREF kVeraendert = 0xC0FFFF;  // light yellow
constexpr const wchar_t* kStandardtitel = L"Liste löschen?\r\n(Die Ordner und Dateien bleiben unberührt)";

// The row fields by sub-item.
enum : int { kWert = 1, kSchluessel = 2, kAbschnitt = 3, kAnzeige = 4, kAnfangsschluessel = 5 };

kit::Bild Ressourcenbild(const wchar_t* name) { return kit::Bild::Uebernehmen(BildLaden(name)); }

// The empty text is a reliable sign, because each row's display text begins with its number, such
// as "1. ", and so is not empty while the row is kept.
bool Entfernt(const kit::ListItem& zeile) { return zeile.Text().empty(); }

// "Recent" and the number with two digits.
std::wstring Schluessel(int nr) { return std::wstring(L"Recent") + (nr < 10 ? L"0" : L"") + std::to_wstring(nr); }

}  // namespace

void DialogOeffnenListe::Form_Load()
{
    Gestalten();
    Caption(L"Öffnen-Liste... - " + Programm().Produktname);
    Label1.Caption(L"");
    if (HostVorhanden())
        Icon(Host().Fenster().Icon());
    Image1.Picture(Ressourcenbild(L"ALUMINIUMHINTERGRUND"));
    // Without the background picture the offset second copy of the title is hidden too, leaving
    // just Label1.
    const bool bild = static_cast<bool>(Image1.Picture());
    Image1.Visible(bild);
    Label1b.Visible(bild);
    LöschschalterAus = false;
    Check1.Enabled(true);
    Check1.Value(kit::vbUnchecked);
}

void DialogOeffnenListe::Gestalten()
{
    KeyPreview = true;
    BackColor(kit::SystemFarbe(COLOR_MENU));
    zeiger_ = LoadCursorW(GetModuleHandleW(nullptr), L"ZEIGER");
    MouseIcon(zeiger_);

    Image1.Stretch(true);
    Image1.Erstellen(*this, 0, 0, 9000, 6600);
    Image1.Visible(false);
    kit::Schrift titel = Label1.Font();
    titel.Name = L"Arial";
    titel.Size = 9.75;
    titel.Bold = true;
    for (kit::Label* label : {&Label1b, &Label1}) {
        label->Alignment = kit::vbCenter;
        label->BackStyle = kit::vbTransparent;
        label->Font(titel);
    }
    Label1b.ForeColor(kit::vbWindowBackground);
    Label1b.Erstellen(*this, 195, 165, 8700, 600);
    Label1.Erstellen(*this, 180, 150, 8700, 600);
    Label1.Schatten(&Label1b);

    ImageList2.ListImages.Clear();
    ImageList2.MaskColor(Schluesselfarbe);
    // The names serve as keys as well: rows choose their picture by such a name, so one used for a
    // row must be in this list.
    for (const wchar_t* name : {L"GELOESCHT", L"FRAGE", L"FRAGEROT", L"ICONLEDGRUEN", L"ICONLEDROT", L"lt"})
        ImageList2.ListImages.Add(name, name);
    ListView1.FullRowSelect(true);
    ListView1.MultiSelect(true);
    ListView1.HideSelection(false);
    ListView1.ToolTipText(L"Zeile markieren");
    ListView1.Erstellen(*this, 180, 750, 8700, 4800);
    ListView1.SmallIcons(&ImageList2);

    Label2.AutoSize = true;
    Label2.ForeColor(kit::SystemFarbe(COLOR_3DDKSHADOW));
    Label2.Caption(L"Tipp: Mehrfach-Auswahl mit gedrückter Taste [Strg]    Tipp: Ansicht > Einstellungen bearbeiten... ");
    Label2.ToolTipText(L"Tipp: Mehrfach-Auswahl mit gedrückter Taste [Strg]        "
                       L"Tipp: Menüleiste Ansicht > Einstellungen bearbeiten... ");
    Label2.Erstellen(*this, 180, 5700, 8700, 255);
    Label3.BackStyle = kit::vbOpaque;
    Label3.BackColor(kit::SystemFarbe(COLOR_WINDOWFRAME));
    Label3.Erstellen(*this, 420, 750, 30, 4000);
    Label3.Visible(false);

    Check1.Picture = Ressourcenbild(L"LISTEREIHENFOLGE");
    Check1.ToolTipText(L"Reihenfolge ändern");
    Check1.Erstellen(*this, 180, 6000, 615, 615);

    Command1.Anlegen(1);
    Command1.Anlegen(2);
    // The indexes are fixed meanings for Command1_Click: 0 removes all, 1 restores all, 2 writes
    // back, 3 closes.
    Command1.Anlegen(3);
    Command1(0).Picture = Ressourcenbild(L"LISTEALLEENTFERNEN");
    Command1(0).ToolTipText(L"Alle Zeilen entfernen?");
    Command1(1).Picture = Ressourcenbild(L"LISTEALLEWIEDERHERSTELLEN");
    Command1(1).ToolTipText(L"Alle Zeilen wiederherstellen?");
    Command1(2).Caption(L"&Übernehmen");
    Command1(2).ToolTipText(L"Liste übernehmen?");
    Command1(3).Caption(L"&Abbrechen");
    for (int i : {3, 0, 1, 2})  // "&Abbrechen" comes first in the tab order
        Command1(i).Erstellen(*this, 900 + 1500 * i, 6000, 1400, 615);

    Command2.Anlegen(1);
    Command2.Anlegen(2);
    Command2(0).Picture = Ressourcenbild(L"LISTEHOCH");
    Command2(0).ToolTipText(L"markierte Zeile hochrücken");
    Command2(1).Caption(L"R A N G");
    Command2(1).BackColor(kit::vbHighlight);
    Command2(1).ToolTipText(L"aktuelle Zeile hervorheben");
    Command2(2).Picture = Ressourcenbild(L"LISTERUNTER");
    Command2(2).ToolTipText(L"markierte Zeile runterrücken");
    Command2(0).Erstellen(*this, 180, 750, 615, 615);
    Command2(1).Erstellen(*this, 360, 2000, 255, 1500);
    Command2(2).Erstellen(*this, 180, 4900, 615, 615);
    for (int i = 0; i < 3; ++i)
        Command2(i).Visible(false);

    for (kit::Control* c : std::initializer_list<kit::Control*>{&ListView1, &Check1, &Command1(0), &Command1(1),
                                                                &Command1(2), &Command1(3), &Command2(0), &Command2(2)}) {
        c->MousePointer(kit::vbCustom);
        c->MouseIcon = zeiger_;
    }

    // The handlers capture this; the controls are members of the form, so they do not outlive it.
    Command1.Click = [this](int index) { Command1_Click(index); };
    Command2.Click = [this](int index) { Command2_Click(index); };
    Check1.Click = [this] { Check1_Click(); };
    ListView1.MouseUp = [this](int, int, int, int) { ListView1_MouseUp(); };
}

// The columns must follow the order of the sub-item constants: sub-item n stands in column n + 1,
// so kWert is ColumnHeaders(2). The last three columns have width 0 and just carry data for the
// row.
void DialogOeffnenListe::Spalten()
{
    ListView1.ColumnHeaders.Clear();
    ListView1.ColumnHeaders.Add(L"", L"Liste: ", std::max(0, ListView1.Width() - 1000));
    ListView1.ColumnHeaders.Add(L"", L"Eintrag ''Wert''", 1000);
    ListView1.ColumnHeaders.Add(L"", L"Schlüssel", 2000);
    for (const wchar_t* titel : {L"Ordner", L"Liste", L"Anfangsschlüssel"})
        ListView1.ColumnHeaders.Add(L"", titel, 0);
}

void DialogOeffnenListe::DialogOeffnenListe_starten(const std::wstring& DSettingOrdner,
                                                    const std::wstring& DFenstertitel, const std::wstring& DTitel)
{
    // Check1 is the way into reorder mode, so a section with "undo" in its name, in any case, can
    // be thinned out but not reordered.
    if (qx::Klein(DSettingOrdner).find(L"undo") != std::wstring::npos)
        Check1.Enabled(false);
    // Runs before GetAllSettings below, so that whatever the main window stores for this list is
    // already part of the rows read.
    if (const int liste = HauptlisteVon(DSettingOrdner); liste != 0 && HostVorhanden())
        Host().Recent_speichern(liste);
    if (!DFenstertitel.empty())
        Caption(DFenstertitel);
    if (DTitel.empty())
        Label1.Caption(kStandardtitel);
    else if (DTitel[0] == L'+')
        Label1.Caption(std::wstring(kStandardtitel) + L"\r\n" + DTitel.substr(1));
    else
        Label1.Caption(DTitel);

    // The list stays hidden until the rows are in and the value column has its width, so it does
    // not show half filled.
    ListView1.Visible(false);
    ListView1.ListItems.Clear();
    ListView1.Sorted(false);
    Spalten();
    ListView1.ColumnHeaders(1).Text(L"Liste: " + DSettingOrdner);
    const auto zeilen = Listeneintraege(DSettingOrdner, GetAllSettings(DSettingOrdner), [](const std::wstring& wert) {
        return OrdnerVorhanden(wert) || DateiVorhanden(wert);
    });
    size_t laengster = 0;
    for (const Listeneintrag& eintrag : zeilen) {
        kit::ListItem zeile = ListView1.ListItems.Add(L"", eintrag.Text, eintrag.Symbol);
        zeile.SubItems(kWert, eintrag.Wert);
        zeile.SubItems(kSchluessel, eintrag.Schluessel);
        zeile.SubItems(kAbschnitt, DSettingOrdner);
        zeile.SubItems(kAnzeige, eintrag.Text);
        // Both key fields start out equal. Verschieben changes kSchluessel alone, and "restore
        // all" copies kAnfangsschluessel back over it.
        zeile.SubItems(kAnfangsschluessel, eintrag.Schluessel);
        laengster = std::max(laengster, eintrag.Wert.size());
    }
    SIZE x{};
    // Measures an "x" in the list's own font to estimate the width of the longest value. The
    // former font is selected again before the DC is released. If no DC is had, x stays 0 and the
    // column falls back to its minimum of 1000.
    if (HDC dc = GetDC(ListView1.hWnd())) {
        HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(ListView1.hWnd(), WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, L"x", 1, &x);
        SelectObject(dc, alt);
        ReleaseDC(ListView1.hWnd(), dc);
    }
    // At 96 pixels and 1440 twips to the inch a pixel is 15 twips: an "x" of 6 pixels gives 90,
    // and a longest value of 40 characters a column of 3600.
    const int xTwips = x.cx * 1440 / 96;
    ListView1.ColumnHeaders(2).Width(std::max(1000, static_cast<int>(laengster) * xTwips));
    ListView1.Visible(true);
    Visible(true);
}

void DialogOeffnenListe::ListeVerändert(bool SVerändert)
{
    // The unchanged state borrows the colour of the cancel button, which is not coloured by this
    // dialog.
    Command1(2).BackColor(SVerändert ? kVeraendert : Command1(3).BackColor());
    Command1(2).Refresh();
}

kit::ListItem DialogOeffnenListe::MarkierteZeile() const { return ListView1.SelectedItem(); }

// Derives the removal state of every row from the list's selection: a selected row loses its text,
// any other gets it back from kAnzeige. A plain click therefore restores rows marked earlier
// unless they are still selected. The list counts as changed afterwards without a comparison with
// the store.
void DialogOeffnenListe::Markieren(bool alle)
{
    for (int i = 1; i <= ListView1.ListItems.Count(); ++i) {
        kit::ListItem zeile = ListView1.ListItems(i);
        if (alle)
            zeile.Selected(true);
        const bool entfernt = zeile.Selected();
        zeile.Text(entfernt ? L"" : zeile.SubItems(kAnzeige));
        zeile.SmallIcon(entfernt ? L"GELOESCHT" : L"ICONLEDGRUEN");
    }
    ListeVerändert(true);
}

void DialogOeffnenListe::ListView1_MouseUp()
{
    if (LöschschalterAus)
        return;
    ListView1.SetFocus();
    // Lets pending messages run first, so the selection read in Markieren is the one the click has
    // made.
    kit::DoEvents();
    Markieren(false);
}

void DialogOeffnenListe::NachSchluesselSortieren()
{
    // The comparison is of text, which is why Schluessel pads to two digits: "Recent02" comes
    // before "Recent10", where "Recent2" would not. This holds up to 99.
    ListView1.SortKey(kSchluessel);
    ListView1.Modell().Sortieren();
}

void DialogOeffnenListe::Command1_Click(int Index)
{
    ListView1.SetFocus();
    kit::DoEvents();
    switch (Index) {
    case 0: Markieren(true); break;
    // Undoes marks and moves alike: text, picture and key of each row go back to their state when
    // read, and the sort then brings back the first order. Nothing is written to the store here.
    case 1: {
        std::vector<Uebernahmezeile> zeilen;
        for (int i = 1; i <= ListView1.ListItems.Count(); ++i) {
            kit::ListItem zeile = ListView1.ListItems(i);
            zeile.Selected(false);
            zeile.Text(zeile.SubItems(kAnzeige));
            zeile.SmallIcon(L"ICONLEDGRUEN");
            zeile.SubItems(kSchluessel, zeile.SubItems(kAnfangsschluessel));
            zeilen.push_back({false, zeile.SubItems(kWert), zeile.SubItems(kSchluessel), zeile.SubItems(kAbschnitt)});
        }
        NachSchluesselSortieren();
        // Restored rows can still differ from the store: a row removed and written back earlier
        // has no setting any more, so the button stays coloured until the list is written again.
        ListeVerändert(ListeWeichtAb(zeilen));
        break;
    }
    case 2: {
        // The rows are collected in list order, so result i belongs to ListItems(i + 1), which
        // counts from 1. A row with no change keeps its picture.
        std::vector<Uebernahmezeile> zeilen;
        for (int i = 1; i <= ListView1.ListItems.Count(); ++i) {
            const kit::ListItem zeile = ListView1.ListItems(i);
            zeilen.push_back(
                {Entfernt(zeile), zeile.SubItems(kWert), zeile.SubItems(kSchluessel), zeile.SubItems(kAbschnitt)});
        }
        const auto folgen = ListeUebernehmen(zeilen);
        for (size_t i = 0; i < folgen.size(); ++i) {
            if (folgen[i] == Uebernahmefolge::Geloescht)
                ListView1.ListItems(static_cast<int>(i) + 1).SmallIcon(L"GELOESCHT");
            else if (folgen[i] == Uebernahmefolge::Geschrieben)
                ListView1.ListItems(static_cast<int>(i) + 1).SmallIcon(L"ICONLEDGRUEN");
        }
        // The section comes from the first row; a list without rows has none, and the main window
        // is then not called.
        const int liste = zeilen.empty() ? 0 : HauptlisteVon(zeilen[0].Abschnitt);
        if (liste != 0 && HostVorhanden())
            Host().Recent_speichern(liste);
        ListeVerändert(false);
        break;
    }
    // Closing drops the pending marks and moves, since they exist in the rows alone.
    case 3: Unload(); break;
    default: break;
    }
}

void DialogOeffnenListe::Check1_Click()
{
    Check1.Refresh();
    const bool an = Check1.Value() == kit::vbChecked;
    for (int i = 0; i < 3; ++i)
        Command2(i).Visible(an);
    Label3.Visible(an);
    // Must be set before the next two calls: Command2_Click(1) switches the list's selection mode
    // by it, and Anordnen its position.
    LöschschalterAus = Command2(1).Visible();
    Command2_Click(1);
    Anordnen();
}

// Moves the selected row by swapping keys with its neighbour and sorting again. With keys Recent01
// to Recent03, moving row 3 up gives it Recent02 and the row above Recent03. The number in the
// row's text stays the one given when the list was read.
void DialogOeffnenListe::Verschieben(int richtung)
{
    const kit::ListItem zeile = MarkierteZeile();
    if (!zeile)
        return;
    const int n = zeile.Index();
    const int ziel = n + richtung;
    // The first row cannot go up nor the last one down; such a click changes nothing and does not
    // colour the button.
    if (ziel < 1 || ziel > ListView1.ListItems.Count())
        return;
    kit::ListItem andere = ListView1.ListItems(ziel);
    ListView1.ListItems(n).SubItems(kSchluessel, Schluessel(ziel));
    andere.SubItems(kSchluessel, Schluessel(n));
    NachSchluesselSortieren();
    ListeVerändert(true);
    // The sort has put the moved row at the target position, so selecting it there lets repeated
    // clicks carry the same row on.
    ListView1.SelectedItem(ListView1.ListItems(ziel));
}

void DialogOeffnenListe::Command2_Click(int Index)
{
    if (Index == 0)
        Verschieben(-1);
    else if (Index == 2)
        Verschieben(1);
    else if (LöschschalterAus) {
        ListView1.SetFocus();
        ListView1.MultiSelect(false);
        ListView1.MousePointer(kit::vbArrow);
        Label2.Visible(false);
    } else {
        ListView1.MultiSelect(true);
        ListView1.MousePointer(kit::vbCustom);
        Label2.Visible(true);
    }
    if (const kit::ListItem zeile = MarkierteZeile())
        zeile.EnsureVisible();
    ListView1.SetFocus();
}

void DialogOeffnenListe::Form_Resize()
{
    // A minimized window has no useful client size to lay out by.
    if (WindowState() != kit::vbMinimized)
        Anordnen();
}

// Places the controls from the edges inwards, and the order matters: the button row fixes Label2,
// the space between Label1 and Label2 fixes the list, and the list fixes the rank buttons. Heights
// are kept from falling below 0 when the window gets very small.
void DialogOeffnenListe::Anordnen()
{
    const int W = ScaleWidth(), H = ScaleHeight();
    const int mx = W * 2 / 100, my = H * 2 / 100;
    Image1.Move(0, 0, W, H);
    Label1.Move(mx, my, W - 2 * mx, Label1.Height());
    const int knopfHoehe = Check1.Height();
    Check1.Move(mx, H - 2 * my - Command1(0).Height(), Check1.Width(), knopfHoehe);
    // The space right of Check1 is split into five shares, one for each of the first three buttons
    // and two for the last. With Label1 6000 and Check1 615 wide a share is 1077, and the cancel
    // button gets 2154.
    const int luecke = (Label1.Width() - Check1.Width()) / 5;
    int links = Check1.Left() + Check1.Width();
    for (int i = 0; i < 4; ++i) {
        const int breite = i == 3 ? 2 * luecke : luecke;
        Command1(i).Move(links, Check1.Top(), breite, knopfHoehe);
        links += luecke;
    }
    Label2.Move(Label1.Left(), Command1(0).Top() - Label2.Height(), Label1.Width(), Label2.Height());
    const int listenTop = Label1.Top() + Label1.Height();
    const int listenHoehe = std::max(0, Label2.Top() - listenTop - 100);
    // Reorder mode narrows the list by the width of Check1, which frees the strip on the left for
    // the rank buttons.
    if (LöschschalterAus)
        ListView1.Move(Check1.Left() + Check1.Width(), listenTop, Label1.Width() - Check1.Width(), listenHoehe);
    else
        ListView1.Move(Label1.Left(), listenTop, Label1.Width(), listenHoehe);
    Label1b.Move(Label1.Left() + 15, Label1.Top() + 15, Label1.Width(), Label1.Height());
    Command2(0).Move(Check1.Left(), ListView1.Top(), Check1.Width(), knopfHoehe);
    Command2(2).Move(Check1.Left(), ListView1.Top() + ListView1.Height() - knopfHoehe, Check1.Width(), knopfHoehe);
    const int rangLinks = Check1.Left() + (Command2(0).Width() - Command2(1).Width()) / 2;
    // Leaves a gap of one button height above and below the bar. With the buttons at 750 and 4900
    // and a height of 615, it starts at 1980, is 2305 high and ends at 4285, which is 4900 - 615.
    Command2(1).Move(rangLinks, Command2(0).Top() + 2 * Command2(0).Height(), Command2(1).Width(),
                     std::max(0, Command2(2).Top() - Command2(0).Top() - 3 * Command2(0).Height()));
    Label3.Move(Check1.Left() + (Command2(0).Width() - Label3.Width()) / 2, Command2(0).Top(), Label3.Width(),
                std::max(0, Command2(2).Top() + Command2(2).Height() - Command2(0).Top() - 100));
}

bool ListendialogStarten(const std::wstring& abschnitt, const std::wstring& fenstertitel, const std::wstring& titel)
{
    if (abschnitt.empty())
        return false;
    DialogOeffnenListe& dialog = kit::Fenster<DialogOeffnenListe>();
    dialog.Show();
    dialog.WindowState(kit::vbNormal);
    dialog.Visible(true);
    SetWindowPos(dialog.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Filling follows showing, because Form_Load sets the caption, clears the title and enables
    // Check1, which would undo what is set here.
    dialog.DialogOeffnenListe_starten(abschnitt, fenstertitel, titel);
    kit::DoEvents();
    // Messages handled just before may have closed the dialog, so its state is asked again rather
    // than assumed.
    return dialog.Loaded() && dialog.Visible();
}
