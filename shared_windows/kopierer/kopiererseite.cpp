/*
 * Builds the controls and menus of one folder pane, connects their events to the pane's own
 * methods or to the window behind Kopiererumgebung, and later places, shows and hides them. Both
 * panes run the same code; Nummer selects the texts, shortcuts and control names that differ.
 * Erstellen has to run before Anordnen and Zeigen, because those address array elements that only
 * Erstellen adds. Focus handlers write the pane's number into the window's AktiveSeite, which both
 * panes share.
 */
#include "shared_windows/kopierer/kopiererseite.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/ressourcen.h"
#include "common/util/bildtransparent.h"
#include "common/util/pfade.h"
#include "shared_windows/kopierer/merklisten.h"

#include <algorithm>

namespace {

const kit::Schrift kArial12Fett{L"Arial", 12, true};

// Asks GDI to enumerate the fonts of this face name. The callback runs only if there is a match,
// so being called at all is the answer, handed back through the LPARAM pointer.
bool SchriftVorhanden(const wchar_t* name)
{
    LOGFONTW suche{};
    // DEFAULT_CHARSET makes the enumeration cover every character set; a symbol font such as
    // Marlett would be missed under a plain text set.
    suche.lfCharSet = DEFAULT_CHARSET;
    // One character less than the field holds, so the zero from the initialisation stays as the
    // terminator of a long name.
    wcsncpy(suche.lfFaceName, name, LF_FACESIZE - 1);
    HDC dc = GetDC(nullptr);
    bool gefunden = false;
    EnumFontFamiliesExW(
        dc, &suche, [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM p) -> int {
            *reinterpret_cast<bool*>(p) = true;
            // Zero ends the enumeration, since the first match is enough.
            return 0;
        },
        reinterpret_cast<LPARAM>(&gefunden), 0);
    ReleaseDC(nullptr, dc);
    return gefunden;
}

// Cuts the fraction off, so 564.7 becomes 564 and neighbouring controls can end up a twip apart.
int T(double twips) { return static_cast<int>(twips); }

// Leaves the control where it was when the layout yields a negative size. That happens in a pane
// squeezed to width 1, where the tree would get 1 - U.
void Setzen(kit::Control& control, const qx::Rechteck& r)
{
    if (r.Width >= 0 && r.Height >= 0)
        control.Move(T(r.Left), T(r.Top), T(r.Width), T(r.Height));
}

}  // namespace

// Only stores the reference, so the window behind it has to outlive the pane; the controls come
// with Erstellen.
Kopiererseite::Kopiererseite(int nummer, Kopiererumgebung& umgebung) : Nummer(nummer), umgebung_(umgebung) {}

