/*
 * Builds the folder window's controls, gives them their start values and connects their events to
 * the form's methods. Gestalten leads: it makes the status bar, the background and the two image
 * lists, then calls the helpers for buttons, lists, title and slide pages, and ends with menu,
 * progress bar and timers. The image lists come before the helpers because ListenGestalten
 * attaches them to the list views. Handlers are lambdas that capture this, so the form has to stay
 * at its address while its controls live. LayoutControl finds a control by its text name, for code
 * that places controls by name.
 */
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/album/steuerelementnamen.h"

#include "common/host/hauptfenster.h"
#include "common/kit/schrift.h"
#include "common/runtime/ressourcen.h"

#include <utility>

namespace {

kit::Bild Ressourcenbild(const wchar_t* name) { return kit::Bild::Uebernehmen(BildLaden(name)); }

// Marks the filter button once the filter text has changed, and backs Label2 and Label5. The list
// code has its own constant of the same value, so a new shade has to be entered in both places.
constexpr COLORREF kHellgruen = RGB(192, 255, 192);

}  // namespace

void Form2_DiaOrdner::Gestalten()
{
    StatusBar1.Erstellen(*this, 0, 0, 3000, 330);
    // This panel starts empty; OrdnerLesen writes the folder it has read into it, as Panels(1).
    kit::Panel& status = StatusBar1.Panels.Add(0, L"", L"");
    status.Width(6000);
    status.ToolTipText(L"Ordner bearbeiten?");
    kit::Panel& dia = StatusBar1.Panels.Add(0, L"", L"Dia");
    dia.ToolTipText(L"Zur Dia-Seite?");
    StatusBar1.PanelClick = [this](kit::Panel& p) { StatusBar1_PanelClick(p.Index()); };

    Image1.Stretch(true);
    Image1.Picture(Ressourcenbild(L"ALUMINIUMHINTERGRUND"));
    // The picture converts to false when it holds nothing, so the background appears only if its
    // resource could be loaded.
    Image1.Visible(static_cast<bool>(Image1.Picture()));
    Image1.Erstellen(*this, 0, 0, 300, 300);
    Image1.MouseMove = [this](int, int, int, int) { MausMarkierungZuruecksetzen(L"Image1"); };

    ImageList1.MaskColor(Schluesselfarbe);
    // Each pair is the key the rows ask for and the resource that supplies the picture. They
    // differ for LOESCHEN, which shows MENUICONLOESCHENROT. Rows name these keys as plain text,
    // for example FRAGEROT for a folder that is not found, so a renamed key must be changed there
    // too.
    const std::pair<const wchar_t*, const wchar_t*> zeilenbilder[] = {
        {L"ORDNER", L"ORDNER"},           {L"ORDNERGRUEN", L"ORDNERGRUEN"}, {L"ORDNERKLEIN", L"ORDNERKLEIN"},
        {L"ORDNEROFFEN", L"ORDNEROFFEN"}, {L"GEMERKT", L"GEMERKT"},         {L"MINUS", L"MINUS"},
        {L"GELESEN", L"GELESEN"},         {L"PUNKTE", L"PUNKTE"},           {L"FRAGEROT", L"FRAGEROT"},
        {L"PUNKTGROSS", L"PUNKTGROSS"},   {L"PUNKTKLEIN", L"PUNKTKLEIN"},   {L"PUNKTMITTEL", L"PUNKTMITTEL"},
        {L"LOESCHEN", L"MENUICONLOESCHENROT"}, {L"PFEIL-", L"PFEIL-"}};
    for (auto [key, name] : zeilenbilder)
        ImageList1.ListImages.Add(key, name);
    ImageList2.MaskColor(Schluesselfarbe);
    // PFEIL from this list is the picture that OrdnerLesen gives to the sortable column headers.
    for (auto [key, name] : {std::pair{L"PFEIL", L"SORTIERPFEIL"}, std::pair{L"MINUS", L"MINUS"},
                             std::pair{L"HAKEN", L"MENUICONHAKEN"}})
        ImageList2.ListImages.Add(key, name);

    KnoepfeGestalten();
    ListenGestalten();
    TitelGestalten();
    DiaseitenErstellen(*this);
    // The slide pages take the background already loaded for Image1, so this has to follow the
    // loading above.
    Image1ADia.Picture(Image1.Picture());
    Image1ADia2.Picture(Image1.Picture());
    PictureAutoDia2.BackColor(PictureAutoDia.BackColor());
    kit::Menuleiste(*this, {&mnuAlbumDiaSeite1, &mnuAlbumDiaSeite2, &mnuAlbumDiaSeite3, &mnuAlbumDiaSeite4,
                            &mnuSucheAlbum, &mnuInfo});

    ProgressBar1.Visible(false);
    ProgressBar1.Min(0);
    ProgressBar1.Max(100);
    ProgressBar1.Erstellen(*this, 0, 0, 3000, 330);

    // The timers start switched off. Rolladen switches Timer2 on when the folder list has to roll,
    // and Timer2_Timer switches it off at the end position.
    for (kit::Timer* timer : {&Timer2, &TimerDia1, &TimerNeuName1}) {
        timer->Interval(60);
        timer->Enabled(false);
    }
    Timer2.Timer = [this] { Timer2_Timer(); };
    TimerDia1.Timer = [this] { TimerDia1_Timer(); };
    TimerNeuName1.Timer = [this] { TimerNeuName1_Timer(); };
}

