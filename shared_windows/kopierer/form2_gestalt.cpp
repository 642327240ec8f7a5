// The copier window's controls, its layout pass, the divider and the once-a-second timer.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/andocken.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/bildtransparent.h"
#include "common/util/texte.h"

#include <algorithm>

namespace {

// Gestalten creates the controls once, mostly with placeholder places, and connects their events.
// Layout then gathers the measurements, lets LayoutBerechnen work out the rectangles and moves the
// controls there; it runs on resizing and at the end of a drag. The divider methods follow the
// order down, move, up: the drag shifts label and line, the release snaps them to an edge or
// leaves them between, and the next Layout takes the line's position as the new split.
// Labelschieber.Tag marks that a drag is under way and must stay set until that Layout has run.
const kit::Schrift kArial12Fett{L"Arial", 12, true};

// A rectangle with a negative width or height is skipped, so the control keeps its last place;
// zero is allowed. Fractions are cut off, 119.9 becomes 119.
void Setzen(kit::Control& control, const qx::Rechteck& r)
{
    if (r.Width >= 0 && r.Height >= 0)
        control.Move(static_cast<int>(r.Left), static_cast<int>(r.Top), static_cast<int>(r.Width),
                     static_cast<int>(r.Height));
}

}  // namespace

void Form2_OrdnerDateien::Gestalten()
{
    // The key is also the picture's name. The Exists test lets the lists be filled again without
    // adding a key twice.
    for (const wchar_t* key : {L"PFEIL-", L"PFEIL_", L"ICONPFEILMINI-", L"ICONPFEILMINI_", L"PUNKTGROSS", L"PUNKTMITTEL",
                               L"PUNKTKLEIN", L"ORDNER", L"ORDNERGRUEN", L"ORDNERKLEIN", L"ORDNEROFFEN", L"GEMERKT",
                               L"MINUS", L"GELESEN", L"PUNKTE", L"FRAGEROT", L"LOESCHEN"})
        if (!ImageList1_.ListImages.Exists(key))
            ImageList1_.ListImages.Add(key, key);
    // Here key and picture name differ: the key "NEU" stands for the picture "VERGLEICHNEU".
    for (const wchar_t* key : {L"NEU", L"ALT", L"GLEICH"})
        if (!ImageList1_.ListImages.Exists(key))
            ImageList1_.ListImages.Add(key, std::wstring(L"VERGLEICH") + key);
    for (const wchar_t* key : {L"PFEIL", L"ORDNER", L"FRAGEROT", L"LEDROT", L"LEDGRUEN"})
        if (!ImageList2_.ListImages.Exists(key))
            ImageList2_.ListImages.Add(key, key);
    for (const wchar_t* key :
         {L"ICONARBEITSPLATZ", L"ICONGRUEN", L"ICONTABELLE", L"ICONGELB", L"ICONBILD", L"ICONROT", L"ICONCD",
          L"ICONCDMUSIK", L"ICONDISKETTE", L"ICONEXTERN", L"ICONFESTPLATTE", L"ICONFRAGE", L"ICONLUPEMINUS",
          L"ICONLUPEPLUS", L"ICONNETZWERK", L"ICONORDNER_", L"ICONORDNERSPEZIAL", L"ICONORDNER-", L"ICONPAPIERKORBVOLL",
          L"ICONPAPIERKORB", L"ICONRAMDISK", L"ICONSUCHE", L"ICONTEXT", L"ICONTON", L"ICONPROGRAMM", L"ICONKOPIEREN"})
        if (!ImageListTreeView_.ListImages.Exists(key))
            ImageListTreeView_.ListImages.Add(key, key);

    Image1.Stretch(true);
    Image1.Erstellen(*this, 0, 0, 12000, 8000);
    // Moving over the bare background takes back the highlight of a control the mouse has left.
    Image1.MouseMove = [this](int, int, int, int) { HervorhebungZuruecksetzen(L"Image1"); };

    StatusBar1.Align(kit::vbAlignBottom);
    StatusBar1.Erstellen(*this, 0, 8000, 12000, 330);
    // Form_Resize waits for these two panels, because Layout sets the width of both.
    for (int i = 1; i <= 2; ++i)
        StatusBar1.Panels.Add();
    StatusBar1.PanelClick = [this](kit::Panel& panel) { Statusklick(panel.Index()); };
    ProgressBar1.Min(0.0001);
    ProgressBar1.Max(100);
    ProgressBar1.Visible(false);
    ProgressBar1.Erstellen(*this, 0, 8000, 6000, 330);

    seite1_.Erstellen(*this);
    seite2_.Erstellen(*this);

    for (int i = 0; i < 3; ++i) {
        kit::PictureBox& platz = Picture2.Anlegen(i);
        platz.BorderStyle(kit::vbBSNone);
        platz.BackColor(kit::vbButtonFace);
        platz.ToolTipText(L"Ordnerpfade übernehmen? / Merken in Speicherplatz " + std::to_wstring(i + 1) +
                          L"               (Öffnen-Liste... unter Menü>Datei)");
        // Index 0 to 2 is shown as place 1 to 3; Picture2_MouseUp and SpeicherplatzZeigen add the
        // same 1.
        platz.Caption(L"M" + std::to_wstring(i + 1));
        platz.Erstellen(*this, 0, 0, 300, 300);
    }
    Picture2.MouseUp = [this](int i, int button, int, int, int) { Picture2_MouseUp(i, button); };
    // The index becomes the last character of the name, "Picture22" for the third place;
    // SpeicherplatzZeigen reads a slot from such a last digit.
    Picture2.MouseMove = [this](int i, int, int, int, int) { HervorhebungZuruecksetzen(L"Picture2" + std::to_wstring(i)); };
    for (int i = 0; i < 2; ++i) {
        Option2.Anlegen(i).Caption(i == 0 ? L"V" : L"K");
        Option2(i).Erstellen(*this, 0, 0, 300, 300);
    }
    static const wchar_t* const kKnopftipps[3] = {
        L"Kopiere markierte Datei(en) in den anderen 2.Ordner",
        L"Kopiere markierte Datei(en) in den anderen 1.Ordner",
        L"Wiederherstellen 1x  (Funktionen kopieren, umbenennen, verschieben)   Gelöschte Dateien: Siehe "
        L"Wiederherstsellen im Papierkorb.",
    };
    for (int i = 0; i < 3; ++i) {
        CommandK.Anlegen(i).Caption(i == 0 ? L">" : i == 1 ? L"<" : L"U");
        CommandK(i).ToolTipText(kKnopftipps[i]);
        CommandK(i).Erstellen(*this, 0, 0, 300, 300);
    }
    // Off at first; the timer switches it on once an undo or redo list has entries.
    CommandK(2).Enabled(false);
    CommandK.Click = [this](int i) { CommandK_Click(i); };
    CommandK.MouseMove = [this](int i, int, int, int, int) { CommandK_MouseMove(i); };
    LabelGleich.Caption(L"=");
    LabelGleich.Alignment = kit::vbCenter;
    LabelGleich.Font(kArial12Fett);
    LabelGleich.Erstellen(*this, 0, 0, 300, 300);

    // Both lights are built alike and Layout puts them on the same spot, so switching means
    // showing one and hiding the other.
    for (auto [licht, key] : {std::pair{&PictureLED, L"LEDGRUEN"}, std::pair{&PictureLEDb, L"LEDROT"}}) {
        licht->BorderStyle(kit::vbBSNone);
        licht->AutoSize(true);
        licht->Picture(kit::Bild::Uebernehmen(BildLaden(key)));
        licht->ToolTipText(L"LED-Rot=Funktion läuft, LED-Grün=Funktion beendet");
        licht->Erstellen(*this, 0, 0, 240, 240);
    }
    PictureLEDb.Visible(false);

    Labelinfo_.Caption(L"...");
    Labelinfo_.ToolTipText(L"Info-Meldungen");
    Labelinfo_.Font(kArial12Fett);
    Labelinfo_.ForeColor(RGB(0, 0, 128));
    Labelinfo_.Erstellen(*this, 0, 0, 6000, 300);
    Labelinfo_.Click = [this] { Labelinfo_Click(); };
    LabelAbbrechen.UseMnemonic = true;
    LabelAbbrechen.Caption(L" &Abbrechen ");
    LabelAbbrechen.ToolTipText(L"Abbrechen");
    LabelAbbrechen.Font(kArial12Fett);
    LabelAbbrechen.BackColor(RGB(255, 192, 192));
    // The width follows the text and goes into Layout as Abbrechenbreite, so a longer caption
    // changes the layout as well.
    LabelAbbrechen.AutoSize = true;
    LabelAbbrechen.Erstellen(*this, 0, 0, 1400, 300);
    LabelAbbrechen.MouseMove = [this](int, int, int, int) {
        HervorhebungZuruecksetzen(L"LabelAbbrechen");
        // The pink background set above shows only in opaque style; the reset comes first and the
        // highlight is set after it.
        LabelAbbrechen.BackStyle = kit::vbOpaque;
        LabelAbbrechen.Refresh();
    };
    LabelAbbrechen.Click = [this] { Unload(); };

    Labelschieber.ToolTipText(
        L"Achse mit gedrückter Maustaste verschieben     (magnetische Wirkung nahe den Seiten)");
    Labelschieber.MousePointer(kit::vbSizeWE);
    Labelschieber.Erstellen(*this, 0, 0, 600, 6000);
    Labelschieber.MouseDown = [this](int, int, int x, int) { Schieber_MouseDown(x); };
    Labelschieber.MouseMove = [this](int, int, int x, int) { Schieber_MouseMove(x); };
    Labelschieber.MouseUp = [this](int, int, int, int) { Schieber_MouseUp(); };
    FrameLinie.BackColor(kit::vbHighlight);
    FrameLinie.Visible(false);
    FrameLinie.Erstellen(*this, 0, 0, 50, 6000);

    Timer1.Interval(60);
    Timer1.Timer = [this] {
        const std::wstring jetzt = FormatDatum(Jetzt(), L"yyyy-mm-dd hh:nn:ss");
        // The timer fires every 60 ms, but the Tag holds the second last handled, so the work
        // below runs once when the second changes.
        if (jetzt == Timer1.Tag)
            return;
        Timer1.Tag = jetzt;
        CommandK(2).Enabled(!ListViewUndo.empty() || !ListViewRedo.empty());
        for (auto [panel, liste] : {std::pair{1, &File1}, std::pair{2, &File1b}}) {
            kit::Panel& p = StatusBar1.Panels(panel);
            // Compared first, so the panel is written only after a folder change and not every
            // second.
            if (p.Text() != liste->Path()) {
                p.Text(liste->Path());
                p.ToolTipText(liste->Path());
            }
        }
    };
    Timer1.Enabled(true);
}

