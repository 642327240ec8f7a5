/*
 * Builds the main window in code: the constructor sets timers and the file pattern, Gestalten
 * creates the controls, and MenusGestalten fills the menu tree. The copy, gallery, cut-out and
 * help pages share one rectangle below the toolbar, and the copy page is the one not hidden at the
 * start. A container is created before the controls inside it, because Erstellen takes the parent
 * as its first argument. Positions are in twips and give a start layout in which neighbours are
 * joined by plain sums, so a changed width also moves what follows it. The icon strip is created
 * here but filled by IkonleisteGestalten.
 */
#include "zelqor/form1/form1.h"

#include "common/kit/controls/mauszeiger.h"
#include "common/runtime/programm.h"

namespace zelqor {
namespace {

// Used twice for Picture1, as its tooltip and in its Tag, so the text stays readable from the Tag
// when the tooltip changes.
constexpr wchar_t kKopieTipp[] =
    L"Die Maustaste gedrückt halten und das Programm-Fenster verschieben. Am Fensterrand kann auf die gewünschte "
    L"Größe gezogen werden. Rechte Maustaste = Menü";

}  // namespace

Form1::Form1()
{
    KeyPreview = true;
    // Timer1 is the one timer in this constructor whose Enabled is left untouched; the other three
    // are explicitly switched off and wait until something enables them.
    Timer1.Interval(10);
    TimerSekundentakt.Interval(10);
    TimerSekundentakt.Enabled(false);
    TimerFoto.Interval(60);
    TimerFoto.Enabled(false);
    Timer2.Interval(60);
    Timer2.Enabled(false);
    File1_.Pattern(L"[Mini]*.*");
}

// Works from the outside in: window, bars, pages, then hidden helpers. Properties such as
// Visible(false) are mostly set before Erstellen, so a hidden control need not appear first and
// vanish afterwards. New controls belong after the creation of their container.
void Form1::Gestalten()
{
    Caption(Programm().Produktname);
    // A null module name means the running executable, so the icon comes from its own resources
    // under the number 1.
    Icon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));

    for (const wchar_t* key : {L"GRUEN", L"GRAU", L"ROT", L"PFEIL", L"GELB", L"AUSSCHNITT", L"BEENDEN", L"KOPIE", L"FOTO",
                               L"FOTO_"})
        ImageList1.ListImages.Add(key, key);
    // Stands outside the loop because key and second argument differ in case here, while the loop
    // passes the same string for both.
    ImageList1.ListImages.Add(L"lt", L"LT");
    Toolbar1.Align(kit::vbAlignTop);
    Toolbar1.TextAlignment(kit::tbrTextAlignRight);
    Toolbar1.Style(kit::tbrFlat);
    Toolbar1.Erstellen(*this, 0, 0, 8000, 400);
    StatusBar1_.Align(kit::vbAlignBottom);
    StatusBar1_.Erstellen(*this, 0, 5000, 8000, 330);
    // One table entry yields a toolbar button and a status bar panel with the same key, so both
    // can be addressed by that key. A null caption or panel text becomes an empty string; the tips
    // are passed on unchanged.
    for (const auto& eintrag : Leistenschluesselliste()) {
        kit::Button& knopf = Toolbar1.Buttons.Add(0, eintrag.key, eintrag.knopfCaption ? eintrag.knopfCaption : L"");
        knopf.ToolTipText = eintrag.knopfTipp;
        kit::Panel& panel = StatusBar1_.Panels.Add(0, eintrag.key, eintrag.panelText ? eintrag.panelText : L"");
        panel.ToolTipText(eintrag.panelTipp);
        panel.AutoSize(kit::sbrContents);
    }

    // Copy page.
    Picture1.BorderStyle(kit::vbBSNone);
    Picture1.MousePointer(kit::vbSizeAll);
    Picture1.AutoRedraw(true);
    Picture1.Tag = kKopieTipp;
    Picture1.ToolTipText(kKopieTipp);
    Picture1.Erstellen(*this, 0, 400, 8000, 4000);
    // The hatched shape has the same size as Picture1 and therefore covers the whole copy page.
    Shape2.BorderColor(RGB(128, 255, 128));
    Shape2.FillColor(RGB(128, 255, 128));
    Shape2.FillStyle(kit::vbDownwardDiagonal);
    Shape2.Erstellen(Picture1, 0, 0, 8000, 4000);
    // Label1b gets the same rectangle and alignment as Label1_ and is handed to it below as its
    // shadow. Keep both rectangles equal when one of them changes.
    Label1b.Alignment = kit::vbCenter;
    Label1b.ForeColor(RGB(0x40, 0x40, 0x40));
    Label1b.Erstellen(Picture1, 0, 1500, 4000, 700);
    Label1_.Tag = L"Kopie";
    Label1_.Alignment = kit::vbCenter;
    Label1_.ForeColor(RGB(0, 192, 0));
    Label1_.Font(kit::Schrift{.Size = 24, .Bold = true});
    Label1_.ToolTipText(L"Streifen-Markierung ausblenden. [Alt] = Menü");
    Label1_.Schatten(&Label1b);
    Label1_.Erstellen(Picture1, 0, 1500, 4000, 700);
    Label1_.Caption(L" Kopie ");

    // Gallery page.
    Picture2.BorderStyle(kit::vbBSNone);
    Picture2.Visible(false);
    Picture2.Erstellen(*this, 0, 400, 8000, 4000);
    Galerie.Erstellen(Picture2, 0, 0, 8000, 4000);
    Vorschau.Stretch(true);
    Vorschau.Visible(false);
    // Vorschau and Shape3 start hidden and without any size, so code that shows them has to give
    // them a rectangle as well.
    Vorschau.Erstellen(Picture2, 0, 0, 0, 0);
    Shape3.BorderWidth(5);
    Shape3.BorderColor(RGB(0, 0, 255));
    Shape3.Visible(false);
    Shape3.Erstellen(Picture2, 0, 0, 0, 0);
    Text2.MultiLine = true;
    Text2.Caption(L"Bild markieren");
    Text2.Erstellen(Picture2, 0, 3000, 8000, 330);
    const auto knoepfe = Galerieknoepfe();
    // The position in the table is also the control index and decides the place: button 3 starts
    // at 3 * 500 = 1500 and ends at 2000. The row begins at 3330, directly under Text2 (3000 +
    // 330). Reordering the table therefore changes the index a click reports.
    for (int i = 0; i < static_cast<int>(knoepfe.size()); ++i) {
        kit::CommandButton& knopf = GallerieMenu.Anlegen(i);
        knopf.Caption(knoepfe[i].caption);
        knopf.ToolTipText(knoepfe[i].tipp);
        knopf.Tag = knoepfe[i].tipp;
        knopf.Erstellen(Picture2, i * 500, 3330, 500, 330);
    }

    // Page labels of both pages.
    for (const auto& beschriftung : Seitenbeschriftungen()) {
        // The index comes from the table entry and not from a loop counter, so it must be unique
        // in the table. The labels of a page start on the same spot and overlap until they are
        // moved apart.
        kit::Label& label = Label4.Anlegen(beschriftung.index);
        label.ForeColor(RGB(0, 0, 128));
        // In the Wingdings 2 font the character % appears as a symbol and not as a percent sign.
        if (beschriftung.caption == std::wstring(L"%"))
            label.Font(kit::Schrift{.Name = L"Wingdings 2", .Size = 12});
        label.ToolTipText(beschriftung.tipp);
        label.Erstellen(beschriftung.seite == 1 ? Picture1 : Picture2, 0, 3700, 2000, 300);
        label.Caption(beschriftung.caption);
    }

    // Cut-out page: the picture, the crop box and rectangle, the side bar of 18 tools.
    Picture4.BorderStyle(kit::vbBSNone);
    Picture4.Visible(false);
    Picture4.Erstellen(*this, 0, 400, 8000, 4000);
    Picture3.BorderStyle(kit::vbBSNone);
    Picture3.Visible(false);
    // The 100 x 100 size is a start value; Iconerstellen later sizes Picture3 and Shape1 from the
    // chosen icon size.
    Picture3.Erstellen(Picture4, 0, 0, 100, 100);
    Shape1.BorderStyle(kit::vbBSDot);
    Shape1.FillStyle(kit::vbFSTransparent);
    Shape1.Visible(false);
    Shape1.Erstellen(Picture4, 0, 0, 0, 0);
    Picture5.BorderStyle(kit::vbBSNone);
    Picture5.Visible(false);
    Picture5.Erstellen(*this, 0, 4400, 8000, 330);
    // The tools lie side by side: the last one starts at 17 * 440 = 7480 and ends at 7920, just
    // inside the bar's 8000. A further button of this width would end at 8360 and stick out.
    for (int i = 0; i < 18; ++i)
        Command3.Anlegen(i).Erstellen(Picture5, i * 440, 0, 440, 330);

    // Help page.
    RichTextBox1.MultiLine = true;
    RichTextBox1.ScrollBars = kit::vbVertical;
    RichTextBox1.Visible(false);
    RichTextBox1.Erstellen(*this, 0, 400, 8000, 4000);

    // Icon panel and colour bar (hidden until their tools show them).
    Picture7.Visible(false);
    // The panel starts at 4000 while the pages reach down to 4400, so it overlaps them;
    // IkonleisteZeigen raises it to the front for that reason. Its columns follow without gaps,
    // for example Picture6 from 300 to 960 and the combo boxes from 960 to 2460.
    Picture7.Erstellen(*this, 0, 4000, 8000, 660);
    Command4.Caption(L"<");
    Command4.Erstellen(Picture7, 0, 0, 300, 300);
    Label2.Caption(L"T");
    Label2.Erstellen(Picture7, 0, 300, 300, 360);
    Picture6.Erstellen(Picture7, 300, 0, 660, 660);
    for (int i = 0; i < 2; ++i) {
        // Set before Erstellen because Windows fixes the kind of a combo box when its window is
        // created. Index 0 takes the icon sizes, index 1 the colour depths.
        ComboGF.Anlegen(i).Style = kit::vbComboDropdownList;
        ComboGF(i).Erstellen(Picture7, 960, i * 330, 1500, 330);
    }
    Picture8.Erstellen(Picture7, 2460, 0, 3000, 660);
    for (int i = 0; i < 3; ++i)
        PictureSW.Anlegen(i).Erstellen(Picture7, 5460, i * 220, 300, 220);
    Command5.Erstellen(Picture7, 5760, 0, 600, 660);
    Command7.Erstellen(Picture7, 6360, 0, 600, 660);
    Command6.Caption(L"?");
    Command6.Visible(false);
    Command6.Erstellen(Picture7, 6960, 0, 300, 300);
    Image3.Erstellen(Picture8, 60, 60, 480, 480);
    // Has to follow the lines above: it fills the combo boxes and colours the PictureSW elements
    // that were just added to their arrays.
    IkonleisteGestalten();
    Frame1.BorderStyle(0);
    Frame1.Visible(false);
    Frame1.Erstellen(*this, 0, 0, 6000, 330);
    Command10.Erstellen(Frame1, 0, 0, 330, 330);
    // The five fields end at 330 + 5 * 900 = 4830, which is exactly where Command8 starts.
    for (int i = 0; i < 5; ++i)
        Text1Farbe.Anlegen(i).Erstellen(Frame1, 330 + i * 900, 0, 900, 330);
    Command8.Erstellen(Frame1, 4830, 0, 330, 330);

    // Hidden helpers.
    ProgressBar1_.Visible(false);
    ProgressBar1_.Erstellen(*this, 0, 400, 8000, 200);
    Picture1x_.Visible(false);
    Picture1x_.Erstellen(*this, 0, 0, 480, 480);
    Image1x_.Erstellen(Picture1x_, 0, 0, 480, 480);
    PictureVorlage.Visible(false);
    PictureVorlage.Erstellen(*this, 0, 0, 480, 480);
    Image2.Visible(false);
    Image2.Erstellen(PictureVorlage, 0, 0, 0, 0);
    // File1 only reads folders and is never shown: without a window, a reading does not
    // fill a list box with every name.
    File1_.Visible(false);
    Eingabefeld_.Visible(false);
    Eingabefeld_.Erstellen(*this, 0, 0, 1000, 300);
    Command2.Caption(L"Snapshot erstellen");
    Command2.Visible(false);
    Command2.Erstellen(*this, 0, 0, 1000, 300);

    AusschnittGestalten();
    MenusGestalten();
}