// Creates the buttons and text fields from small tables. A table row's index is the index in the
// control array, and other methods rely on it: Command1(2) is the album button, Command1(4) the
// filter button. Reordering rows of the tables without an index field therefore changes what a
// button does.
void Form2_DiaOrdner::KnoepfeGestalten()
{
    kit::Schrift fett;
    fett.Name = L"Arial";
    fett.Size = 9;
    fett.Bold = true;

    Text1.Font(fett);
    Text1.Erstellen(*this, 0, 0, 3000, 540);
    Text1.KeyUp = [this](int& taste, int) {
        if (taste == VK_RETURN)
            OrdnerKlick();
    };
    // Multi-line editor for the path, hidden until PfadzeileUmschalten shows it. Enter is handled
    // on KeyUp, when the key may already have put a line break into the text; PfadzeileUmschalten
    // strips it.
    Text1b.MultiLine = true;
    Text1b.Visible(false);
    Text1b.Erstellen(*this, 0, 0, 3000, 2700);
    Text1b.KeyUp = [this](int& taste, int) {
        if (taste == VK_RETURN)
            PfadzeileUmschalten();
    };

    // A button has either a caption or a picture; bild is nullptr where the text alone is shown.
    struct Knopf {
        int index;
        const wchar_t* text;
        const wchar_t* bild;
        const wchar_t* tipp;
    };
    const Knopf knoepfe[] = {
        {0, L"", L"MENUICONORDNEROFFEN", L"Ordner wählen / Pfad kopieren"},
        {1, L"", L"GEMERKT", L"Ordner merken  (Gemerkte siehe links unter Liste)"},
        {2, L"&Album", nullptr, L"Album erstellen und öffnen / öffnen mit..."},
        {3, L"&Abbrechen", nullptr, L"Fenster schließen"},
        {4, L"Filtern", nullptr, L"Filter anwenden"},
        {5, L"", L"UNDO", L"Name zurück"},
        {6, L"Titel", nullptr, L"Titel bearbeiten / Standardtitel"},
        {7, L"i/ö", nullptr, L"Infos zur Datei / Datei öffnen mit Programmauswahl..."},
        {8, L"", L"ICONLUPEPLUS", L"Vorschau  [Alt+V]"},
        {9, L"", L"ALBUMANZAHL", L"Diaschau  [Alt+D]"},
        {10, L"", L"MENUICONHAKEN", L"Alle markieren / keine"},
        {11, L"&Speichern...", nullptr, L"Albumseiten in den Ordner speichern"},
    };
    for (const Knopf& k : knoepfe) {
        Listenknopf& knopf = Command1(k.index);
        knopf.Caption(k.text);
        if (k.bild)
            knopf.Picture = Ressourcenbild(k.bild);
        knopf.Erstellen(*this, 0, 0, 540, 540);
        knopf.ToolTipText(k.tipp);
    }
    Command1.MouseUp = [this](int i, int button, int, int, int) { Command1_MouseUp(i, button); };
    Command1.MouseMove = [this](int, int, int, int, int) { MausMarkierungZuruecksetzen(L"Command1"); };

    const std::pair<const wchar_t*, const wchar_t*> vier[] = {
        {L"PFEIL-", L"Liste der Ordner / Gemerkte Ordner"}, {nullptr, L"Pfad bearbeiten"}, {L"PFEIL-", L"Filterliste"}};
    for (int i = 0; i <= 2; ++i) {
        if (vier[i].first)
            Command4(i).Picture = Ressourcenbild(vier[i].first);
        else
            Command4(i).Caption(L"..");
        Command4(i).Erstellen(*this, 0, 0, 540, 540);
        Command4(i).ToolTipText(vier[i].second);
    }
    // Button 1 switches the path editor with either mouse button. Buttons 0 and 2 drop their list
    // on a left click and otherwise open the stored entries in the host. Abbrechen is cleared
    // first, because a flag left set would send the next read into AbbruchAlbum at its first row.
    Command4.MouseUp = [this](int i, int button, int, int, int) {
        Abbrechen = false;
        if (i == 1)
            PfadzeileUmschalten();
        else if (i == 0 && button == kit::vbLeftButton)
            RolladenUmschalten();
        else if (i == 0)
            Host().OeffnenListeStarten(L"Recent_OrdnerMerkenAlbum", L"", L"");
        else if (button != kit::vbLeftButton)
            Host().OeffnenListeStarten(L"Recent_FilterAlbum", L"", L"");
        else if (ComboListView3.Visible())
            ComboListView3.Visible(false);
        else
            FilterListeFuellen();
    };

    Text3.Erstellen(*this, 0, 0, 3000, 540);
    Text3.ToolTipText(L"Filter, z.B. *.jpg;*.png  (Enter = Filtern)");
    Text3.KeyUp = [this](int& taste, int) {
        if (taste == VK_RETURN)
            FilterAnwenden();
    };
    // Green means that the typed filter is not applied yet. DateilisteSortieren turns the button
    // white again at the end of a read.
    Text3.Change = [this] { Command1(4).BackColor(kHellgruen); };

    // The row position is the sort number that DateilisteSortieren receives. Numbers 0 to 4 are
    // sort orders; 5 counts the marked files and leaves the order alone.
    const std::pair<const wchar_t*, const wchar_t*> ordnungen[] = {
        {L"A-Z", L"Sortieren von A bis Z"}, {L"0:0", L"Sortieren nach Datum+Uhrzeit"},
        {L"KB", L"Sortieren nach Dateigröße"}, {L".az", L"Sortieren nach Dateiformat.Endung"},
        {L"Typ", L"Sortieren nach Datei-Typ"}, {L"M", L"Markierte Dateien"}};
    for (int i = 0; i <= 5; ++i) {
        Option1(i).Caption(ordnungen[i].first);
        Option1(i).Erstellen(*this, 0, 0, 540, 540);
        Option1(i).ToolTipText(ordnungen[i].second);
    }
    Option1.MouseUp = [this](int i, int button, int, int, int) {
        if (button == kit::vbLeftButton)
            DateilisteSortieren(i);
        else
            GroessenInfo();
    };

    Text2.Visible(false);
    Text2.Erstellen(*this, 0, 0, 3000, 540);
    Text2b.Visible(false);
    Text2b.Locked(true);
    Text2b.Text(L"001.html");
    Text2b.Erstellen(*this, 0, 0, 2000, 540);
    Command1(5).Visible(false);
    Command1(6).Visible(false);
    Labelinfo.Caption(L"...");
    Labelinfo.Erstellen(*this, 0, 0, 3000, 540);
    // An empty path stands for the folder in Text1, so a click reads the current folder again.
    Labelinfo.Click = [this] { OrdnerEinlesen(L""); };

    Label1b.ForeColor(RGB(255, 255, 255));
    Label1.ForeColor(RGB(0, 0, 128));
    for (kit::Label* label : {&Label1b, &Label1}) {
        label->Font(fett);
        label->Erstellen(*this, 0, 0, 3000, 540);
    }
    // Label1b lies behind Label1 as its white shadow. The two captions must match, which
    // Label1_Change takes care of.
    Label1.Schatten(&Label1b);
    Label1.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton)
            AnderenOrdnerWaehlen();
        else
            PfadzeileKopieren();
    };
    // Zaehlen hands this Tag to AlbumZaehlen together with the counts and takes the label's
    // caption and tooltip from the result.
    Label3.Tag = L"Neu einlesen? Anzahl ausgewählter Dateien im Ordner. Genau";
    Label3.Erstellen(*this, 0, 0, 3000, 540);
    Label3.Click = [this] { OrdnerEinlesen(L""); };

    Check1.Picture = Ressourcenbild(L"INORDNER-");
    Check1.Erstellen(*this, 0, 0, 540, 540);
    Check1.ToolTipText(L"Albumseiten in den Ordner speichern / temporär zeigen");
    Check1.Click = [this] { Check1_Click(); };
    Label4.BackStyle = kit::vbOpaque;
    Label4.Erstellen(*this, 0, 0, 1000, 540);
    Label4.Click = [this] { AlbumseitenAnzahl(); };
    Image2.Picture(Ressourcenbild(L"ALBUMANZAHL"));
    Image2.Erstellen(*this, 0, 0, 540, 540);
    Image2.MouseUp = [this](int, int, int, int) { BilderProSeiteEingeben(); };
    Image3.Picture(Ressourcenbild(L"ALBUMRAHMEN"));
    Image3.Erstellen(*this, 0, 0, 540, 540);
    Image3.Click = [this] { RahmenlisteUmschalten(); };
    Image4.Picture(Ressourcenbild(L"ALBUMANZAHL"));
    Image4.Erstellen(*this, 0, 0, 540, 540);
    Image4.Click = [this] { AlbumDiaSeiteZeigen(2); };
    for (kit::Label* label : {&Label2, &Label5}) {
        label->BackColor(kHellgruen);
        label->Erstellen(*this, 0, 0, 1000, 540);
    }
    Label2.Click = [this] { BilderProSeiteEingeben(); };
    // The reset comes first, so that it cannot undo the highlight this label gets right after it.
    Label2.MouseMove = [this](int, int, int, int) {
        MausMarkierungZuruecksetzen(L"Label2");
        Label2.BackStyle = kit::vbOpaque;
        Label2.Refresh();
    };
    Label5.Click = [this] { RahmenlisteUmschalten(); };
    Label5.MouseMove = [this](int, int, int, int) {
        MausMarkierungZuruecksetzen(L"Label5");
        Label5.BackStyle = kit::vbOpaque;
        Label5.Refresh();
    };
    Label6.BackStyle = kit::vbOpaque;
    Label6.Caption(L"Diaschau.html bearbeiten...");
    Label6.Erstellen(*this, 0, 0, 1000, 540);
    Label6.Click = [this] { AlbumDiaSeiteZeigen(2); };
}