// Creates the pane's controls on the window and attaches their handlers. The sizes given here are
// placeholders until Anordnen runs. The handlers capture this, so the pane must stay at its
// address, which the deleted copy operations help to keep.
void Kopiererseite::Erstellen(kit::Container& fenster)
{
    const bool eins = Nummer == 1;
    // There is no label 2, so loops that go by number have to name these five indexes.
    for (int i : {0, 1, 3, 4, 5}) {
        kit::Label& label = Label1.Anlegen(i);
        label.Font(kArial12Fett);
        label.BackStyle = kit::vbTransparent;
        label.BackColor(kit::vbHighlight);
    }
    Label1(0).Caption(eins ? L"1. Ordnerpfad" : L"2. Ordnerpfad");
    Label1(0).ToolTipText(L"Neu einlesen?");
    Label1(1).Caption(L"markierte Dateien");
    Label1(1).ToolTipText(L"neu einlesen");
    Label1(3).Caption(L"...");
    Label1(3).ToolTipText(L"Neu einlesen?");
    Label1(4).Tag = L"rückwärts 1x";
    Label1(5).Tag = L"vorwärts 1x";
    // The arrows of the Marlett font; "<" and ">" where it is missing.
    const bool marlett = SchriftVorhanden(L"Marlett");
    for (int i : {4, 5}) {
        Label1(i).Font(marlett ? kit::Schrift{L"Marlett", 14} : kArial12Fett);
        // Marlett draws the digits 3 and 4 as a left and a right arrow. Font and caption hang on
        // the same flag, as another font would show the bare digits.
        Label1(i).Caption(marlett ? (i == 4 ? L"3" : L"4") : (i == 4 ? L"<" : L">"));
        Label1(i).ForeColor(kit::vbGrayText);
        Label1(i).Alignment = kit::vbCenter;
    }
    for (int i : {0, 1, 3, 4, 5})
        Label1(i).Erstellen(fenster, 0, 0, 1000, 300);
    Label1.MouseUp = [this](int i, int, int, int, int) { Label1_MouseUp(i); };
    Label1.MouseMove = [this](int i, int, int, int, int) { Label1_MouseMove(i); };

    Picture5.BorderStyle(kit::vbBSNone);
    Picture5.BackColor(kit::vbWindowBackground);
    Picture5.Erstellen(fenster, 0, 0, 3000, 360);
    // The window is told which control the mouse is over by a name that differs between the panes.
    // These names are plain strings, so a typing error is not caught when compiling.
    Picture5.MouseMove = [this](int, int, int, int) {
        umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"Picture5" : L"Picture5b");
    };
    Picture6.BorderStyle(kit::vbBSNone);
    Picture6.BackColor(Picture5.BackColor());
    Picture6.ToolTipText(L"Ordner mit Datei auswählen... / Adresszeile kopieren mit  re. Maustaste");
    Picture6.Erstellen(Picture5, 30, 30, 300, 300);
    Picture6.MouseUp = [this](int button, int, int, int) { Picture6_MouseUp(button); };

    Eingabefeld.ToolTipText(L"Eingabe + Abschlußtaste / Menü");
    // Change below acts only while Tag is empty. Starting with "0" keeps texts written during the
    // set-up from calling OrdnerInfos.
    Eingabefeld.Tag = L"0";
    Eingabefeld.Erstellen(Picture5, 330, 0, 2000, 360);
    Eingabefeld.Change = [this] {
        if (Eingabefeld.Tag.empty()) {
            // OrdnerInfos takes a reference it may write to, so the empty path needs a variable of
            // its own.
            std::wstring leer;
            OrdnerInfos(leer);
        }
    };
    Eingabefeld.KeyUp = [this](int& taste, int) {
        if (taste != VK_RETURN)
            return;
        // The rich edit may have taken Enter as a line break: the address is the line without it.
        std::wstring text = Eingabefeld.Text();
        if (std::erase_if(text, [](wchar_t z) { return z == L'\r' || z == L'\n'; }) > 0)
            Adresse(text);
        // The temporary string selects the const overload of OrdnerAlles, which works on a copy of
        // it.
        OrdnerAlles(std::wstring());
    };
    Eingabefeld.GotFocus = [this] { umgebung_.AktiveSeite() = Nummer; };

    kit::ImageList& bilder = umgebung_.ImageList1();
    // If the image list lacks the key, the image is still created and gets its tip, just without a
    // picture.
    const auto bild = [&](kit::Image& ziel, const wchar_t* key, const wchar_t* tipp) {
        if (const kit::ListImage b = bilder.ListImages(key))
            ziel.Picture(kit::Bild::Leihen(b.Picture()));
        ziel.ToolTipText(tipp);
        ziel.Erstellen(Picture5, 0, 0, 240, 360);
        BildTransparent(ziel);
    };
    // The upper pictures hide under the mouse and reveal the clickable lower ones.
    bild(PfeilminiB, L"ICONPFEILMINI_", L"Ganze Zeile");
    bild(AdresspfeilB, L"PFEIL_", L"Liste");
    bild(Pfeilmini, L"ICONPFEILMINI-", L"Ganze Zeile");
    bild(Adresspfeil, L"PFEIL-", L"Liste");
    Pfeilmini.MouseMove = [this](int, int, int, int) {
        umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"Pfeilmini" : L"Pfeilmini1b");
        Pfeilmini.Visible(false);
    };
    Adresspfeil.MouseMove = [this](int, int, int, int) {
        umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"Adresspfeil" : L"Adresspfeil1b");
        Adresspfeil.Visible(false);
    };
    // A click on an upper picture (before the mouse moved) acts as on the lower one.
    Pfeilmini.Click = PfeilminiB.Click = [this] { GanzeZeile(); };
    Adresspfeil.MouseUp = AdresspfeilB.MouseUp = [this](int button, int, int, int) { Listenpfeil_MouseUp(button); };

    AdresseAus.Font(kit::Schrift{L"Marlett", 12});
    // In Marlett the letter s is drawn as a question mark.
    AdresseAus.Caption(L"s");
    AdresseAus.ToolTipText(L"Suchen?");
    AdresseAus.BackColor(kit::vbHighlight);
    AdresseAus.Erstellen(Picture5, 0, 0, 240, 360);
    AdresseAus.MouseMove = [this](int, int, int, int) {
        umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"AdresseAus" : L"AdresseAus1b");
        // The highlight colour set above shows behind the sign once the background is opaque; this
        // handler does not switch it back.
        AdresseAus.BackStyle = kit::vbOpaque;
        AdresseAus.Refresh();
    };
    AdresseAus.MouseUp = [this](int, int, int, int) { umgebung_.SuchfensterOeffnen(); };

    Adresszeile.MultiLine = true;
    Adresszeile.ScrollBars = kit::vbVertical;
    Adresszeile.ToolTipText(L"Eingabe + Abschlußtaste / Menü");
    Adresszeile.Visible(false);
    Adresszeile.Erstellen(fenster, 0, 0, 2000, 1200);
    // Copies the large field into the address field without line breaks, so "C:\Te", a break and
    // "xt" arrive as "C:\Text". Comparing first avoids rewriting an equal text and raising that
    // field's Change for nothing.
    Adresszeile.Change = [this] {
        std::wstring text = Adresszeile.Text();
        text.erase(std::remove_if(text.begin(), text.end(), [](wchar_t z) { return z == L'\r' || z == L'\n'; }),
                   text.end());
        if (text != Eingabefeld.Text())
            Eingabefeld.Text(text);
    };
    // Only the left pane's large field gets an Enter handler. It passes OrdnerInfos an empty path
    // and then closes the field; Change has already kept the line break out of the address field.
    if (eins)
        Adresszeile.KeyUp = [this](int& taste, int) {
            if (taste != VK_RETURN)
                return;
            std::wstring leer;
            OrdnerInfos(leer);
            Adresszeile.Visible(false);
        };

    TreeView1.ToolTipText(L"Ordner wählen / Menü: re. Maustaste");
    TreeView1.ImageList(&umgebung_.ImageListTreeView());
    TreeView1.Style(kit::tvwTreelinesPlusMinusPictureText);
    TreeView1.LineStyle(kit::tvwRootLines);
    // With manual editing a click on a folder selects it and does not start renaming its label.
    TreeView1.LabelEdit(kit::tvwManual);
    TreeView1.Erstellen(fenster, 0, 0, 2000, 1000);
    TreeView1.NodeClick = [this](kit::Node knoten) {
        Treeview1_Klick(knoten.Key());
        // The focus is set after the click's work, so the keyboard ends up in the tree even if
        // that work moved it.
        TreeView1.SetFocus();
    };
    TreeView1.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbRightButton)
            Baummenue();
    };
    TreeView1.MouseMove = [this](int, int, int, int) {
        umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"TreeView1" : L"TreeView1b");
    };
    TreeView1.GotFocus = [this] { umgebung_.AktiveSeite() = Nummer; };

    CommandOrdner1.Anlegen(1).ToolTipText(L"Neuen Ordner erstellen...");
    CommandOrdner1(1).Caption(L"+");
    CommandOrdner1.Anlegen(2).ToolTipText(L"mehr Ordner-Knoten sehen");
    CommandOrdner1(2).Caption(L"↕");
    for (int i : {1, 2})
        CommandOrdner1(i).Erstellen(fenster, 0, 0, 300, 300);
    // Focus on any button or field of the pane makes it the active pane.
    const auto aktiv = [this](int) { umgebung_.AktiveSeite() = Nummer; };
    CommandOrdner1.Ereignis(&kit::Control::GotFocus, aktiv);
    CommandOrdner1.MouseUp = [this](int i, int, int, int, int) {
        if (i == 1)
            NeuenOrdnerErstellen();
        else
            BaumStrecken();
    };

    // The list takes its rows from Zeilen by pointer, so the model has to remain this same member
    // object.
    ListView1.Modell(&Zeilen);
    ListView1.FullRowSelect(true);
    ListView1.MultiSelect(true);
    // Marks stay visible when the focus moves on, for instance to the buttons that act on the
    // marked files.
    ListView1.HideSelection(false);
    ListView1.SmallIcons(&bilder);
    ListView1.ColumnHeaderIcons(&umgebung_.ImageList2());
    ListView1.BackColor(kit::SystemFarbe(COLOR_INFOBK));
    ListView1.Erstellen(fenster, 0, 0, 3000, 3000);
    ListView1.ColumnClick = [this](kit::ColumnHeader kopf) { Spaltenklick(kopf.SubItemIndex()); };
    ListView1.MouseUp = [this](int button, int, int, int) { ListView1_MouseUp(button); };
    ListView1.GotFocus = [this] { umgebung_.AktiveSeite() = Nummer; };
    // The Delete key starts the same operation, number 2, as the first command button below.
    ListView1.KeyUp = [this](int& taste, int) {
        if (taste == VK_DELETE)
            umgebung_.MarkierteDateienBearbeiten(2, Nummer);
    };
    File1.Visible(false);

    // The position in this table is also the index passed to Option1_MouseUp and the place in
    // Knoepfe that Anordnen uses, so reordering the entries means changing those as well.
    static const wchar_t* const kSortierung[6][2] = {
        {L"A-Z", L"Dateien nach Namen sortiert ABC...Z"},
        {L"0:0", L"Dateien nach Datum sortiert"},
        {L"KB", L"Dateien nach Größe sortiert / Info  1000 KB = 1 MB"},
        {L".az", L"Dateien nach Endungen sortiert      Format"},
        {L"Typ", L"Dateien nach Formatbezeichnungen sortiert    Text, Bild...."},
        {L"»", L"zuletzt markierte Zeile im Sichtbereich zeigen / Alles markieren"},
    };
    for (int i = 0; i < 6; ++i) {
        kit::OptionButton& knopf = Option1.Anlegen(i);
        knopf.Style = kit::vbButtonGraphical;
        knopf.Caption(kSortierung[i][0]);
        knopf.ToolTipText(kSortierung[i][1]);
        knopf.Erstellen(fenster, 0, 0, 540, 540);
    }
    // The size and the last-marked-line buttons show pictures; their captions stay as the fallback.
    Option1(2).Picture = kit::Bild::Uebernehmen(BildLaden(L"PUNKTGROSS"));
    Option1(5).Picture = kit::Bild::Uebernehmen(BildLaden(L"ICONPFEILUNTEN"));
    Option1(0).Tag = L"0";
    Option1.MouseUp = [this](int i, int button, int, int, int) { Option1_MouseUp(i, button); };
    Option1.Ereignis(&kit::Control::GotFocus, aktiv);
    static const wchar_t* const kBefehle[4] = {L"Löschen", L"i/ö", L"Nennen", L"Dia"};
    for (int i = 0; i < 4; ++i) {
        Command2.Anlegen(i).Caption(kBefehle[i]);
        Command2(i).Erstellen(fenster, 0, 0, 540, 540);
    }
    Command2.Ereignis(&kit::Control::GotFocus, aktiv);
    Command2(0).ToolTipText(L"Markierte Zeilen löschen");
    Command2.MouseUp = [this](int i, int, int, int, int) {
        if (i == 0)
            umgebung_.MarkierteDateienBearbeiten(2, Nummer);
    };

    Eingabefeld1.Anlegen(1).Text(L"*.*");
    Eingabefeld1(1).Erstellen(fenster, 0, 0, 2000, 300);
    // Field 2 and buttons 2 and 3 share their places with the filter field and its two buttons.
    // They start hidden so that only one set is seen at a time.
    Eingabefeld1.Anlegen(2).Visible(false);
    Eingabefeld1(2).Erstellen(fenster, 0, 0, 2000, 300);
    static const wchar_t* const kDateiknoepfe[4] = {L"x", L" Filtern", L"Neue N.", L"x"};
    for (int i = 0; i < 4; ++i) {
        CommandDatei1.Anlegen(i).Caption(kDateiknoepfe[i]);
        CommandDatei1(i).Visible(i < 2);
        CommandDatei1(i).Erstellen(fenster, 0, 0, 500, 300);
    }
    Eingabefeld1.Ereignis(&kit::Control::GotFocus, aktiv);
    CommandDatei1.Ereignis(&kit::Control::GotFocus, aktiv);

    ListView3.HideColumnHeaders(true);
    ListView3.FullRowSelect(true);
    ListView3.SmallIcons(&bilder);
    ListView3.ToolTipText(eins ? L"Eine Zeile auswählen für den ersten Ordner"
                               : L"Eine Zeile auswählen für den zweiten Ordner");
    ListView3.Visible(false);
    // The drop list starts with height 0, and Anordnen gives it a height only while it is visible.
    ListView3.Erstellen(fenster, 0, 0, 3000, 0);
    ListView3.MouseUp = [this](int, int, int, int) { Adressliste_MouseUp(); };
    // The tip shows the second column of the selected row, which need not be the row under the
    // mouse.
    ListView3.MouseMove = [this](int, int, int, int) {
        if (const kit::ListItem zeile = ListView3.SelectedItem())
            ListView3.ToolTipText(zeile.SubItems(1));
    };
    ListView3.GotFocus = [this] { umgebung_.AktiveSeite() = Nummer; };
    // Each tick of 60 ms runs one Rollschritt; the timer rests until the drop list is to roll.
    Timer2.Interval(60);
    Timer2.Enabled(false);
    Timer2.Timer = [this] { Rollschritt(); };
}