// Reads the present sizes first, calculates, then moves. The calculation touches no control, so
// the places depend only on the values put into e.
void Form2_OrdnerDateien::Layout()
{
    qx::Layouteingabe e;
    e.Breite = ScaleWidth();
    e.Hoehe = ScaleHeight() - (StatusBar1.Visible() ? StatusBar1.Height() : 0);
    e.DesignEinAus = static_cast<int>(GetSettingZahl(L"Optionen", L"DesignABKopiererEinAus", 0));
    e.Design = static_cast<int>(GetSettingZahl(L"Optionen", L"Design", 0));
    e.Quendrix = qx::Klein(Programm().Produktname) == L"quendrix";
    // The Tag is set from Schieber_MouseDown to the end of Schieber_MouseUp; only then does the
    // line's position count as the wanted split. Otherwise e.Linie keeps its initial value.
    if (!Labelschieber.Tag.empty())
        e.Linie = FrameLinie.Left();
    e.Schieberbreite = Labelschieber.Width();
    e.Leistenhoehe = seite1_.Adresspfeil.Height();
    e.Abbrechenbreite = LabelAbbrechen.Width();
    const qx::Kopiererlayout k = qx::LayoutBerechnen(e);

    Image1.Move(0, 0, static_cast<int>(e.Breite), static_cast<int>(e.Hoehe));
    seite1_.Anordnen(k.Seite[0]);
    seite2_.Anordnen(k.Seite[1]);
    for (int i = 0; i < 3; ++i) {
        Setzen(Picture2(i), k.Plaetze[i]);
        Setzen(CommandK(i), k.Kopieren[i]);
    }
    for (int i = 0; i < 2; ++i)
        Setzen(Option2(i), k.Vorgabe[i]);
    LabelGleich.Move(static_cast<int>(k.Gleich.Left), static_cast<int>(k.Gleich.Top), static_cast<int>(k.U),
                     LabelGleich.Height());
    // Centres the light in the middle column: with U = 300 and a light 240 wide, 150 - 120 = 30. A
    // light wider than the column starts at its left edge.
    const int led = std::max(0, static_cast<int>(k.U / 2 - PictureLED.Width() / 2));
    for (kit::PictureBox* licht : {&PictureLED, &PictureLEDb})
        licht->Move(static_cast<int>(k.Mitte) + led, LabelGleich.Top() - licht->Height());
    Setzen(LabelAbbrechen, k.Abbrechen);
    Setzen(Labelinfo_, k.Info);
    // Without a calculated place the divider stays where it is.
    if (k.Schieber)
        Setzen(Labelschieber, *k.Schieber);
    StatusBar1.Panels(1).Width(static_cast<int>(k.Panel1));
    // The second panel gets what the first leaves, 12000 - 5000 = 7000, and not less than 0 in a
    // narrow window.
    StatusBar1.Panels(2).Width(std::max(0, StatusBar1.Width() - static_cast<int>(k.Panel1)));
    // Lies exactly over the status bar and is hidden here.
    ProgressBar1.Move(0, StatusBar1.Top(), StatusBar1.Width(), StatusBar1.Height());
    ProgressBar1.Visible(false);
    Baumstandardhoehe_ = TreeView1.Height();
    // With either tree hidden, the divider is snapped again, starting from the place it was just
    // given.
    if (!TreeView1.Visible() || !TreeView1b.Visible())
        SchieberEinrasten();
}