// The first table holds control arrays, the second single controls. The names are plain text, so
// renaming a member does not change them, and a new control needs its own entry to be found here.
// WebBrowser1 is the one name that leads to a differently named member, WebFlaeche1.
kit::Control* Form2_DiaOrdner::LayoutControl(const std::wstring& name)
{
    return qx::SteuerelementFinden(
        name,
        {
            {L"Command1", qx::Feldzugriff(Command1)},
            {L"Command4", qx::Feldzugriff(Command4)},
            {L"Option1", qx::Feldzugriff(Option1)},
            {L"CommandWeb1", qx::Feldzugriff(CommandWeb1)},
            {L"CommandTitel", qx::Feldzugriff(CommandTitel)},
        },
        {
            {L"Image1", &Image1}, {L"Text1", &Text1}, {L"Text1b", &Text1b},
            {L"ListView1", &ListView1}, {L"PictureWeb1", &PictureWeb1}, {L"ListView3", &ListView3},
            {L"PictureWebMenu1", &PictureWebMenu1}, {L"Text3", &Text3}, {L"Text2", &Text2},
            {L"Text2b", &Text2b}, {L"Labelinfo", &Labelinfo}, {L"PictureTitel", &PictureTitel},
            {L"WebBrowser1", &WebFlaeche1}, {L"Text4", &Text4}, {L"Label1", &Label1},
            {L"Label1b", &Label1b}, {L"Label3", &Label3}, {L"Check1", &Check1},
            {L"Label4", &Label4}, {L"Image2", &Image2}, {L"Label2", &Label2},
            {L"Image3", &Image3}, {L"Label5", &Label5}, {L"Image4", &Image4},
            {L"Label6", &Label6}, {L"ComboListView3", &ComboListView3}, {L"ListView2", &ListView2},
        });
}