// Builds the pane's folder menu and the tree's pop-up menu. Item 0 of the recent folders is a
// hidden placeholder, so the entries run from 1 to anzahl, and with anzahl 0 only the placeholder
// exists.
void Kopiererseite::MenuesAnlegen(int anzahl)
{
    const bool eins = Nummer == 1;
    mnuOrdner1.Caption(eins ? L"&1. Ordner" : L"&2. Ordner");
    mnuOrdner1.Click = [this] { RecentOrdnerLesen(); };
    mnuOrdner1X.Load(0);
    mnuOrdner1X(0).Visible(false);
    for (int i = 1; i <= anzahl; ++i)
        mnuOrdner1X.Load(i);
    mnuOrdner1.Hinzufuegen(mnuOrdner1X);
    // The path comes from the item's Tag, not its caption. It is tested at the click because a
    // drive or folder may have gone since it was remembered; the pane then keeps its folder and
    // only a message appears.
    mnuOrdner1X.Click = [this](int i) {
        const std::wstring pfad = mnuOrdner1X(i).Tag;
        if (OrdnerVorhanden(pfad))
            OrdnerAlles(pfad);
        else
            Dialog().MsgBox(pfad + L"\r\n\r\nNicht bereit/Ordner nicht gefunden", vbInformation | vbMsgBoxSetForeground);
    };
    mnuÖffnenListeOrdner1.Caption(L"Öffnen-Liste...");
    // The section name differs between the panes, so each opens its own list of remembered
    // folders.
    mnuÖffnenListeOrdner1.Click = [this] { Host().OeffnenListeStarten(Sektion(), L"", L""); };
    mnuOrdner1.Hinzufuegen(mnuÖffnenListeOrdner1);
    // The position here is the index that MehrOrdner_Click receives and that the shortcuts below
    // use. A new entry in the middle shifts both, and the loop's 12 has to match the number of
    // entries.
    static const wchar_t* const kMehr[] = {
        L"-",
        L"Dia-Ansicht            Ein/Aus        Doppelklick Datei ",
        L"Ordner erstellen...",
        L"Alles markieren",
        L"Ordnerpfad extern öffnen...",
        L"1.Ordnerpfad > 2.Ordnerpfad",
        L"1.Ordnerpfad < 2.Ordnerpfad",
        L"Neu einlesen",
        L"Ordner Pictures            (Bilder, privat)",
        L"Ordner Documents       (Texte, privat)",
        L"Ordner Documents       (öffentlich) mehr unter Adresszeilen-Liste",
        L"Vergleiche MARKIERTE Dateien im 1.Ordner >  2.Ordner        Datum=Neu?",
    };
    for (int i = 0; i < 12; ++i) {
        mnuMehrOrdner1X.Load(i);
        mnuMehrOrdner1X(i).Caption(kMehr[i]);
    }
    // The panes need different keys for the same command, as both menus belong to one window. F2
    // and F3 are registered by the left pane alone; the right pane's last item merely names F3 in
    // its caption.
    if (eins) {
        mnuMehrOrdner1X(1).Shortcut('D', kit::vbCtrlMask);
        mnuMehrOrdner1X(3).Shortcut('A', kit::vbCtrlMask);
        mnuMehrOrdner1X(5).Shortcut(VK_F2);
        mnuMehrOrdner1X(11).Shortcut(VK_F3);
    } else {
        mnuMehrOrdner1X(1).Shortcut('F', kit::vbCtrlMask);
        mnuMehrOrdner1X(3).Shortcut('B', kit::vbCtrlMask);
        mnuMehrOrdner1X(11).Caption(L"Vergleiche MARKIERTE Dateien im 1.Ordner <  2.Ordner        Datum=Neu?  [F3]");
    }
    mnuOrdner1.Hinzufuegen(mnuMehrOrdner1X);
    mnuMehrOrdner1X.Click = [this](int i) { MehrOrdner_Click(i); };

    mnuOrdnerMenu1.Caption(eins ? L"OrdnerMenu1" : L"OrdnerMenu1b");
    mnuOrdnerMenu1X.Load(0);
    mnuOrdnerMenu1X(0).Visible(false);
    // The pop-up items are loaded without captions; a click passes the item's number to
    // OrdnerMenu_Click.
    for (int i = 1; i <= 11; ++i)
        mnuOrdnerMenu1X.Load(i);
    mnuOrdnerMenu1.Hinzufuegen(mnuOrdnerMenu1X);
    mnuOrdnerMenu1X.Click = [this](int i) { OrdnerMenu_Click(i); };
}