// Skips sizes that arrive before the panels exist, and the minimized window, whose client area
// gives no usable measurements.
void Form2_OrdnerDateien::Form_Resize()
{
    if (StatusBar1.Panels.Count() >= 2 && WindowState() != kit::vbMinimized)
        Layout();
}

// Lets SchieberlageVon judge the divider's position and sets divider, line and visible panes to
// match. It does not call Layout, so Layout can call it.
void Form2_OrdnerDateien::SchieberEinrasten()
{
    const int w = Labelschieber.Width(), l = Labelschieber.Left(), breite = Image1.Width();
    switch (qx::SchieberlageVon(l, w, breite)) {
    case qx::Schieberlage::NurRechts:
        // Half of the divider goes outside the window so that its middle lies on the edge: 600
        // wide, it starts at -300. The other edge is handled the same way.
        Labelschieber.Left(-w / 2);
        FrameLinie.Visible(true);
        Labelschieber.BorderStyle = 1;
        NullschalterSeite(false, true);
        break;
    case qx::Schieberlage::NurLinks:
        Labelschieber.Left(breite - w / 2);
        FrameLinie.Visible(true);
        Labelschieber.BorderStyle = 1;
        NullschalterSeite(true, false);
        break;
    case qx::Schieberlage::Beide:
        FrameLinie.Visible(false);
        Labelschieber.BorderStyle = 0;
        NullschalterSeite(true, true);
        break;
    }
    Labelschieber.Refresh();
    // Placed after the switch, since Left may have changed there; w / 2 - 25 centres the line of
    // width 50 on the divider.
    FrameLinie.Move(Labelschieber.Left() + w / 2 - 25, 0, 50, Image1.Height());
}

