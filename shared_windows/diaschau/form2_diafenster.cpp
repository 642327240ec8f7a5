/*
 * Builds the slide-show window, wires its events, lays it out and carries the slide duration and
 * the effect from one session to the next. Form_Load runs Gestalten, then Ereignisse, then reads
 * the settings and calls Form_Resize, which gives the bar and the slide area their real places.
 * Form_Activate then takes over the album folder and shows the current slide. Timer1 runs beside
 * this and keeps button 2 in line with the two show clocks, the window's own and the overlay's.
 * Form_Unload stops the clocks, unloads the overlay and saves the settings.
 */
#include "shared_windows/diaschau/form2_diafenster.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/bild.h"
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/runtime/val.h"
#include "common/util/knopfschrift.h"
#include "common/util/pfade.h"
#include "shared_windows/diaschau/effekte.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/webansicht/navigationsschutz.h"

#include <algorithm>

namespace {

constexpr int kLeisteHoehe = 720;  // twips: the slider line above, the buttons below

struct Knopf {
    const wchar_t* caption;
    const wchar_t* schrift;
    const wchar_t* tag;  // the tool tip, "_" a line break
};
// The position in this table is the button's index in CommandWeb1, in kReihe and in the switch of
// SchalterKlick, so a row moved here has to be moved there too. Form_Activate searches the tip of
// row 4 for "Hilfsprogramm:" and replaces the text from there on.
constexpr Knopf kKnoepfe[] = {
    {L"\u25C4", L"Arial", L"Datei davor_[Bild]-Taste"},
    {L"[Esc] Abbrechen", L"Arial",
     L"Diese Seite schliessen._[Esc]-Taste = schliessen  _oder _weiter mit [Leertaste]=nächste Datei_weiter mit "
     L"Pfeiltasten"},
    {L"F1 Diaschau", L"Arial", L"automatisch einlesen_[Esc]=Abbruch_[Pause]-Taste_[Leertaste]"},
    {L"Öffnen mit...", L"Arial", L"Datei öffnen mit Programmauswahl..._Text oder_Bild..."},
    {L"i / Hilfsp.", L"Arial", L"Infos zur Datei / re. Maustaste Hilfsprogramm:"},
    {L"1/2 Sek.", L"Arial", L"vergangene Zeit/Dauer in Sekunden"},
    {L"Effekt", L"Arial", L"Seiten-Übergänge_Bei Einschränkungen (System) > Auswahl ändern"},
    {L"\u25BA", L"Arial", L"Datei danach_[Bild]-Taste_[Leertaste]"},
    {L"1", L"Marlett", L"Vollbild  Ein/Aus    [F11]-Taste"},
    {L"\u266A", L"Arial", L"Musik-Datei mit Programm-Auswahl."},
};

// The bar's 18 columns from left to right: the control and its width in columns; -1 is
// the seconds box.
constexpr int kReihe[][2] = {{0, 1}, {5, 2}, {-1, 1}, {2, 2}, {6, 2}, {3, 2}, {4, 2}, {1, 3}, {9, 1}, {8, 1}, {7, 1}};

}  // namespace

Form2_DiaFenster::Form2_DiaFenster() : Uhr(Jetzt)
{
    KeyPreview = true;
    // Timer1 and TimerDia1 poll: their handlers compare the time as hh:mm:ss with the timer's Tag
    // and return while the second is still the same. The tick therefore has to be shorter than a
    // second but need not be exact.
    Timer1.Interval(60);
    TimerDia1.Interval(60);
    TimerDia1.Enabled(false);
    TimerBewegung.Interval(1);
    TimerBewegung.Enabled(false);
}

