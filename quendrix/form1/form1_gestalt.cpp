/*
 * Builds the main window: the constructor sets start values and timers, and Gestalten creates the
 * controls from top to bottom. Each control gets its parent, position and size through Erstellen,
 * with coordinates counted from the parent's corner. Creation order matters, because overlapping
 * controls are stacked by it and some steps need pictures loaded earlier. Many controls start
 * hidden or with size 0, and the layout places them later. Several captions and Tags set here are
 * read by the filter and error handling, so they are more than decoration.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/controls/bild.h"
#include "common/util/bildtransparent.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"

namespace quendrix {
namespace {

kit::Bild Ressourcenbild(const wchar_t* name) { return kit::Bild::Uebernehmen(BildLaden(name)); }

// A picture button pair: the normal picture and its hover twin at the same place.
void Bildknopf(kit::Container& in, kit::Image& bild, const wchar_t* name, kit::Image& zwilling, const wchar_t* zwillingsname,
               int left, int top, const std::wstring& tipp)
{
    // The picture is set before the control is created with size 0, 0, so that the size can come
    // from the picture.
    bild.Picture(Ressourcenbild(name));
    BildTransparent(bild);
    bild.Erstellen(in, left, top, 0, 0);
    zwilling.Picture(Ressourcenbild(zwillingsname));
    BildTransparent(zwilling);
    zwilling.Visible(false);
    // Only the twin gets the tip: it is the one shown while the pointer is over the button.
    zwilling.ToolTipText(tipp);
    zwilling.Erstellen(in, left, top, 0, 0);
}

// A label with its grey shadow twin drawn behind it.
void Beschriftung(kit::Container& in, kit::Label& label, kit::Label& schatten, const std::wstring& text, int left, int top,
                  int width, int height)
{
    schatten.ForeColor(kit::vbGrayText);
    // Created before the label so that it lies behind it, 30 units to the left and 30 down: a
    // label at 1100, 180 has its shadow at 1070, 210.
    schatten.Erstellen(in, left - 30, top + 30, width, height);
    // The text is set on the label alone, after the two are linked; the shadow gets none here.
    label.Schatten(&schatten);
    label.Erstellen(in, left, top, width, height);
    label.Caption(text);
}

}  // namespace

Form1::Form1()
{
    // Initialisation before loading.
    Labeltext2.Caption(L"");
    Labeltext2b.Caption(L"");
    Labeltext3.Caption(L"");
    Labeltext3b.Caption(L"");
    // Matches the start texts of the filter boxes and is the pattern for which Listsuche skips its
    // ranking.
    File1_.Pattern(L"*.*");
    // Unlike the other four timers, this one is not switched off here.
    Timer1.Interval(60);
    TimerStarten.Interval(60);
    TimerStarten.Enabled(false);
    Timer3.Interval(120);
    Timer3.Enabled(false);
    KeyPreview = true;
    Timer2Rezise.Interval(60);
    Timer2Rezise.Enabled(false);
    // Acts as a short delay: Text1Geaendert switches the timer on, and the filter runs about 60
    // milliseconds later.
    TimerFilter.Interval(60);
    TimerFilter.Enabled(false);
}

void Form1::Gestalten()
{
    Caption(Programm().Produktname);
    Icon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    // Must come before the status bar is built, which takes over this cursor.
    MouseIcon(LoadCursorW(GetModuleHandleW(nullptr), L"ZEIGER"));

    Toolbar1.Align(kit::vbAlignTop);
    Toolbar1.Erstellen(*this, 0, 0, 12000, 600);
    Toolbar2.Align(kit::vbAlignTop);
    Toolbar2.Erstellen(*this, 0, 600, 12000, 480);

    // Address bar.
    Picture3.BorderStyle(kit::vbBSNone);
    // The bars are stacked without gaps: 600 for Toolbar1 and 480 for Toolbar2 put this one at
    // 1080, and its height of 360 puts Picture1 at 1440.
    Picture3.Erstellen(*this, 0, 1080, 12000, 360);
    LabelZ.Erstellen(Picture3, 30, 30, 120, 330);
    LabelZ.Caption(L"+");
    Picture2.BorderStyle(kit::vbBSNone);
    Picture2.BackColor(kit::vbWindowBackground);
    Picture2.Erstellen(Picture3, 240, 0, 11500, 360);
    // Picture4 shows a drive until the address line's first change shows the address's
    // kind (form1_adresse).
    Picture4.BorderStyle(kit::vbBSNone);
    Picture4.BackColor(kit::vbWindowBackground);
    Picture4.AutoRedraw(true);
    Picture4.ToolTipText(L"Liste / Laufwerke");
    Picture4.Erstellen(Picture2, 70, 10, 240, 240);
    Eingabefeld_.BorderStyle(kit::vbBSNone);
    Eingabefeld_.ToolTipText(L"Eingabe + Abschlußtaste / Menü");
    // Lies in Picture2 and leaves the first 340 units to the small drive picture.
    Eingabefeld_.Erstellen(Picture2, 340, 0, 10000, 360);
    Bildknopf(Picture2, Pfeilmini, L"PFEILMINI-", PfeilminiB, L"PFEILMINI_", 10500, 60, L"Liste");
    Bildknopf(Picture2, Adresspfeil, L"ADRESSPFEIL-", AdresspfeilB, L"ADRESSPFEIL_", 10900, -70, L"Liste");
    Adresszeile.MultiLine = true;
    Adresszeile.Visible(false);
    // A child of the window and not of the address bar, so it can reach down over the content:
    // 1100 plus 1080 ends at 2180, well below 1440.
    Adresszeile.Erstellen(*this, 240, 1100, 10000, 1080);

    // Content area; the design picture lies behind everything in it.
    Picture1.BorderStyle(kit::vbBSNone);
    Picture1.Erstellen(*this, 0, 1440, 12000, 9000);
    Image1_.Stretch(true);
    Image1_.Erstellen(Picture1, 0, 0, 12000, 9000);
    Bildknopf(Picture1, Ordner1, L"ROSAORDNER-", Ordner1b, L"ROSAORDNER_", 240, 180,
              L"Ordner wählen / Ordner oder Datei wählen");
    Beschriftung(Picture1, Label1_, Label1b, L"", 1100, 180, 9000, 700);
    Label1_.Font(kit::Schrift{.Size = 14, .Bold = true});
    // Listsuche recolours this heading for the PC filter and takes the normal colour back from its
    // Tag, which is not set here.
    Label1_.ForeColor(RGB(0x40, 0x40, 0x80));
    Label1_.ToolTipText(L"Neu einlesen / Liste");
    Beschriftung(Picture1, Label11, Label11b, L"D e t a i l s", 10000, 700, 1300, 240);
    Label11.AutoSize = true;
    Label11.ToolTipText(L"Liste / Detail-Liste");
    Label11b.AutoSize = true;
    Text2.MultiLine = true;
    Text2.Visible(false);
    Text2.Caption(L"Überschrift\r\n");
    Text2.ToolTipText(L"Überschrift (Textfenster wieder ausblenden mit [Esc]) / Menü");
    // Shares its place with Labeltext2: the label shows the heading and this box edits it. Both
    // start with height 0.
    Text2.Erstellen(Picture1, 240, 1100, 11000, 0);
    Labeltext2b.ForeColor(kit::vbGrayText);
    // This shadow is offset the other way from those of Beschriftung, 15 to the right and 15 up,
    // and is again created before its label.
    Labeltext2b.Erstellen(Picture1, 255, 1085, 11000, 0);
    Labeltext2.Schatten(&Labeltext2b);
    Labeltext2.ToolTipText(L"Überschrift bearbeiten");
    Labeltext2.Erstellen(Picture1, 240, 1100, 11000, 0);
    File1_.ToolTipText(L"Dateien im Ordner");
    File1_.MultiSelect = kit::vbMultiSelectExtended;
    // Ends at 1130 + 5000 = 6130, exactly where Linie begins.
    File1_.Erstellen(Picture1, 240, 1130, 11000, 5000);
    Linie.Shape(kit::vbShapeRectangle);
    Linie.BackStyle(1);
    Linie.BackColor(0x00C0C000);
    Linie.BorderStyle(kit::vbBSTransparent);
    Linie.Erstellen(Picture1, 240, 6130, 11000, 50);

    // Filter row.
    Text1_.Caption(L"*");
    Text1_.ForeColor(0x0000C000);
    Text1_.ToolTipText(L"Filter für Dateinamen / Menü");
    Text1_.Erstellen(Picture1, 240, 6300, 5500, 330);
    // Only a spacer between the two boxes.
    Shape1.BorderStyle(kit::vbBSTransparent);
    // Fills the gap exactly: Text1_ ends at 240 + 5500 = 5740, and 120 further Text1b_ starts at
    // 5860.
    Shape1.Erstellen(Picture1, 5740, 6500, 120, 130);
    Text1b_.Caption(L"*.*");
    Text1b_.ToolTipText(L"Filter für Datei-Endungen (Formate) / Menü");
    Text1b_.Erstellen(Picture1, 5860, 6300, 3600, 330);
    Bildknopf(Picture1, Picture5, L"PFEILRECHTS-", Picture5b, L"PFEILRECHTS_", 9460, 6300, L"Filtern");
    LabelPCFilter.Caption(L" PC-Filter ");
    LabelPCFilter.AutoSize = true;
    // Hidden at the start, unlike the arrow button beside it.
    LabelPCFilter.Visible(false);
    LabelPCFilter.Erstellen(Picture1, 9800, 6400, 0, 0);
    Beschriftung(Picture1, Label2, Label2b, L"", 10400, 6400, 300, 330);
    Label2.ForeColor(kit::SystemFarbe(COLOR_3DDKSHADOW));
    Label2.ToolTipText(L"Tipp: Mehrfach-Auswahl mit gedrückter Taste [Strg]");
    // The "on" picture from the start, so the layout knows its size; the sound player
    // sets the picture for the option and its Tag.
    PictureTon_.Picture(Ressourcenbild(L"TON-"));
    BildTransparent(PictureTon_);
    PictureTon_.Erstellen(Picture1, 11000, 6400, 0, 0);
    // The captions of Label3 and Label7 are also working data: a left click copies them into the
    // filter box as an example, so changing the text changes the filter that is inserted.
    const struct {
        kit::Label& label;
        const wchar_t* text;
        const wchar_t* tipp;
    } sterne[] = {
        {Label3, L"*Filt*er*", L"Ein Stern steht für beliebige Zeichen / Neu"},
        {Label8, L"*", L"Für beliebige Zeichen einen Stern setzen  /  Ohne"},
        {Label7, L"*.htm;*.pdf", L"Mehrere Datei.Endungen mit Semikolon trennen ; / Neu +"},
        {Label9, L"*", L"Für beliebige Zeichen einen Stern setzen. / Ohne"},
    };
    for (const auto& stern : sterne) {
        stern.label.AutoSize = true;
        stern.label.ForeColor(kit::SystemFarbe(COLOR_INFOBK));
        stern.label.ToolTipText(stern.tipp);
        // All four labels are created at the same point; the layout has to spread them along the
        // row.
        stern.label.Erstellen(Picture1, 240, 6630, 0, 0);
        stern.label.Caption(stern.text);
    }
    kit::Schrift marlett;
    marlett.Name = L"Marlett";
    marlett.Size = 10;
    // Index 0 belongs to Text1_ and index 1 to Text1b_; the change and click handlers count on
    // this order.
    for (int i = 0; i < 2; ++i) {
        kit::Label& pfeil = Label12.Anlegen(i);
        pfeil.Font(marlett);
        pfeil.AutoSize = true;
        pfeil.ToolTipText(L"Filter-Liste");
        pfeil.Erstellen(Picture1, 5500 + i * 3600, 6630, 0, 0);
        // In Marlett the character "6" is drawn as an arrow pointing down.
        pfeil.Caption(L"6");
        kit::ListBox& liste = List3.Anlegen(i);
        liste.Visible(false);
        liste.ToolTipText(L"Filter-Liste");
        // Has to name the item added below, closed by "@", because Text1Geaendert looks here for
        // known texts. Without it "*.*", with its three characters, would be added to the second
        // list again.
        liste.Tag = i == 0 ? L"*@" : L"*.*@";
        liste.AddItem(i == 0 ? L"*" : L"*.*");
        // Each list starts at the left edge of its box: 240 for the first and 240 + 5620 = 5860
        // for the second.
        liste.Erstellen(Picture1, 240 + i * 5620, 6630, 3000, 1500);
    }

    // Footnote and save row.
    Text3.MultiLine = true;
    Text3.Visible(false);
    Text3.Caption(L"Ende\r\n");
    Text3.ToolTipText(L"Text, Fußnote (Textfenster wieder ausblenden mit [Esc]) / Menü");
    // Works like the heading above: box and label share one place, and the box stays hidden until
    // the footnote is edited.
    Text3.Erstellen(Picture1, 240, 7000, 11000, 0);
    Labeltext3b.ForeColor(kit::vbGrayText);
    Labeltext3b.Erstellen(Picture1, 255, 6985, 11000, 0);
    Labeltext3.Schatten(&Labeltext3b);
    Labeltext3.ToolTipText(L"Fußnote bearbeiten");
    Labeltext3.Erstellen(Picture1, 240, 7000, 11000, 0);
    Check1.Value(kit::vbChecked);
    Check1.Erstellen(Picture1, 240, 7100, 240, 240);
    Label4.AutoSize = true;
    Label4.Erstellen(Picture1, 480, 7100, 0, 0);
    // The words for Check1 stand in this separate label, as the check box itself is only 240 wide.
    Label4.Caption(L"  Im selben Fenster öffnen");
    Bildknopf(Picture1, Speichern, L"WINSPEICHERN-", SpeichernB, L"WINSPEICHERN_", 240, 7600, L"Markierte Datei öffnen?");
    Bildknopf(Picture1, Aus, L"WINENDE-", AusB, L"WINENDE_", 10500, 7600, L"Beenden");
    Gespeichert_.Tag = L"...gespeichert";
    Gespeichert_.Font(kit::Schrift{.Size = 10, .Bold = true});
    // Filteranzahl later reads this caption back and replaces what stands before its first colon.
    Beschriftung(Picture1, Gespeichert_, GespeichertB, L"0......gespeichert", 1000, 7800, 9000, 300);
    Label5.AutoSize = true;
    Label5.ToolTipText(L"Liste als  HTML-Datei im Ordner speichern?");
    Label5.Erstellen(Picture1, 240, 8500, 0, 0);
    Label5.Caption(L"     Speichern  Quendrix  ");
    Label6.AutoSize = true;
    Label6.ToolTipText(L"vorhandene Quendrix öffnen?");
    Label6.Erstellen(Picture1, 2400, 8500, 0, 0);
    Label6.Caption(L"> Liste im Browser öffnen...");

    // Rename frame.
    Frame1.BorderStyle(kit::vbBSNone);
    Frame1.Visible(false);
    // The four controls inside fill the frame without gaps: 8000 + 900 + 1100 + 1000 = 11000.
    Frame1.Erstellen(Picture1, 240, 7000, 11000, 330);
    Text4.ToolTipText(L"Dateinamen ändern / Menü");
    Text4.Erstellen(Frame1, 0, 0, 8000, 330);
    Text4b.ToolTipText(L"Dateinamen-Endung ändern / Menü");
    Text4b.Erstellen(Frame1, 8000, 0, 900, 330);
    Command1.Caption(L"&Ändern");
    Command1.Erstellen(Frame1, 8900, 0, 1100, 330);
    Command2.Caption(L"&Abbrechen");
    Command2.Erstellen(Frame1, 10000, 0, 1000, 330);
    undo.Picture(Ressourcenbild(L"UNDO"));
    undo.Ausgeschnitten(true);
    undo.Visible(false);
    undo.ToolTipText(L"Rückgängig machen");
    undo.Erstellen(Picture1, 240, 6700, 0, 0);
    // The Tag keeps the basic wording, from which the caption is first filled.
    Label10.Tag = L" Umbenennen im Ordner";
    Label10.AutoSize = true;
    Label10.Visible(false);
    Label10.ToolTipText(L"Externe Datei-Verwaltung öffnen");
    Label10.Erstellen(Picture1, 600, 6700, 0, 0);
    Label10.Caption(Label10.Tag);
    Text4c.MultiLine = true;
    Text4c.Visible(false);
    Text4c.Tag = L"Dateinamen ändern / Menü";
    Text4c.Erstellen(Picture1, 240, 7000, 8000, 1000);

    // Explorer view. Tree and detail list share the kind and folder pictures.
    ImageList2.MaskColor(Schluesselfarbe);
    // Key and resource name are the same, so a picture is looked up by its resource name.
    ImageList2.ListImages.Add(L"ORDNER", L"ORDNER");
    for (const wchar_t* name :
         {L"ICONARBEITSPLATZ", L"ICONBILD", L"ICONCD", L"ICONCDMUSIK", L"ICONDATEI", L"ICONDISKETTE", L"ICONDOC",
          L"ICONEXTERN", L"ICONFESTPLATTE", L"ICONFRAGE", L"ICONGELB", L"ICONGRUEN", L"ICONKOPIEREN", L"ICONLEDGRUEN",
          L"ICONLEDROT", L"ICONLUPEMINUS", L"ICONLUPEPLUS", L"ICONNETZWERK", L"ICONORDNER-", L"ICONORDNER_",
          L"ICONORDNERSPEZIAL", L"ICONPAPIERKORB", L"ICONPAPIERKORBVOLL", L"ICONPFEILLINKS", L"ICONPFEILOBEN",
          L"ICONPFEILRECHTS", L"ICONPFEILUNTEN", L"ICONPROGRAMM", L"ICONRAMDISK", L"ICONROT", L"ICONSUCHE",
          L"ICONTABELLE", L"ICONTEXT", L"ICONTON", L"ICONUEBERORDNER", L"ICONUNTERORDNER"})
        ImageList2.ListImages.Add(name, name);
    // These four arrows are held in both lists, here without the other pictures.
    for (const wchar_t* name : {L"ICONPFEILUNTEN", L"ICONPFEILOBEN", L"ICONPFEILRECHTS", L"ICONPFEILLINKS"})
        ImageList3.ListImages.Add(name, name);
    // Possible only now that ImageList2 is filled, because the picture is fetched by its key.
    AdressbildZeigen(ImageList2.ListImages(L"ICONFESTPLATTE"));
    TreeView1_.Visible(false);
    // The explorer parts share the area of File1_: the tree ends at 3840, the divider takes 60,
    // and PictureExplo_ runs from 3900 to 11240, the right edge of File1_.
    TreeView1_.Erstellen(Picture1, 240, 1130, 3600, 5000);
    LinieExplo.Visible(false);
    LinieExplo.BorderStyle(kit::vbBSNone);
    LinieExplo.MousePointer(kit::vbCustom);
    LinieExplo.Erstellen(Picture1, 3840, 1130, 60, 5000);
    PictureExplo_.Visible(false);
    PictureExplo_.BorderStyle(kit::vbBSNone);
    PictureExplo_.Erstellen(Picture1, 3900, 1130, 7340, 5000);
    ImageExplo.Stretch(true);
    ImageExplo.Visible(false);
    // The layout keeps the picture's width (its height follows at 3:4) and puts the detail
    // list to its right.
    ImageExplo.Erstellen(PictureExplo_, 0, 0, 1200, 900);
    LabelExplo.Visible(false);
    LabelExplo.Erstellen(PictureExplo_, 0, 0, 0, 300);
    ListView1_.FullRowSelect(true);
    ListView1_.MultiSelect(true);
    ListView1_.Erstellen(PictureExplo_, 1200, 0, 6070, 4930);

    // Web view.
    PictureWeb1.Visible(false);
    // Takes the place of the tree; with the 400 high button below it, it also ends at 6130.
    PictureWeb1.Erstellen(Picture1, 240, 1130, 3600, 4600);
    CommandWeb1.Caption(L"&Abbrechen [Esc]");
    CommandWeb1.Visible(false);
    CommandWeb1.Erstellen(Picture1, 240, 5730, 3600, 400);

    // Panels laid over the views, and the hidden work lists.
    ListView2_.Visible(false);
    ListView2_.FullRowSelect(true);
    // A child of the window and not of Picture1, so its position counts from the window's corner
    // and 1440 is the top of the content area.
    ListView2_.Erstellen(*this, 240, 1440, 11500, 4000);
    RichTextBox1.MultiLine = true;
    RichTextBox1.ScrollBars = kit::vbVertical;
    RichTextBox1.Visible(false);
    // List1_ and List2_ are created later at the same place, so FehlermeldungenZeigen raises this
    // box with ZOrder before showing it.
    RichTextBox1.Erstellen(Picture1, 240, 180, 11000, 8000);
    TextfeldGestalten();
    List1_.Sorted = true;
    List1_.Visible(false);
    List1_.Erstellen(Picture1, 240, 180, 11000, 8000);
    // The paths that FilterSucheInUnterordnern adds are kept in sorted order, not in the order of
    // the walk.
    List2_.Sorted = true;
    List2_.Visible(false);
    List2_.Erstellen(Picture1, 240, 180, 11000, 8000);
    Picture1x_.Visible(false);
    Picture1x_.Erstellen(*this, 0, 0, 480, 480);
    Image1x_.Erstellen(Picture1x_, 0, 0, 480, 480);

    // Status bar: folder, date, time, status light; the progress bar lies over panel 1.
    StatusBar1_.Align(kit::vbAlignBottom);
    StatusBar1_.MouseIcon = MouseIcon();
    StatusBar1_.Erstellen(*this, 0, 11000, 12000, 330);
    // The order counts: panels are addressed from 1, and Fehlerliste sets its light in panel 4.
    const struct {
        const wchar_t* tipp;
        int breite;
        int groesse;
    } panels[] = {
        {L"Klick Ordner", 0, kit::sbrSpring},
        {L"Heute", 1700, kit::sbrNoAutoSize},
        {L"Uhrzeit", 1000, kit::sbrNoAutoSize},
        {L"Klick Fehlermeldung (Menü ?)", 450, kit::sbrNoAutoSize},
    };
    for (const auto& p : panels) {
        kit::Panel& panel = StatusBar1_.Panels.Add();
        panel.AutoSize(p.groesse);
        // A width of 0 means that none is set; that panel takes the space the fixed ones leave.
        if (p.breite)
            panel.Width(p.breite);
        panel.ToolTipText(p.tipp);
    }
    ProgressBar1_.Visible(false);
    ProgressBar1_.Erstellen(*this, 0, 11040, 4000, 290);

    MenusGestalten();
}

}  // namespace quendrix
