/*
 * Sets up, lays out and closes the search window. The constructor creates the elements of the
 * control arrays, Form_Load then has Gestalten configure and create the controls and connect their
 * handlers, and Form_Resize moves them to the places that qx::SuchlayoutBerechnen works out.
 * Closing passes through Form_QueryUnload, which puts it off while zustand_ reports a running job,
 * and ends in Form_Unload, which saves the input and resets the flags. The last input travels
 * through the settings from one session to the next.
 */
#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/kit/farbe.h"
#include "common/host/hauptfenster.h"
#include "common/kit/schrift.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/kopiererlayout.h"
#include "shared_windows/suche/suchlayout.h"
#include "shared_windows/webansicht/navigationsschutz.h"
#include "shared_windows/webansicht/webansicht.h"

namespace {

constexpr wchar_t kOptionen[] = L"Optionen";
// Form_Unload writes under this name and Form_Load reads it back, so both have to keep using the
// same constant.
constexpr wchar_t kLetzteEingabe[] = L"SucheOrdnerDateienLetzteEingabe";

// A clickable label: its back colour shows only while it is highlighted; "&" underlines
// the next letter.
void Schaltflaeche(kit::Label& label, const std::wstring& text, COLORREF hinten, const std::wstring& tipp = L"")
{
    label.Caption(text);
    label.UseMnemonic = true;
    label.BackColor(hinten);
    label.BackStyle = kit::vbTransparent;
    // An empty tipp leaves the label's present tooltip alone; it does not clear it.
    if (!tipp.empty())
        label.ToolTipText(tipp);
}

// A place that is not applicable is skipped, and the control then keeps its former position and
// size.
void Platzieren(kit::Control& control, const qx::Platz& platz)
{
    if (platz.Anwendbar())
        control.Move(platz.Left, platz.Top, platz.Width, platz.Height);
}

}  // namespace

// The array elements have to exist before Gestalten addresses them by index, which is why they are
// created here and not while loading.
Form3_Ordnersuche::Form3_Ordnersuche()
{
    // Lets the form receive key events while one of its controls has the focus, which Form_KeyUp
    // relies on.
    KeyPreview = true;
    Label6.Anlegen(1);
    for (int i = 1; i <= 7; ++i)
        Label7.Anlegen(i);
    // Label7 is used from 1 to 7, so the element 0 that the array starts with is removed. The
    // other arrays keep theirs and count from 0.
    Label7.Unload(0);
    for (int i = 1; i <= 7; ++i)
        Command3.Anlegen(i);
    for (int i = 1; i <= 5; ++i)
        CommandWeb1.Anlegen(i);
    // The list takes its rows from ergebnisse_, so clearing the model in Form_Unload also empties
    // what the list shows.
    ListView2.Modell(&ergebnisse_);
}

// Defined here and not in the header because the header only forward-declares qx::Webansicht, and
// destroying the unique_ptr needs the complete type.
Form3_Ordnersuche::~Form3_Ordnersuche() = default;

// The order matters: Gestalten creates the controls and WebBrowser1, and the later steps use them.
// Form_Resize comes last and replaces the provisional sizes given there.
void Form3_Ordnersuche::Form_Load()
{
    Caption(Programm().Produktname + L" - Ordner-Datei-Suche");
    // The icon is borrowed from the main window, and only when a host exists; otherwise the form
    // keeps its own.
    if (HostVorhanden())
        Icon(Host().Fenster().Icon());
    Gestalten();
    MenuesAnlegen();
    DesignHintergrundLesen();
    // The folder depends on the product name, so each product has its own lists. The file names
    // are fixed on disk: after a change here, a list built earlier would no longer be found.
    const std::wstring temp = ProgrammTempOrdner(Programm().Produktname);
    PfadIndexliste = temp + L"Suchmachine.txt";
    PfadHauptOrdnerliste = temp + L"SuchmaschineHauptOrdnerliste.txt";
    // The picture is looked up by key, so its presence is tested first and the panel simply stays
    // without one if it is absent.
    if (ImageList2.ListImages.Exists(L"ORDNER"))
        StatusBar1.Panels(1).Picture(ImageList2.ListImages(L"ORDNER").Picture());
    IndexlisteStatusZeigen();
    LEDSchalten(false);
    IndexlistenHinweisZeigen();
    Text2.Text(GetSetting(kOptionen, kLetzteEingabe, L""));
    WebBrowser1->Navigate(L"about:blank");
    Form_Resize();
}