// Parents are created before their children: WebFlaeche needs PictureWeb1, the browser needs
// WebFlaeche, and the buttons, the slider and the seconds box need PictureMenu. The sizes of the
// bar and the slide area are provisional until Form_Resize replaces them.
void Form2_DiaFenster::Gestalten()
{
    BackColor(RGB(0, 0, 0x30));
    Image1.Stretch(true);
    Image1.Visible(false);
    Image1.Erstellen(*this, 0, 0, 9000, 6000);
    PictureWeb1.BorderStyle(kit::vbBSNone);
    PictureWeb1.BackColor(RGB(0, 0, 0x30));
    PictureWeb1.Erstellen(*this, 0, 0, 9000, 6000);
    WebFlaeche.BorderStyle(kit::vbBSNone);
    WebFlaeche.BackColor(RGB(0, 0, 0x30));
    WebFlaeche.Erstellen(PictureWeb1, 0, 0, 9000, 6000);
    WebBrowser2 = qx::WebansichtErstellen(WebFlaeche);
    qx::NavigationsschutzSetzen(*WebBrowser2);

    Label1.Caption(L" 1 ");
    Label1.ToolTipText(L"Zähler Ein/Ausblenden");
    Label1.AutoSize = true;
    Label1.BackStyle = kit::vbOpaque;
    Label1.Visible(false);
    kit::Schrift zaehler = Label1.Font();
    zaehler.Size = 14;
    zaehler.Bold = true;
    Label1.Font(zaehler);
    Label1.Erstellen(*this, 200, 200, 3000, 400);

    PictureMenu.BorderStyle(kit::vbBSNone);
    PictureMenu.BackColor(GetSysColor(COLOR_BTNFACE));
    PictureMenu.Erstellen(*this, 0, 6000, 9000, kLeisteHoehe);
    ImageMenu.Stretch(true);
    ImageMenu.Erstellen(PictureMenu, 0, 0, 9000, kLeisteHoehe);
    // Without the bitmap the image is hidden, but it is still created and resized, because
    // Schieber_MouseMove takes the drag range from its width.
    if (HBITMAP linie = BildLaden(L"ALUMINIUMLINIE2"))
        ImageMenu.Picture(kit::Bild::Uebernehmen(linie));
    else
        ImageMenu.Visible(false);
    LabelPosInfo.Alignment = kit::vbCenter;
    LabelPosInfo.Erstellen(PictureMenu, 0, 0, 9000, kLeisteHoehe / 2);
    FrameLinie.BackStyle = kit::vbOpaque;
    FrameLinie.BackColor(RGB(0x40, 0x40, 0x40));
    FrameLinie.Erstellen(PictureMenu, 0, 0, 50, kLeisteHoehe / 4);
    Labelschieber.ToolTipText(
        L"Achse mit gedrückter Maustaste verschieben     (magnetische Wirkung nahe den Seiten)");
    Labelschieber.Alignment = kit::vbCenter;
    Labelschieber.BackStyle = kit::vbOpaque;
    Labelschieber.BackColor(RGB(0xD8, 0xD8, 0xE8));
    Labelschieber.Erstellen(PictureMenu, 0, 0, 500, kLeisteHoehe / 2);

    PictureMenuText.Text(L"4");
    PictureMenuText.Tag = L"Dia-Dauer für eine Datei in Sekunden eingeben";
    PictureMenuText.Erstellen(PictureMenu, 0, kLeisteHoehe / 2, 500, kLeisteHoehe / 2);
    // All ten buttons start at the same place; Form_Resize spreads them over the columns.
    for (int i = 0; i < 10; ++i) {
        kit::PictureBox& knopf = CommandWeb1.Anlegen(i);
        knopf.Caption(kKnoepfe[i].caption);
        knopf.Tag = kKnoepfe[i].tag;
        knopf.BackColor(GetSysColor(COLOR_BTNFACE));
        knopf.BorderStyle(kit::vbFixedSingle);
        knopf.Erstellen(PictureMenu, 0, kLeisteHoehe / 2, 500, kLeisteHoehe / 2);
    }

    ComboListView1.ToolTipText(L"Eine Zeile auswählen");
    ComboListView1.FullRowSelect(true);
    ComboListView1.HideColumnHeaders(true);
    ComboListView1.Visible(false);
    ComboListView1.Erstellen(*this, 0, 0, 6000, 5000);

    CommandWebToolTipText.MultiLine = true;
    CommandWebToolTipText.BackColor(RGB(255, 255, 225));
    CommandWebToolTipText.Visible(false);
    CommandWebToolTipText.Erstellen(*this, 0, 0, 2000, 1000);
}