void Form2_OrdnerDateien::Schieber_MouseDown(int x)
{
    Labelschieber.Tag = L"1";
    // x counts from the divider's own left edge, so this is the point where it was gripped.
    Schieberversatz = x;
    Schieberbewegung = true;
    FrameLinie.Visible(true);
    Labelschieber.BorderStyle = 1;
    Labelschieber.Refresh();
}

void Form2_OrdnerDateien::Schieber_MouseMove(int x)
{
    HervorhebungZuruecksetzen(L"Labelschieber");
    if (!Schieberbewegung)
        return;
    const int w = Labelschieber.Width();
    // With Left 4000, gripped at 200 and the mouse at 260, the divider goes to 4060. The limits
    // keep its middle between 0 and the width of Image1.
    const int links = std::clamp(Labelschieber.Left() + x - Schieberversatz, -w / 2, Image1.Width() - w / 2);
    Labelschieber.Left(links);
    FrameLinie.ZOrder(0);
    FrameLinie.Move(links + w / 2 - 25, 0, 50, Image1.Height());
}

// Ending the drag first keeps mouse moves handled in DoEvents from shifting the divider. Snapping
// comes before Layout, which reads the line's place, and the Tag is cleared only after Layout has
// used it.
void Form2_OrdnerDateien::Schieber_MouseUp()
{
    Schieberbewegung = false;
    Labelschieber.BorderStyle = 0;
    SchieberEinrasten();
    kit::DoEvents();
    Layout();
    HervorhebungZuruecksetzen(L"");
    Labelschieber.Tag.clear();
}