// The first close during a job requests the abort, refuses the unload and queues a command.
// Further attempts are refused as well but queue nothing, because schliessen_ is already set. When
// the command runs, its Unload comes through here again and passes, because nachArbeit_ is then
// true.
void Form3_Ordnersuche::Form_QueryUnload(int& cancel, int /*unloadMode*/)
{
    // A running job holds this window's state on its stack: it stops at its next pause test
    // and the window unloads after it, as a command that waits for the job's end.
    if (zustand_.Beschaeftigt() && !nachArbeit_) {
        AbbruchSuche = true;
        cancel = 1;
        if (schliessen_)
            return;
        schliessen_ = true;
        zustand_.Befehl(L"Schliessen", [this] {
            // Set only around this Unload, so that the test above lets it through even if zustand_
            // still counts as busy while the command runs. A later close is checked normally
            // again.
            nachArbeit_ = true;
            Unload();
            nachArbeit_ = false;
        });
    }
}

// Returns the state to its starting values so that the same object can be loaded again. Clearing
// SpaltenEingerichtet makes the next Form_Resize set up the columns anew, and clearing
// AbbruchSuche keeps an old abort from stopping the next job.
void Form3_Ordnersuche::Form_Unload(int& /*cancel*/)
{
    SaveSetting(kOptionen, kLetzteEingabe, Text2.Text());
    Timer1.Enabled(false);
    TimerDia1.Enabled(false);
    ergebnisse_.Leeren();
    SpaltenEingerichtet = false;
    AbbruchSuche = false;
    schliessen_ = false;
}