void Form2_DiaFenster::Ereignisse()
{
    // The mouse button is passed on because button 4 does different things for a left and a right
    // click.
    CommandWeb1.MouseUp = [this](int i, int button, int, int, int) { SchalterKlick(i, button); };
    CommandWeb1.MouseMove = [this](int i, int, int, int x, int) {
        kit::PictureBox& knopf = CommandWeb1(i);
        // The tip appears over the left fifth of a button alone: with a width of 1000 it shows for
        // x below 200 and goes away further right, so it does not cover the slide whenever the
        // mouse crosses the bar.
        if (x < knopf.Width() / 5)
            TippZeigen(knopf.Tag, knopf.Left(), knopf.Width(), PictureMenu.Top());
        else
            TippVerbergen();
    };
    PictureMenuText.MouseDown = [this](int, int, int, int) { DiaschauStoppen(); };
    PictureMenuText.MouseMove = [this](int, int, int, int) {
        TippZeigen(PictureMenuText.Tag, PictureMenuText.Left(), PictureMenuText.Width() * 3, PictureMenu.Top());
    };
    // What was typed is replaced by the number Val reads from it, and the caret goes back behind
    // the last character. An empty box is left alone, so the old value can be deleted before a new
    // one is typed.
    PictureMenuText.KeyUp = [this](int& taste, int) {
        if (!PictureMenuText.Text().empty()) {
            PictureMenuText.Text(CStrZahl(Val(PictureMenuText.Text())));
            PictureMenuText.SelStart(int(PictureMenuText.Text().size()));
        }
        if (taste == VK_RETURN)
            SchalterKlick(2, kit::vbLeftButton);
    };
    LabelPosInfo.MouseMove = [this](int, int, int x, int) {
        LabelPosInfo.ToolTipText(LabelPosInfo.Caption());
        const int b = LabelPosInfo.Width();
        // The file name tip shows over the middle fifth: with a width of 9000 that is x from 3601
        // to 5399. DiaDatei_Position puts two spaces between the counter and the name, and these
        // become the line break. The loop ends because the replacement holds no spaces.
        if (x > b * 2 / 5 && x < b * 3 / 5) {
            std::wstring text = LabelPosInfo.Caption();
            for (std::size_t p; (p = text.find(L"  ")) != std::wstring::npos;)
                text.replace(p, 2, L"\r\n");
            TippZeigen(text, x, CommandWeb1(0).Width() * 3, PictureMenu.Top());
        } else {
            TippVerbergen();
        }
    };
    FrameLinie.MouseMove = [this](int, int, int, int) {
        TippZeigen(L"Schieberposition = Datei-Auswahl. Maustaste gedrückt  halten und seitlich bewegen",
                   FrameLinie.Left(), CommandWeb1(0).Width() * 3, PictureMenu.Top());
    };
    Labelschieber.MouseDown = [this](int, int, int x, int) { Schieber_MouseDown(x); };
    Labelschieber.MouseMove = [this](int, int, int x, int) { Schieber_MouseMove(x); };
    Labelschieber.MouseUp = [this](int, int, int, int) { Schieber_MouseUp(); };
    PictureWeb1.MouseMove = [this](int, int, int, int) { TippVerbergen(); };
    CommandWebToolTipText.MouseMove = [this](int, int, int, int) { TippVerbergen(); };
    Image1.MouseMove = [this](int, int, int, int) {
        TippVerbergen();
        LabelPosInfo.ToolTipText(LabelPosInfo.Caption());
    };
    Image1.MouseUp = [this](int, int, int, int) {
        auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
        if (trans.Loaded() && trans.Visible()) {
            trans.Unload();
        } else {
            SchalterAusEinblenden(L"1");
            UeberblendenLaden(1);
        }
    };
    // The Tag holds the caption while the counter is blanked, and an empty Tag means that it is
    // showing. A click swaps the two states.
    Label1.Click = [this] {
        if (Label1.Tag.empty()) {
            Label1.Tag = Label1.Caption();
            Label1.Caption(L"   ");
        } else {
            Label1.Caption(Label1.Tag);
            Label1.Tag.clear();
        }
    };
    Timer1.Timer = [this] { Timer1_Timer(); };
    TimerDia1.Timer = [this] { TimerDia1_Timer(); };
    TimerBewegung.Timer = [this] { TimerBewegung_Timer(); };
    ComboListView1.MouseUp = [this](int, int, int, int) { ComboListView1_MouseUp(); };
}