// Moves the pane's controls to the calculated places, then divides the address bar among its
// parts, which the layout does not cover. It can run again after each change of size.
void Kopiererseite::Anordnen(const qx::Seitenlayout& p)
{
    Setzen(Label1(0), p.Pfad);
    Setzen(Picture5, p.Leiste);
    Setzen(TreeView1, p.Baum);
    Setzen(CommandOrdner1(1), p.Neu);
    Setzen(CommandOrdner1(2), p.Strecken);
    Setzen(Label1(3), p.Hinweis);
    Setzen(ListView1, p.Liste);
    // Erstellen adds no columns, so there may be none yet. The first takes the list's width less
    // 1000 for the others: 8900 gives 7900, and 800 gives 0 instead of a negative width.
    if (ListView1.ColumnHeaders.Count() > 0)
        ListView1.ColumnHeaders(1).Width(std::max(0, ListView1.Width() - 1000));
    for (int i = 0; i < 6; ++i)
        Setzen(Option1(i), p.Knoepfe[i]);
    // The command buttons continue the sort buttons' row, so button 0 takes place 6 and button 3
    // place 9.
    for (int i = 0; i < 4; ++i)
        Setzen(Command2(i), p.Knoepfe[6 + i]);
    Setzen(Label1(1), p.Anzahl);
    for (int i : {1, 2})
        Setzen(Eingabefeld1(i), p.Filter);
    Setzen(CommandDatei1(1), p.Filterknopf);
    Setzen(CommandDatei1(0), p.Filteraus);
    Setzen(CommandDatei1(2), p.Filterknopf);
    Setzen(CommandDatei1(3), p.Filteraus);
    Setzen(Label1(4), p.Zurueck);
    Setzen(Label1(5), p.Vor);
    // A closed drop list keeps height 0 but still follows the pane's position and width, so it is
    // in the right place when it opens.
    Setzen(ListView3, {p.Adressliste.Left, p.Adressliste.Top, p.Adressliste.Width, ListView3.Visible() ? p.Adressliste.Height : 0});

    // The parts of the address bar.
    const int leiste = Picture5.Width(), hoehe = Picture5.Height();
    Picture6.Move(30, 30, 300, 300);
    // The field gets what the other parts leave, less 100 in reserve. With a bar of 8900 and three
    // parts of 240 each it is 8900 - 300 - 720 - 100 = 7780.
    const int feld = leiste - Picture6.Width() - Pfeilmini.Width() - Adresspfeil.Width() - AdresseAus.Width() - 100;
    // A very narrow bar would make the width negative, so it stops at 0.
    Eingabefeld.Move(Picture6.Left() + Picture6.Width(), 0, std::max(feld, 0), hoehe);
    // Set against the bar's lower edge; its twin gets the same spot, so hiding one uncovers the
    // other in place.
    Pfeilmini.Move(Eingabefeld.Left() + Eingabefeld.Width(), hoehe - Pfeilmini.Height());
    PfeilminiB.Move(Pfeilmini.Left(), Pfeilmini.Top());
    Adresspfeil.Move(Pfeilmini.Left() + Pfeilmini.Width(), 0);
    AdresspfeilB.Move(Adresspfeil.Left(), 0);
    AdresseAus.Move(leiste - Adresspfeil.Width(), 0, Adresspfeil.Width(), hoehe);
    // This field lies on the window and not in the bar, so the bar's position is added. At five
    // times the field's height it covers controls below the bar while open.
    Adresszeile.Move(Picture5.Left() + Eingabefeld.Left(), Picture5.Top(), Eingabefeld.Width(), 5 * Eingabefeld.Height());
}