// Configures each control, creates it and connects its events. The coordinates given to Erstellen
// are mostly placeholders until Form_Resize runs. The handlers capture this and belong to members
// of the form, so they do not outlive it.
void Form3_Ordnersuche::Gestalten()
{
    BilderLaden();
    Image1.Stretch(true);
    Image1.Visible(false);
    Image1.Erstellen(*this, 0, 0, 1000, 1000);

    Label2.Font(kit::Schrift{.Name = L"Arial", .Size = 15.75});
    Label2.Caption(L"Ordner-Datei-Suche");
    Label2.ToolTipText(L"Suche in Verzeichnisse (Beispieladresse c:\\Ordner\\Datei.txt). Für Suche in Datei-Inhalten "
                       L"siehe unter Menü>Suche extern");
    // Copies the settings of Label2, so it has to follow the font and caption above. After that
    // only the colour and the empty tooltip differ, and Label2b becomes the shadow of the title.
    Label2b.Uebernehmen(Label2);
    Label2b.ForeColor(RGB(255, 255, 255));
    Label2b.ToolTipText(L"");
    Label2.Schatten(&Label2b);
    Label2b.Erstellen(*this, 0, 0, 1000, 495);
    Label2.Erstellen(*this, 0, 0, 1000, 495);
    Label3.Caption(L"Suchzeichen eingeben:");
    Label3.Erstellen(*this, 0, 0, 1000, 330);
    Schaltflaeche(LabelIndexliste, L"Index-Liste erneuern?", RGB(192, 255, 192),
                  L"Die Indexliste als Vorlage für die Suche gelegentlich aktualisieren, wenn Ordner oder Dateien "
                  L"verschoben, umbenannt, gelöscht, oder neu hinzu gekommen sind. ");
    LabelIndexliste.Click = [this] { LabelIndexliste_Click(); };
    LabelIndexliste.Erstellen(*this, 0, 0, 1000, 330);

    Text2.Font(kit::Schrift{.Name = L"Arial", .Size = 15.75, .Bold = true});
    Text2.ForeColor(RGB(0, 0, 128));
    // Reacts to the release of Enter, not the press, so a key held down with auto-repeat starts
    // one search only.
    Text2.KeyUp = [this](int& taste, int) {
        if (taste == VK_RETURN)
            SucheStarten();
    };
    Text2.Erstellen(*this, 0, 0, 1000, 495);
    Command4.ToolTipText(L"Vorlagen für Suchzeichen");
    Command4.Caption(L"...");
    Command4.Click = [this] { Command4_Click(); };
    Command4.Erstellen(*this, 0, 0, 495, 495);
    ComboListView3.Visible(false);
    ComboListView3.HideColumnHeaders(true);
    ComboListView3.FullRowSelect(true);
    ComboListView3.SmallIcons(&ImageList2);
    ComboListView3.MouseUp = [this](int button, int, int, int) { ComboListView3_MouseUp(button); };
    ComboListView3.Erstellen(*this, 0, 0, 1000, 1000);

    Label5.Font(kit::Schrift{.Name = L"Arial", .Size = 8.25});
    Label5.Caption(L"Beispielsuche:  ''ord ner xy'' >  c:\\Ordnerxy\\Datei     Beispielsuche: ''d:*datei*00*.*'' >  "
                   L"d:\\Ordner\\Datei001.txt ");
    Label5.Erstellen(*this, 0, 0, 1000, 225);
    Schaltflaeche(LabelSuche, L"Suche", RGB(192, 255, 192));
    LabelSuche.Font(kit::Schrift{.Name = L"Arial", .Size = 20.25});
    LabelSuche.Alignment = kit::vbCenter;
    LabelSuche.Click = [this] { LabelSuche_Click(); };
    LabelSuche.Erstellen(*this, 0, 0, 1000, 540);
    // Both images get the same size here and the same place in Form_Resize, so which one is seen
    // depends on visibility; PictureLEDb starts hidden.
    for (kit::Image* led : {&PictureLED, &PictureLEDb}) {
        led->ToolTipText(L"LED-Rot=Funktion läuft, LED-Grün=Funktion beendet");
        led->Erstellen(*this, 0, 0, 240, 240);
    }
    PictureLEDb.Visible(false);

    const std::wstring tipps[2] = {L"Einstellung für Suche. Ordner allein = schneller.", L"Einstellung für Suche. "};
    kit::CheckBox* boxen[2] = {&Check1, &Check2};
    const wchar_t* texte[2] = {L" Ordner  ", L" Dateien"};
    // The three tables and the two arrays run in step: index 0 is the folder option with Check1
    // and Label6(0), index 1 the file option with Check2 and Label6(1).
    for (int i = 0; i < 2; ++i) {
        // The value is set while Click is still unassigned, so ticking the box here cannot call
        // SuchmodusLesen during the set-up.
        boxen[i]->Value(1);
        boxen[i]->ToolTipText(tipps[i]);
        boxen[i]->Click = [this] { SuchmodusLesen(); };
        boxen[i]->Erstellen(*this, 0, 0, 200, 200);
        Schaltflaeche(Label6(i), texte[i], RGB(192, 255, 192), tipps[i]);
        // The width follows the text, and Form_Resize measures it to place the two options side by
        // side without overlap.
        Label6(i).AutoSize = true;
        Label6(i).Erstellen(*this, 0, 0, 900, 240);
    }
    Label6.MouseUp = [this](int i, int, int, int, int) { Label6_MouseUp(i); };

    Schaltflaeche(LabelG, L" G ", RGB(0, 192, 0),
                  L"Eingeschaltet = Genauer mit max. Suchpaketgröße (langsamer)    oder   Ausgeschaltet = Standard  "
                  L"(schneller)");
    LabelG.BorderStyle = 1;
    LabelG.Font(kit::Schrift{.Name = L"Arial", .Size = 12});
    LabelG.Click = [this] { LabelG_Click(); };
    LabelG.Erstellen(*this, 0, 0, 450, 330);
    Label4.Font(kit::Schrift{.Name = L"Arial", .Size = 12});
    Label4.Caption(L" Ergebnisse:");
    Label4.Erstellen(*this, 0, 0, 1000, 330);
    Schaltflaeche(Label1, L"- Details +", RGB(192, 255, 192),
                  L"mehr oder wengier Infos zu Ordner + Dateien (Größe, Datum, Typ...)");
    Label1.Font(kit::Schrift{.Name = L"Arial", .Size = 12, .Bold = true});
    Label1.ForeColor(RGB(0, 128, 0));
    Label1.Erstellen(*this, 0, 0, 1500, 330);

    ListView2.ToolTipText(L"Öffnen mit...   (re. Maustaste oder [F2], direkt [F1])");
    ListView2.FullRowSelect(true);
    ListView2.SmallIcons(&ImageList2);
    ListView2.ColumnHeaderIcons(&ImageList2);
    ListView2.BackColor(GetSysColor(COLOR_INFOBK));
    ListView2.Erstellen(*this, 0, 0, 1000, 1000);
    TreeView1.ToolTipText(L"Durchsuchte_Ordner");
    TreeView1.ImageList(&ImageList2);
    TreeView1.Visible(false);
    TreeView1.Erstellen(*this, 0, 0, 1000, 1000);
    Command5.Caption(L"Abbrechen");
    Command5.ToolTipText(L"Liste Durchsuchte_Ordner ausblenden.");
    Command5.Visible(false);
    Command5.Click = [this] { Command5_Click(); };
    Command5.Erstellen(*this, 0, 0, 1000, 495);

    const wchar_t* knoepfe[8] = {L"Datei", L"Verzeichnis", L"Datum", L"Größe", L"i/ö", L"Ordner...", L"Speichern...",
                                 L"Vorschau"};
    for (int i = 0; i < 8; ++i) {
        Command3(i).Caption(knoepfe[i]);
        Command3(i).Erstellen(*this, 0, 0, 1000, 270);
    }
    Text1.ToolTipText(L"Aktueller oder markierter Pfad aus der Ergebnis-Liste");
    Text1.Erstellen(*this, 0, 0, 1000, 640);
    Text1b.MultiLine = true;
    Text1b.Visible(false);
    Text1b.BackColor(RGB(255, 255, 0));
    Text1b.Font(kit::Schrift{.Name = L"Arial", .Size = 12, .Bold = true});
    Text1b.Erstellen(*this, 0, 0, 1000, 1000);

    const struct {
        const wchar_t* text;
        const wchar_t* tipp;
    } ziele[7] = {
        {L"Pfad kopieren", L""},
        {L"Info / Öffnen", L"Info Datei / Datei öffnen mit...   (re. Maustaste)"},
        {L"&Abbrechen", L"Abbrechen und Seite beenden"},
        {L">>Erste Adresszeile", L"Pfad kopieren und einfügen in die Adresszeile im ersten Programm-Fenster"},
        {L">>Album-Dia", L"Pfad kopieren und einfügen in die Adresszeile AlbumDia"},
        {L">>ABKopierer 1.Ordnerpfad", L"Pfad kopieren und einfügen in die Adresszeile  ABKopierer 1.Ordnerpfad"},
        {L">>2.Ordnerpfad", L"Pfad kopieren und einfügen in die Adresszeile  ABKopierer 2. Ordnerpfad"},
    };
    // The table counts from 0 and the labels from 1, hence i - 1: Label7(4) takes ziele[3],
    // ">>Erste Adresszeile". A new entry needs the array size, this loop, the constructor and the
    // layout changed together.
    for (int i = 1; i <= 7; ++i) {
        Schaltflaeche(Label7(i), ziele[i - 1].text, RGB(192, 255, 192), ziele[i - 1].tipp);
        Label7(i).Alignment = kit::vbCenter;
        Label7(i).Erstellen(*this, 0, 0, 1000, 300);
    }
    Label7.MouseUp = [this](int i, int button, int, int, int) { Label7_MouseUp(i, button); };
    Command3.MouseUp = [this](int i, int button, int, int, int) { Command3_MouseUp(i, button); };
    ListView2.MouseUp = [this](int button, int, int, int) { ListView2_MouseUp(button); };
    ListView2.DblClick = [this] { ListView2_DblClick(); };
    ListView2.ColumnClick = [this](kit::ColumnHeader spalte) { ListView2_ColumnClick(spalte.Index()); };
    Label1.Click = [this] { Label1_Click(); };
    Label7(1).Enabled(false);

    PictureWeb1.Visible(false);
    PictureWeb1.Erstellen(*this, 0, 0, 1000, 1000);
    // The web view lives inside PictureWeb1, so that box must be created first. The navigation
    // guard below dereferences the pointer and therefore has to come after this line.
    WebBrowser1 = qx::WebansichtErstellen(PictureWeb1);
    PictureWebMenu1.Visible(false);
    PictureWebMenu1.Erstellen(*this, 0, 0, 1000, 330);
    qx::NavigationsschutzSetzen(*WebBrowser1);
    const std::pair<const wchar_t*, const wchar_t*> webknoepfe[6] = {
        {L"&Abbrechen [Esc]", L"Abbrechen"},
        {L"Dia", L"automatisch einlesen  [Esc]=Abbruch [Leertaste]=nächste Datei"},
        {L"", L"Die Datei löschen"},
        {L"i/ö", L"Infos zur Datei / Datei öffnen mit Programmauswahl..."},
        {L"", L"Abwärts nächste Datei einlesen    [lange Leertaste]=nächste Datei"},
        {L"", L"Aufwärts nächste Datei einlesen"}};
    for (int i = 0; i < 6; ++i) {
        CommandWeb1(i).Caption(webknoepfe[i].first);
        CommandWeb1(i).ToolTipText(webknoepfe[i].second);
        CommandWeb1(i).Font(kit::Schrift{.Name = L"Arial", .Size = 12});
        CommandWeb1(i).BackColor(kit::vbButtonFace);
        // The parent is PictureWebMenu1 and not the form, so these buttons are positioned relative
        // to that bar and disappear with it.
        CommandWeb1(i).Erstellen(PictureWebMenu1, 0, 0, 500, 330);
    }
    CommandWeb1(0).ForeColor(RGB(255, 255, 255));
    // Buttons 2, 4 and 5 have empty captions in the table above and are recognised by these
    // pictures and their tooltips.
    CommandWeb1(2).Picture = kit::Bild::Uebernehmen(BildLaden(L"MENUICONLOESCHENROT"));
    CommandWeb1(4).Picture = kit::Bild::Uebernehmen(BildLaden(L"ICONPFEILUNTEN"));
    CommandWeb1(5).Picture = kit::Bild::Uebernehmen(BildLaden(L"ICONPFEILOBEN"));
    CommandWeb1.MouseUp = [this](int i, int button, int, int, int) { CommandWeb1_MouseUp(i, button); };

    TimerDia1.Interval(60);
    TimerDia1.Enabled(false);
    TimerDia1.Timer = [this] { TimerDia1_Timer(); };
    Timer1.Interval(60);
    Timer1.Timer = [this] { Timer1_Timer(); };
    // Switched on only once its handler is set. TimerDia1 stays off here, and Form_Unload stops
    // both.
    Timer1.Enabled(true);

    StatusBar1.Align(kit::vbAlignBottom);
    StatusBar1.Erstellen(*this, 0, 8000, 12000, 330);
    const struct {
        const wchar_t* key;
        const wchar_t* text;
        const wchar_t* tipp;
        int breite;
        int groesse;
    } panels[] = {
        {L"Ordner", L"Ordner", L"Ordner öffnen?", 0, kit::sbrSpring},
        {L"Datum", L"Datum", L"Heute", 1500, kit::sbrNoAutoSize},
        {L"Uhr", L"Uhr", L"Uhrzeit", 1000, kit::sbrNoAutoSize},
        {L"", L"", L"Klick Fehlermeldung (Menü ?)", 450, kit::sbrNoAutoSize},
    };
    for (const auto& p : panels) {
        kit::Panel& panel = StatusBar1.Panels.Add(0, p.key, p.text);
        panel.AutoSize(p.groesse);
        // A width of 0 means that none is set: the folder panel uses sbrSpring and takes the space
        // left over, while the others keep fixed widths such as 1500 for the date.
        if (p.breite)
            panel.Width(p.breite);
        panel.ToolTipText(p.tipp);
    }
    StatusBar1.PanelClick = [this](kit::Panel& panel) { StatusBar1_PanelClick(panel); };
    ProgressBar1.Visible(false);
    // The scale is percent, matching the values such as 10, 90 and 100 that Suchmaschine passes to
    // FortschrittSuche.
    ProgressBar1.Max(100);
    ProgressBar1.Erstellen(*this, 0, 8000, 4000, 300);
    File1.Visible(false);
    File1.Erstellen(*this, 0, 0, 100, 100);

    const std::pair<kit::Control*, const wchar_t*> flaechen[] = {
        {&Label2, L"Label2"}, {&Label3, L"Label3"},     {&Label4, L"Label4"},       {&Text2, L"Text2"},
        {&Command4, L"Command4"}, {&Image1, L"Image1"}, {&ListView2, L"ListView2"}, {&TreeView1, L"TreeView1"},
        {&Text1, L"Text1"}};
    // These surfaces pass only their name and no label, so moving the mouse onto one of them
    // highlights nothing new. The name is copied as a pointer to a string literal and stays valid
    // after the local table is gone.
    for (const auto& [control, name] : flaechen)
        control->MouseMove = [this, name](int, int, int, int) { HervorhebungZuruecksetzen(name); };
    const std::pair<kit::Label*, const wchar_t*> schalter[] = {
        {&Label1, L"Label1"}, {&LabelIndexliste, L"LabelIndexliste"}, {&LabelSuche, L"LabelSuche"}};
    // Clickable labels also pass themselves, which tells HervorhebungZuruecksetzen which label the
    // mouse is over. The pointer refers to a member of the form, not to the table.
    for (const auto& [label, name] : schalter)
        label->MouseMove = [this, label, name](int, int, int, int) { HervorhebungZuruecksetzen(name, label); };
    // The index is appended so that each element has a name of its own: the two options report as
    // "Label60" and "Label61".
    Label6.MouseMove = [this](int i, int, int, int, int) { HervorhebungZuruecksetzen(L"Label6" + std::to_wstring(i), &Label6(i)); };
    Label7.MouseMove = [this](int i, int, int, int, int) { HervorhebungZuruecksetzen(L"Label7" + std::to_wstring(i), &Label7(i)); };
    // The tooltip is taken from the caption at each move, so it stays in step with a caption
    // changed later.
    Label5.MouseMove = [this](int, int, int, int) {
        Label5.ToolTipText(Label5.Caption());
        HervorhebungZuruecksetzen(L"Label5");
    };
}