void Form2_DiaFenster::Form_Load()
{
    // While this is set, Form_Resize returns at once. Size changes during loading would otherwise
    // reach controls and a browser that do not exist yet.
    laden_ = true;
    Caption(L"DiaFenster - " + Programm().Produktname);
    Visible(false);
    Icon(Host().Fenster().Icon());
    Gestalten();
    Ereignisse();
    PictureMenuText.Text(GetSetting(L"Optionen", L"DiaFensterDauerSekunden", L"4"));
    Übergangseffekt = int(Val(GetSetting(L"Optionen", L"DiaFensterÜbergangseffekt", L"33")));
    // A stored number outside 0 to 33 falls back to the standard effect, for example 40 to 33, so
    // the effect tables are not asked for an entry they lack.
    if (Übergangseffekt < 0 || Übergangseffekt >= qx::kEffekte)
        Übergangseffekt = qx::kEffektStandard;
    // Timer1_Timer replaces this caption while a show runs and needs the original to put it back.
    knopf2Caption_ = CommandWeb1(2).Caption();
    WebBrowser2->Navigate(L"about:blank");
    kit::Fenster<Form2_DiaFensterTrans>().Load();
    laden_ = false;
    WindowState(kit::vbMaximized);
    Form_Resize();
    Visible(true);
    PictureMenuText.SetFocus();
}

void Form2_DiaFenster::Form_Activate()
{
    // UeberblendenLaden writes the row number into Tag. Once that has happened, returning to the
    // window leaves the slide as it is; Form_Unload clears Tag so that the next opening starts
    // afresh.
    if (!Tag.empty())
        return;
    // Whoever opens the window has to set this Tag before it is activated. The folder is joined to
    // the row text without a separator, so it must bring its own closing backslash.
    AlbumOrdner = PictureWeb1.Tag;
    AktuellesDiaZeigen();
    EffektlisteFuellen();
    const std::wstring hilfe = GetSetting(L"Optionen", L"Hilfsprogramm", L"");
    std::wstring& tag = CommandWeb1(4).Tag;
    // The colon is the mark that the name has not been filled in. The new text has "_" in its
    // place, which TippZeigen turns into a line break, so a later activation finds nothing to
    // replace.
    if (const std::size_t p = tag.find(L"Hilfsprogramm:"); p != std::wstring::npos && !hilfe.empty())
        tag = tag.substr(0, p) + L"Hilfsprogramm_" + DateinameTeil(hilfe);
    PictureMenuText.SetFocus();
    PictureMenuText.SelStart(int(PictureMenuText.Text().size()));
}

void Form2_DiaFenster::Form_Unload(int&)
{
    // The clocks stop first, because their handlers use the controls and the overlay window that
    // are about to go.
    TimerDia1.Enabled(false);
    TimerBewegung.Enabled(false);
    kit::Fenster<Form2_DiaFensterTrans>().Unload();
    SaveSetting(L"Optionen", L"DiaFensterDauerSekunden", CStrZahl(Val(PictureMenuText.Text())));
    SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", std::to_wstring(Übergangseffekt));
    if (AlbumListe && AlbumListe->Erstellt())
        AlbumListe->SetFocus();
    Tag.clear();
}

// A hidden bar counts as height 0, so the slide area then takes the whole window.
int Form2_DiaFenster::LeisteHoehe() const { return PictureMenu.Visible() ? PictureMenu.Height() : 0; }