// The parts inside the address bar need no entry of their own, as they appear and vanish with
// Picture5. The tree must stay in the first list, because Sichtbar reads the pane's state from it.
void Kopiererseite::Zeigen(bool f)
{
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Picture5, &TreeView1, &ListView1, &CommandOrdner1(1),
                                                                &CommandOrdner1(2), &Eingabefeld1(1),
                                                                &CommandDatei1(0), &CommandDatei1(1)})
        c->Visible(f);
    for (kit::OptionButton& knopf : Option1)
        knopf.Visible(f);
    for (kit::Label& label : Label1)
        label.Visible(f);
    for (kit::CommandButton& knopf : Command2)
        knopf.Visible(f);
    // Hidden even when the pane is shown, so a pane comes back with its filter row and with its
    // drop lists closed.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Eingabefeld1(2), &CommandDatei1(2), &CommandDatei1(3),
                                                                &ListView3, &Adresszeile})
        c->Visible(false);
    // Stops a roll in progress, which would otherwise go on working on the hidden list.
    Timer2.Enabled(false);
}

std::wstring Kopiererseite::GewaehlteDatei() const
{
    // An empty result means that no row is selected, so callers have to test for it before
    // building a path. The text is the row's first column alone, without Seitenordner.
    const kit::ListItem zeile = ListView1.SelectedItem();
    return zeile ? zeile.Text() : std::wstring();
}