// Measures the window, lets qx::SuchlayoutBerechnen work out all places in one go and then moves
// the controls. A minimised window is skipped because its client area gives no usable measures.
void Form3_Ordnersuche::Form_Resize()
{
    if (!Loaded() || WindowState() == kit::vbMinimized)
        return;
    qx::Suchmasse m;
    m.W = ScaleWidth();
    m.H = ScaleHeight();
    m.S = StatusBar1.Height();
    // The design settings are read at every resize and not cached, so a change takes effect with
    // the next one.
    m.Rand = qx::Randanteil(GetSettingZahl(kOptionen, L"DesignABKopiererEinAus", 0), GetSettingZahl(kOptionen, L"Design", 0),
                            qx::Klein(Programm().Produktname) == L"quendrix");
    m.Label6Breite[0] = Label6(0).Width();
    m.Label6Breite[1] = Label6(1).Width();
    const qx::Suchlayout l = qx::SuchlayoutBerechnen(m);
    Platzieren(Image1, l.Image1);
    Platzieren(Label2, l.Label2);
    Platzieren(Label2b, l.Label2b);
    Platzieren(Label3, l.Label3);
    Platzieren(LabelIndexliste, l.LabelIndexliste);
    Platzieren(Text2, l.Text2);
    Platzieren(Command4, l.Command4);
    Platzieren(Label5, l.Label5);
    Platzieren(LabelSuche, l.LabelSuche);
    // The layout gives only the position of the LED; width and height are taken from the image
    // itself, so its size does not change.
    Platzieren(PictureLED, {l.PictureLED.Left, l.PictureLED.Top, PictureLED.Width(), PictureLED.Height()});
    Platzieren(PictureLEDb, {l.PictureLED.Left, l.PictureLED.Top, PictureLEDb.Width(), PictureLEDb.Height()});
    Platzieren(Check1, l.Check1);
    Platzieren(Label6(0), l.Label6[0]);
    Platzieren(Check2, l.Check2);
    Platzieren(Label6(1), l.Label6[1]);
    Platzieren(LabelG, l.LabelG);
    Platzieren(Label4, l.Label4);
    Platzieren(Label1, l.Label1);
    Platzieren(ListView2, l.ListView2);
    for (int i = 0; i < 8; ++i)
        Platzieren(Command3(i), l.Command3[i]);
    Platzieren(Text1, l.Text1);
    // The layout array is indexed from 1 here like the labels, without the offset that the text
    // table in Gestalten needs.
    for (int i = 1; i <= 7; ++i)
        Platzieren(Label7(i), l.Label7[i]);
    Platzieren(Text1b, l.Text1b);
    Platzieren(ComboListView3, l.ComboListView3);
    Platzieren(TreeView1, l.TreeView1);
    Platzieren(Command5, l.Command5);
    Platzieren(PictureWeb1, l.PictureWeb1);
    Platzieren(PictureWebMenu1, l.PictureWebMenu1);
    for (int i = 0; i < 6; ++i)
        Platzieren(CommandWeb1(i), l.CommandWeb1[i]);
    // Has to follow the move of PictureWeb1, since the web view is fitted to the box that holds
    // it.
    WebBrowser1->Anordnen();
    // The stacked controls: the status box and the overlays above the list.
    LabelSuche.ZOrder(1);
    // ZOrder(1) sends a control to the back. Image1 is sent last and so ends up below LabelSuche
    // too; swapping the two calls would let the picture cover the label.
    Image1.ZOrder(1);
    // Runs once per load and only after ListView2 has its real size. Later resizes leave the
    // columns alone, so widths and view chosen since then are kept.
    if (!SpaltenEingerichtet) {
        ErgebnisSpalten(1);
        SpaltenEingerichtet = true;
    }
}