void Form2_DiaFenster::Form_Resize()
{
    if (laden_ || !Loaded() || WindowState() == kit::vbMinimized)
        return;
    const int breite = ScaleWidth(), h = LeisteHoehe();
    const int oben = std::max(0, ScaleHeight() - h);
    Image1.Move(0, 0, breite, oben);
    PictureWeb1.Move(0, 0, breite, oben);
    // The surface is larger than its box on all sides: it starts 180 twips to the left and 300
    // above, and ends 490 beyond the right edge (670 - 180) and 370 below the bottom (670 - 300).
    // The box cuts off what hangs over.
    WebFlaeche.Move(-180, -300, breite + 670, oben + 670);
    // The right and bottom fields hold a width and a height here, not coordinates.
    // TimerBewegung_Timer reads them that way and returns the surface to these values.
    zoomStart_ = {WebFlaeche.Left(), WebFlaeche.Top(), WebFlaeche.Width(), WebFlaeche.Height()};
    WebBrowser2->Anordnen();
    Label1.Move(Label1.Height() / 2, Label1.Height() / 2);

    PictureMenu.Move(0, oben, breite, kLeisteHoehe);
    ImageMenu.Move(0, 0, breite, kLeisteHoehe);
    LabelPosInfo.Move(0, 0, breite, kLeisteHoehe / 2);
    // The division drops up to 17 twips at the right edge: a width of 19000 gives columns of 1055,
    // which together cover 18990.
    const int spalte = breite / 18, unten = kLeisteHoehe / 2;
    int links = 0;
    for (const auto& [was, spalten] : kReihe) {
        const int b = spalte * spalten;
        if (was < 0)
            PictureMenuText.Move(links, unten, b, kLeisteHoehe - unten);
        else
            CommandWeb1(was).Move(links, unten, b, kLeisteHoehe - unten);
        links += b;
    }
    Labelschieber.Move(Labelschieber.Left(), 0, spalte, unten);
    // KnopfFarbe letters the buttons with the same fonts and sizes; the two places have to be
    // changed together.
    for (int i = 0; i < 10; ++i) {
        kit::PictureBox& knopf = CommandWeb1(i);
        qx::KnopfBeschriften(knopf, knopf.Caption(), kKnoepfe[i].schrift, i == 8 ? 12 : 9);
    }
    const kit::PictureBox& rechts = CommandWeb1(6);
    // The effect list ends at the right edge of button 6, the one that opens it. Two button
    // heights are as high as the bar, so the list leaves the bar free.
    ComboListView1.Move(0, 0, rechts.Left() + rechts.Width(), std::max(600, ScaleHeight() - 2 * rechts.Height()));
    if (PictureMenu.Visible())
        DiaDatei_Position();
}

// Once per clock second: button 2 shows whether a show runs.
void Form2_DiaFenster::Timer1_Timer()
{
    const std::wstring jetzt = FormatDatum(Uhr(), L"hh:mm:ss");
    if (jetzt == Timer1.Tag)
        return;
    Timer1.Tag = jetzt;
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    // A show runs on TimerDia1 for effects 0 to 28 and on the overlay's Timer2 for the fading
    // ones, so both are asked. The comparison further down avoids lettering the button again when
    // nothing has changed.
    const bool laeuft = TimerDia1.Enabled() || (trans.Loaded() && trans.Timer2.Enabled());
    const std::wstring caption = laeuft ? L"Stopp [Leertaste]" : knopf2Caption_;
    const COLORREF farbe = laeuft ? RGB(0, 255, 0) : GetSysColor(COLOR_BTNFACE);
    if (CommandWeb1(2).Caption() != caption || CommandWeb1(2).BackColor() != farbe) {
        CommandWeb1(2).Caption(caption);
        KnopfFarbe(2, farbe);
    }
}

// Colours the button and then letters it again from its current caption. Callers that change a
// caption therefore set it first and call this afterwards, even with the colour unchanged.
void Form2_DiaFenster::KnopfFarbe(int index, COLORREF farbe)
{
    kit::PictureBox& knopf = CommandWeb1(index);
    knopf.BackColor(farbe);
    qx::KnopfBeschriften(knopf, knopf.Caption(), kKnoepfe[index].schrift, index == 8 ? 12 : 9);
}

// The parameter unten is the lower edge of the tip, which grows upwards from there. "Datei
// davor_[Bild]-Taste" gives two lines and a height of 2 * 240 + 120 = 600, so above a bar at 6000
// the box starts at 5400.
void Form2_DiaFenster::TippZeigen(const std::wstring& text, int links, int breite, int unten)
{
    std::wstring zeilen = text;
    int anzahl = 1;
    for (std::size_t p; (p = zeilen.find(L'_')) != std::wstring::npos; ++anzahl)
        zeilen.replace(p, 1, L"\r\n");
    // Breaks the caller already put in are counted in the original text; in zeilen the ones just
    // inserted would count twice.
    anzahl += int(std::count(text.begin(), text.end(), L'\n'));
    const int hoehe = anzahl * 240 + 120;
    CommandWebToolTipText.Text(zeilen);
    CommandWebToolTipText.Move(links, std::max(0, unten - hoehe), std::max(breite, 1500), hoehe);
    CommandWebToolTipText.Visible(true);
    CommandWebToolTipText.ZOrder(0);
}

void Form2_DiaFenster::TippVerbergen()
{
    // This runs on mouse moves, so the box is touched only if it is showing.
    if (CommandWebToolTipText.Visible())
        CommandWebToolTipText.Visible(false);
}