// Entries appear in the order of the calls, with mnuBearbeiten as the root. Key names inside the
// captions are plain text; a key is registered where Shortcut is called.
void Form1::MenusGestalten()
{
    auto eintrag = [](kit::Menu& in, kit::Menu& menu, const wchar_t* caption) {
        menu.Caption(caption);
        in.Hinzufuegen(menu);
    };
    // Gives the captions the indices 0, 1, 2 and so on, then hangs the whole array into the menu.
    // Load comes first so that the element exists when its caption is set. Inserting a caption in
    // the middle shifts the indices behind it, and with them what a click handler receives.
    auto feld = [](kit::Menu& in, kit::MenuArray& array, std::initializer_list<const wchar_t*> captions) {
        int i = 0;
        for (const wchar_t* caption : captions) {
            array.Load(i);
            array(i++).Caption(caption);
        }
        in.Hinzufuegen(array);
    };
    kit::Menu& m = mnuBearbeiten;
    m.Caption(L"&Bearbeiten");
    eintrag(m, mnuUmschalten, L"Umschalten Kopie > Bilder > Ausschneiden              [Strg]   < >");
    eintrag(m, mnuLetzeBildereinlesen, L"Die letzten 50 Bilder in Galerie einlesen");
    eintrag(m, mnuProgrammDatei, L"Öffnen mit    Standardprogramm");
    mnuProgrammDatei.Shortcut(VK_F2);
    eintrag(m, mnuÖffnenMit, L"Öffnen mit...    Programmauswahl");
    eintrag(m, mnuAlternativprogramm, L"Alternatives Bildprogramm öffnen...    ");
    eintrag(m, mnuÖffnenMitProgramm, L" - Einstellung: Alternatives Bildprogramm...");
    eintrag(m, mnuDiaOrdner2, L"Dia-Ordner...");
    eintrag(m, mnuGrößenkopierenX, L"Kopieren");
    feld(mnuGrößenkopierenX, mnuKopieren,
         {L"Kopieren                                         F1", L"Kopieren 1/4 kleiner", L"Kopieren 1/8 kleiner"});
    // The registered key is Ctrl+C, although the caption names F1.
    mnuKopieren(0).Shortcut('C', kit::vbCtrlMask);
    mnuKopieren(1).Shortcut(VK_F4);
    mnuKopieren(2).Shortcut(VK_F8);
    eintrag(mnuGrößenkopierenX, mniKopieInfo, L"Kopieren Datei-Name + Info ");
    mniKopieInfo.Shortcut(VK_F3);
    eintrag(mnuGrößenkopierenX, mnuKopierenKleiner, L"Kopieren in Größe");
    feld(mnuKopierenKleiner, mnuKopierenKleinerX, {L"-"});
    eintrag(mnuGrößenkopierenX, mnuFotoFenster, L"Fotografieren, aktives Fenster       Strg+1");
    feld(mnuGrößenkopierenX, mnuHintergrundbild,
         {L"Bildschirm mit diesem Hintergrundbild...", L"Bildschirm ohne Hintergrundbild..."});
    eintrag(mnuGrößenkopierenX, mnuAbbrechen2, L"[Abbrechen]");
    eintrag(m, mnuKopieimSekundentakt, L"Kopien im Sekundentakt...           Pause   Leertaste  F7   ");
    eintrag(m, mnuKopieverzögert, L"Kopie verzögert (7 Sek. unsichtbar für Bildaufbau)");
    // Matches the 7 seconds named in the caption; change both together.
    mnuKopieverzögert.Tag = L"7";
    eintrag(m, mnuEinfügen, L"Einfügen");
    mnuEinfügen.Shortcut('V', kit::vbCtrlMask);
    eintrag(m, mnuZoom, L"Zoom                                                            - +");
    feld(mnuZoom, mnuZoomX, {L"-"});
    feld(m, mnuBildimRahmen,
         {L"Bild an Fenster-Rahmen anpassen", L"Ausschnitt an Fenster-Rahmen anpassen", L"Bildschirm-Foto Vollbild"});
    eintrag(m, mnuKopieAusschnitt, L"Ausschneiden...                                           F5");
    eintrag(m, mnuZoomAusschnitt, L"- Zoom Ausschnitt (Lupe)");
    eintrag(m, mnuBildergalerie, L"Bilder-Galerie");
    eintrag(m, mnuBildergalerielöschen, L"Bilder-Galerie leeren...");
    eintrag(m, mnuBilderlöschen, L"Bilder markieren... + löschen...");
    mnuBilderlöschen.Shortcut(VK_DELETE);
    eintrag(m, mnuBilderVerschieben, L"Bilder markieren... + verschieben in Ordner...");
    eintrag(m, mnuCacheMenu, L"Cache");
    eintrag(mnuCacheMenu, mnuSpeichernalsAlbum, L"Album  (HTML-Seite, schneller)   ");
    // Eight entries with the indices 0 to 7: "Dia..." is 5, and the import with folder choice is
    // 7.
    feld(mnuCacheMenu, mnuCache,
         {L"Bilder-Galerie einlesen (Alle)    *.bmp", L"Bilder-Galerie einlesen (letzten 500 Bilder)",
          L"Cache löschen...", L"Bilder-Galerie  löschen...", L"Ordner...", L"Dia...", L"Dia-Ordner...",
          L"Bilder-Galerie einlesen (Ordner wählen...) *.bmp;*.jpg"});
    eintrag(mnuCacheMenu, mnuCacheVerschieben, L"Cache verschieben/kopieren...");
    eintrag(mnuCacheMenu, mnuPapierkorb, L"Papierkorb");
    eintrag(m, mnuMenüobenunten, L"Menü-Leiste oben / unten / ohne   ");
    feld(mnuMenüobenunten, mnuMenüobenuntenX, {L"Oben", L"Unten", L"Ohne       (Standard)"});
    eintrag(m, mnuZwischenablage, L"&Zwischenablage...");
    eintrag(m, mnuFensterPosition, L"Fensterposition speichern");
    eintrag(m, mnuFensterPositiongespeicherte, L"Gehe zu Fensterposition");
    eintrag(m, mnuFensterPositionEinschalten, L"Fensterposition einschalten");
    eintrag(m, mnuSymbol, L"Symbol + Einstellungen + ?");
    eintrag(mnuSymbol, mnuSchaltertöne, L"Schaltertöne");
    eintrag(mnuSymbol, mnuStartmenü, L"Eintrag in Start > Programme...");
    eintrag(mnuSymbol, mnuDesktop, L"Symbol auf dem Desktop (Bildschirm)");
    eintrag(mnuSymbol, mnuAutostart, L"Symbol in Autostart (startet mit Computer)");
    eintrag(mnuSymbol, mnuHilfe, L"Hilfe");
    eintrag(mnuSymbol, mnuInfo, L"&Info");
    feld(mnuSymbol, mnuHomepageX,
         {L"Webseite                    Neue Versionen", L"zelqor_entpacken_.zip",
          L"Ordnerpfad\\Eigene Dateien...    extern öffnen"});
    eintrag(m, mnuFrage, L"?");
    mnuFrage.Visible(false);
    eintrag(m, mnuAbbrechen, L"[ &Abbrechen ]");
    eintrag(m, mnuBeenden, L"Beenden");
    // Not attached to mnuBearbeiten: IkonleisteGestalten has already added its entries, and
    // Command6 opens it as a popup.
    mnuIconMenu.Caption(L"IconMenu");
}

}  // namespace zelqor
