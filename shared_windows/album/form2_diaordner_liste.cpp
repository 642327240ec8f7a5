/*
 * Reads a folder into the file list, sorts it and keeps the counts beside it up to date.
 * OrdnerEinlesen hands the job to zustand_, which runs OrdnerLesen; that collects the matching
 * files, fills the row model zeilen_ shown by ListView1, and then has DateilisteSortieren set
 * order, colours and counts. State is partly kept in controls: Option1(0).Tag holds the sort
 * number, Label1.Tag the full folder, and a light red ListView1 stands for a cancelled read, which
 * Zaehlen looks up. The file totals and summe_ must therefore be set before anything is counted.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/kit/controls/dateimuster.h"
#include "common/runtime/ressourcen.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/ordnerlauf.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/album/recentalbum.h"
#include "shared_windows/webansicht/navigationsschutz.h"

namespace {

constexpr COLORREF kHellgruen = RGB(192, 255, 192);
// More than a colour: on ListView1 it is the mark of a cancelled read that Zaehlen tests, so no
// other state of that list may use it.
constexpr COLORREF kHellrot = RGB(255, 192, 192);
constexpr COLORREF kWeiss = RGB(255, 255, 255);

}  // namespace

// Sets up the file list, the three drop-down lists and the preview with its button strip.
// ListView1 draws its rows from zeilen_, so rows are added and cleared in the model and not in the
// control.
void Form2_DiaOrdner::ListenGestalten()
{
    ListView1.FullRowSelect(true);
    ListView1.MultiSelect(true);
    ListView1.HideSelection(false);
    ListView1.Modell(&zeilen_);
    ListView1.Erstellen(*this, 0, 0, 3000, 3000);
    ListView1.SmallIcons(&ImageList1);
    ListView1.ColumnHeaderIcons(&ImageList2);
    ListView1.ColumnClick = [this](kit::ColumnHeader spalte) { ListView1_ColumnClick(spalte.Index()); };
    // A left click recounts only in mode 5, because only there do the counts depend on the
    // selection.
    ListView1.MouseUp = [this](int button, int, int, int) {
        if (button != kit::vbLeftButton)
            DateiOeffnenFragen();
        else if (Option1(0).Tag == L"5")
            AuswahlAnzahl();
    };
    ListView1.DblClick = [this] { DiaFensterOeffnen(); };
    ListView1.KeyUp = [this](int& taste, int) {
        if (taste == VK_DELETE)
            DateiInPapierkorb();
    };

    for (kit::ListView* liste : {&ListView3, &ComboListView3, &ListView2}) {
        liste->FullRowSelect(true);
        liste->HideColumnHeaders(true);
        liste->Visible(false);
        liste->Erstellen(*this, 0, 0, 3000, 3000);
    }
    ListView3.SmallIcons(&ImageList1);
    ListView3.MouseUp = [this](int button, int, int, int) { ListView3_MouseUp(button); };
    ComboListView3.MouseUp = [this](int button, int, int, int) { ComboListView3_MouseUp(button); };
    ListView2.SmallIcons(&ImageList2);
    ListView2.MouseUp = [this](int button, int, int, int) { ListView2_MouseUp(button); };

    PictureWeb1.BorderStyle(kit::vbBSNone);
    PictureWeb1.Visible(false);
    PictureWeb1.Erstellen(*this, 0, 0, 3000, 3000);
    // The web view is built inside PictureWeb1, which therefore has to be created first. The
    // navigation guard is set at once, before a preview can load a page.
    WebBrowser2 = qx::WebansichtErstellen(PictureWeb1);
    qx::NavigationsschutzSetzen(*WebBrowser2);
    PictureWebMenu1.BorderStyle(kit::vbBSNone);
    PictureWebMenu1.Visible(false);
    PictureWebMenu1.Erstellen(*this, 0, 0, 3000, 540);
    const std::pair<const wchar_t*, const wchar_t*> strip[] = {
        {L"&Abbrechen [Esc]", L"Vorschau schließen"}, {L"Dia", L"Nächste Datei alle 3 Sekunden"},
        {L"Löschen", L"Die Datei löschen"}, {L"i/ö", L"Infos zur Datei / Datei öffnen mit Programmauswahl..."},
        {L">", L"Nächste Datei  [Leertaste]"}, {L"<", L"Vorige Datei"}};
    for (int i = 0; i <= 5; ++i) {
        CommandWeb1(i).Caption(strip[i].first);
        // The strip buttons are children of PictureWebMenu1, so they appear and vanish with it.
        CommandWeb1(i).Erstellen(PictureWebMenu1, 0, 0, 540, 540);
        CommandWeb1(i).ToolTipText(strip[i].second);
    }
    CommandWeb1(2).Picture = kit::Bild::Uebernehmen(BildLaden(L"MENUICONLOESCHENROT"));
    CommandWeb1.MouseUp = [this](int i, int button, int, int, int) { CommandWeb1_MouseUp(i, button); };
}

// Settles which folder is meant and shows it in path line, label and window title. Ordner is also
// an output: if empty it is filled from Text1, then from AlbumOrdner, and it comes back reduced to
// the folder. Callers that need their own text pass a copy. The result is the last path part: for
// C:\Bilder\Urlaub it is Urlaub.
std::wstring Form2_DiaOrdner::Ordnerpfad(std::wstring& Ordner)
{
    if (Ordner.empty())
        Ordner = Text1.Text();
    if (Ordner.empty())
        Ordner = AlbumOrdner;
    Ordner = OrdnerVonPfad(Ordner);
    Label1.Tag = Ordner;
    // A red path line means that the folder does not exist; otherwise it takes the normal
    // background of ListView3.
    Text1.BackColor(OrdnerVorhanden(Ordner) ? ListView3.BackColor() : kHellrot);
    const std::wstring name = TextTeil(Ordner, L"\\", -1).value_or(L"");
    Label1.Caption(L"Ordner: " + name);
    Label1_Change();
    Caption(L"Album: " + name + L"  - " + Programm().Produktname);
    return name;
}

// Has to be called by hand after each new caption of Label1, or the shadow keeps the old text. The
// caption is compared in lower case, so "Einlesen... 12 Dateien" turns red while a read runs.
void Form2_DiaOrdner::Label1_Change()
{
    Label1b.Caption(Label1.Caption());
    Label1.ForeColor(qx::Klein(Label1.Caption()).find(L"einlesen") != std::wstring::npos ? RGB(255, 0, 0) : designfarbe_);
}

// Shows the folder name in the path line bold and blue. The old formatting is removed from the
// whole text first, since the name may have moved.
void Form2_DiaOrdner::OrdnernameHervorheben()
{
    std::wstring ordner = Text1.Text();
    const std::wstring name = Ordnerpfad(ordner);
    const std::wstring text = Text1.Text();
    Text1.SelStart(0);
    Text1.SelLength(static_cast<int>(text.size()));
    Text1.SelBold(false);
    Text1.SelColor(RGB(0, 0, 0));
    // The search runs from the end because the folder name may also occur earlier: in C:\Foto\Foto
    // it finds position 8, not 3.
    const std::size_t stelle = name.empty() ? std::wstring::npos : text.rfind(name);
    if (stelle != std::wstring::npos) {
        Text1.SelStart(static_cast<int>(stelle));
        Text1.SelLength(static_cast<int>(name.size()));
        Text1.SelColor(RGB(0, 0, 255));
        Text1.SelBold(true);
    }
    // Leaves the caret at the end with nothing selected, so that typing does not replace the name.
    Text1.SelStart(static_cast<int>(text.size()));
    Text1.SelLength(0);
}

// With the folder list open this just rolls it up; Timer2_Timer then reads the folder if it has
// changed. Otherwise the read is requested here.
void Form2_DiaOrdner::OrdnerKlick()
{
    if (ListView3.Visible()) {
        Rolladen(L"-");
    } else {
        std::wstring ordner = Text1.Text();
        Ordnerpfad(ordner);
        OrdnerEinlesen(L"");
    }
    kit::DoEvents();
    OrdnernameHervorheben();
}

// Other methods ask for a read here and not through OrdnerLesen, which replaces the list at once.
// An empty Pfad means the path line.
void Form2_DiaOrdner::OrdnerEinlesen(const std::wstring& Pfad)
{
    // The folder as asked for now; while a job runs the list and AlbumOrdner stay its own.
    zustand_.Befehl(L"OrdnerEinlesen", [this, quelle = Pfad.empty() ? Text1.Text() : Pfad] { OrdnerLesen(quelle); });
}

// Works in two passes: the first lists the folder, the second builds the rows. The total is thus
// known for caption, reserve and row numbering before the first row exists. If the path names a
// file, its folder is read and the file's row selected.
void Form2_DiaOrdner::OrdnerLesen(const std::wstring& Pfad)
{
    const std::wstring muster = qx::AlbumFiltermuster(Text3.Text());
    const bool ohneMini = qx::OhneMiniBilder(Text3.Text());
    ListView1.BackColor(kWeiss);
    Labelinfo.Caption(L"...");
    Labelinfo.ForeColor(RGB(0, 0, 0));
    const std::wstring quelle = Pfad.empty() ? Text1.Text() : Pfad;
    const std::wstring markieren = DateiVorhanden(quelle) ? qx::Klein(DateinameTeil(quelle)) : L"";
    const std::wstring ordner = qx::MitSchraegstrich(OrdnerVonPfad(quelle));
    struct Eintrag {
        std::wstring name;
        FILETIME zeit;
        long long groesse;
    };
    std::vector<Eintrag> dateien;
    long alle = 0, gefiltert = 0;
    const kit::Musterliste filter(muster);
    qx::OrdnerAuflisten(ordner, L"*", false, [&](const WIN32_FIND_DATAW& e) {
        if (qx::IstOrdner(e))
            return true;
        // alle counts the files of the folder, gefiltert those that match the pattern. A mini
        // picture left out by ohneMini still counts in gefiltert, so there can be fewer rows than
        // dateienFile1_ says.
        ++alle;
        if (!filter.Passt(e.cFileName))
            return true;
        ++gefiltert;
        if (!(ohneMini && qx::IstMiniBild(e.cFileName))) {
            FILETIME lokal{};
            FileTimeToLocalFileTime(&e.ftLastWriteTime, &lokal);
            // The size arrives in two 32-bit halves. The high half is widened before the shift, or
            // its bits would be lost: high 1 and low 0 give 4294967296 bytes.
            dateien.push_back({e.cFileName, lokal, (static_cast<long long>(e.nFileSizeHigh) << 32) | e.nFileSizeLow});
        }
        return true;
    });

    // Kept with a closing backslash; code that compares a path with GelesenerPfad has to add one
    // first.
    GelesenerPfad = ordner;
    AlbumOrdner = ordner;
    musterFile1_ = muster;
    dateienFile1_ = gefiltert;
    dateienFile2_ = alle;
    Label1.Caption(L"Einlesen... " + std::to_wstring(gefiltert) + L" Dateien");
    Label1_Change();

    ListView1.Visible(false);
    ListView1.Sorted(false);
    zeilen_.Leeren();
    // The seven columns are made once; a later read only gives them their widths again.
    const int breite = ListView1.Width();
    if (ListView1.ColumnHeaders.Count() != 7) {
        ListView1.ColumnHeaders.Clear();
        for (int i = 1; i <= 6; ++i)
            ListView1.ColumnHeaders.Add(L"", L"Sortieren", 0, kit::lvwColumnLeft, L"PFEIL");
        ListView1.ColumnHeaders.Add(L"", L"Eing.", 0);
    }
    for (int i = 2; i <= 6; ++i)
        ListView1.ColumnHeaders(i).Width(0);
    ListView1.ColumnHeaders(1).Width(breite - 1000);
    ListView1.ColumnHeaders(7).Width(1000);

    const int stellen = qx::Stellenzahl(gefiltert);
    long long summe = 0;
    long gezaehlt = 0;
    int markiert = -1;
    bool abgebrochen = false;
    // Two separate clocks: eingabe limits how often waiting input is looked for, schritt how often
    // the progress bar moves.
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    // The bar shows only once a read has lasted one step: each step lets the window draw.
    schritt.Faellig();
    {
        // The guard ends with this block, so the bulk change is closed before a row is selected
        // below.
        kit::ListenModell::Massenaenderung aenderung(zeilen_);
        zeilen_.Reservieren(dateien.size());
        for (const Eintrag& d : dateien) {
            // A set Abbrechen asks at once; otherwise input is looked for only when the clock is
            // due. Reading stops if AbbruchAlbum returns 2, and the rows added so far stay in the
            // list.
            if ((Abbrechen || eingabe.Faellig()) && (Abbrechen || qx::EingabeWartet()) && AbbruchAlbum(L"") == 2) {
                abgebrochen = true;
                break;
            }
            ++gezaehlt;
            if (gezaehlt % 300 == 0 && schritt.Faellig())
                FortschrittAlbum(100, 10, true);
            auto zeile = std::make_unique<qx::Albumzeile>();
            zeile->Text = d.name;
            zeile->Geaendert = d.zeit;
            zeile->Groesse = d.groesse;
            // Keeps the row's place in reading order, counted from 1, which sorting does not
            // change.
            zeile->Nummer = gezaehlt;
            zeile->Stellen = stellen;
            zeile->Typ = typen_.Von(ordner + d.name);
            zeile->SmallIcon = qx::AlbumGroessensymbol(d.groesse);
            summe += d.groesse;
            if (markiert < 0 && !markieren.empty() && qx::Klein(d.name) == markieren)
                markiert = static_cast<int>(gezaehlt);
            zeilen_.Hinzufuegen(std::move(zeile));
        }
    }
    // markiert counts in reading order, so the row has to be selected before SpaltenOrdnen sorts
    // the list.
    if (markiert > 0) {
        kit::ListItem zeile = ListView1.ListItems(markiert);
        ListView1.SelectedItem(zeile);
    }
    // Columns and order are set while the list is hidden: a shown list draws each change.
    SpaltenOrdnen(Sortiernummer(static_cast<int>(ValGanz(Option1(0).Tag))));
    ListView1.Visible(true);

    if (kit::ListItem gewaehlt = ListView1.SelectedItem())
        gewaehlt.EnsureVisible();
    summe_ = summe;
    Label1b.Tag = std::to_wstring(summe);
    std::wstring leer;
    Ordnerpfad(leer);
    DateilisteSortieren(static_cast<int>(ValGanz(Option1(0).Tag)));
    // A cancelled read keeps the cancel colour, so that the counts show it.
    if (abgebrochen) {
        ListView1.BackColor(kHellrot);
        // DateilisteSortieren has already counted, but before the list was red. Only this second
        // count passes Abbruchfarbe as true.
        Zaehlen(Option1(0).Tag == L"5");
    }
    FortschrittAlbum(100, 100, false);
    if (StatusBar1.Panels.Count() > 0)
        StatusBar1.Panels(1).Text(ordner);
    if (markiert > 0)
        ListView1.SetFocus();

    Tag.clear();
    OrdnernameHervorheben();
    qx::RecentAlbumEintragen(L"Recent_ListeAlbum", Text1.Text());
    if (DateiVorhanden(Text1.Text()))
        ListView1.SetFocus();
}

// Refreshes the count labels and returns the album pages for the filtered files.
long Form2_DiaOrdner::AlbumseitenAnzahl()
{
    Zaehlen(false);
    return qx::AlbumSeiten(dateienFile1_, qx::BilderProSeiteLesen());
}

// The same for the marked rows. Zaehlen updates the labels but returns nothing, so the rows are
// counted here once more for the page number.
long Form2_DiaOrdner::AuswahlAnzahl()
{
    if (kit::ListItem gewaehlt = ListView1.SelectedItem())
        gewaehlt.EnsureVisible();
    Zaehlen(true);
    long markiert = 0;
    for (int i = 1; i <= ListView1.ListItems.Count(); ++i)
        markiert += ListView1.ListItems(i).Selected() ? 1 : 0;
    return qx::AlbumSeiten(markiert, qx::BilderProSeiteLesen());
}

// Gathers the numbers, lets AlbumZaehlen make the texts and spreads them over the labels. Without
// auswahl it uses the totals of the last read and need not walk the rows.
void Form2_DiaOrdner::Zaehlen(bool auswahl)
{
    qx::Zaehlung z;
    z.Auswahl = auswahl;
    z.Gefiltert = dateienFile1_;
    z.Alle = dateienFile2_;
    z.ProSeite = qx::BilderProSeiteLesen();
    z.Abbruchfarbe = ListView1.BackColor() == kHellrot;
    if (auswahl) {
        for (int i = 1; i <= ListView1.ListItems.Count(); ++i) {
            const kit::ListItem zeile = ListView1.ListItems(i);
            if (zeile.Selected()) {
                ++z.Zeilen;
                // The cast holds because OrdnerLesen puts Albumzeile rows into the model; another
                // row type would break it.
                z.Bytes += static_cast<const qx::Albumzeile*>(zeile.Daten())->Groesse;
            }
        }
    } else {
        z.Zeilen = static_cast<long>(zeilen_.Anzahl());
        z.Bytes = summe_;
    }
    const qx::Zaehltexte t = qx::AlbumZaehlen(z, Label3.Tag);
    Label4.Caption(t.Label4);
    if (Check1.Value() == kit::vbUnchecked)
        Command1(2).Caption(t.Albumknopf);
    Labelinfo.Caption(t.Labelinfo);
    Labelinfo.ForeColor(t.InfoRot ? RGB(255, 0, 0) : RGB(0, 0, 0));
    Label3.Caption(t.Label3);
    Label3.ToolTipText(t.Label3Tipp);
    Label3.ForeColor(t.Label3Rot ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

// Maps numbers outside 0 to 5 to 0, so that -1 or 6 from a stored tag cannot index past the option
// buttons or the sort table.
int Form2_DiaOrdner::Sortiernummer(int Nr) { return Nr < 0 || Nr > 5 ? 0 : Nr; }

// Makes Nr the current mode: stores it for the next read, recolours the buttons, sorts and counts.
// The filter button turns white because the list now matches the filter.
void Form2_DiaOrdner::DateilisteSortieren(int Nr)
{
    Nr = Sortiernummer(Nr);
    Option1(0).Tag = std::to_wstring(Nr);
    Command1(4).BackColor(kWeiss);
    Command1(2).BackColor(zeilen_.Anzahl() > 0 ? kHellgruen : kit::vbButtonFace);
    for (int i = 0; i <= 5; ++i)
        Option1(i).BackColor(kit::vbButtonFace);
    Option1(Nr).BackColor(Nr == 5 ? kWeiss : kHellgruen);
    SpaltenOrdnen(Nr);
    // Mode 5 keeps the order it finds, as SpaltenOrdnen does nothing for it. The system background
    // also clears the colour of a cancelled read.
    if (Nr == 5) {
        ListView1.BackColor(kit::vbWindowBackground);
        AuswahlAnzahl();
    } else {
        AlbumseitenAnzahl();
    }
    ListView1.SetFocus();
    if (kit::ListItem gewaehlt = ListView1.SelectedItem())
        gewaehlt.EnsureVisible();
}

void Form2_DiaOrdner::SpaltenOrdnen(int Nr)
{
    const int w = ListView1.Width();
    if (Nr < 5 && ListView1.ColumnHeaders.Count() == 7) {
        struct Ordnung {
            int spalte, folge, zweite;
        };
        // Indexed by Nr: sort column, direction, and the column shown beside the name, with -1 for
        // none. Nr 2 sorts by the exact size but shows the KB column.
        const Ordnung ordnungen[] = {{0, kit::lvwAscending, -1},
                                     {qx::kAlbumspalteDatum, kit::lvwDescending, qx::kAlbumspalteDatum},
                                     {qx::kAlbumspalteGroesse, kit::lvwAscending, qx::kAlbumspalteKB},
                                     {qx::kAlbumspalteEndung, kit::lvwDescending, qx::kAlbumspalteEndung},
                                     {qx::kAlbumspalteTyp, kit::lvwDescending, qx::kAlbumspalteTyp}};
        const Ordnung& o = ordnungen[Nr];
        for (int i = 2; i <= 6; ++i)
            ListView1.ColumnHeaders(i).Width(0);
        if (o.zweite < 0) {
            ListView1.ColumnHeaders(1).Width(w - 1500);
        } else {
            // The 4000 taken from the name are 2500 for the second column and 1500 for the last.
            // At a width of 9000 the name gets 5000. The second column needs + 1 because headers
            // count from 1 and sort keys from 0.
            ListView1.ColumnHeaders(1).Width(w - 4000);
            ListView1.ColumnHeaders(o.zweite + 1).Width(2500);
        }
        ListView1.ColumnHeaders(7).Width(1500);
        zeilen_.SortNumeric(o.spalte == qx::kAlbumspalteGroesse);
        ListView1.SortKey(o.spalte);
        ListView1.SortOrder(o.folge);
        ListView1.Sorted(true);
        if (Nr != 2)
            ListView1.BackColor(kHellgruen);
    }
}

// A click on the column that is already sorted upwards turns it round; otherwise the order starts
// upwards. The KB column sorts by the exact size.
void Form2_DiaOrdner::ListView1_ColumnClick(int spalte)
{
    int schluessel = spalte - 1;
    if (schluessel == qx::kAlbumspalteKB)
        schluessel = qx::kAlbumspalteGroesse;
    const int folge = ListView1.Sorted() && ListView1.SortKey() == schluessel && ListView1.SortOrder() == kit::lvwAscending
                          ? kit::lvwDescending
                          : kit::lvwAscending;
    // Size and arrival order compare as numbers; as text, 1000 would come before 200.
    zeilen_.SortNumeric(schluessel == qx::kAlbumspalteGroesse || schluessel == qx::kAlbumspalteEingang);
    ListView1.SortKey(schluessel);
    ListView1.SortOrder(folge);
    ListView1.Sorted(true);
}

// Lists the folder afresh from disk, without the filter. Each name stands between two @ signs, as
// in @a.jpg@@b.jpg@, so a search for @a.jpg@ does not hit aa.jpg.
std::wstring Form2_DiaOrdner::Ordner1_AlleDateiNamen()
{
    std::wstring namen;
    qx::OrdnerAuflisten(AlbumOrdner, L"*", false, [&](const WIN32_FIND_DATAW& e) {
        if (!qx::IstOrdner(e))
            namen.append(L"@").append(e.cFileName).append(L"@");
        return true;
    });
    return namen;
}
