/*
 * Places the main window's controls and switches between its display states. Form_Resize lays out
 * the window from the top bar down and from the bottom edge up, then gives the space between to
 * the file list and the explorer view. Many positions derive from controls placed earlier in the
 * same pass, so the order of the calls matters. Umschalten picks the page, Ausblenden returns from
 * editing to display, and Nullschalter undoes the hover look set by Schwebend. The state lives in
 * the visibility of the controls, above all Frame1 for renaming.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "quendrix/design/designtabelle.h"

#include <cmath>
#include <stdexcept>

namespace quendrix {
namespace {

int Rechts(const kit::Control& c) { return c.Left() + c.Width(); }
int Unten(const kit::Control& c) { return c.Top() + c.Height(); }

// The shown height of the heading and footnote editors and of the labels that take their
// places: one line of the editor's font with its border.
int Editorhoehe(const kit::TextBox& editor) { return static_cast<int>(std::lround(editor.Font().Size * 20 * 1.5)) + 90; }

// A placement that would give a negative size keeps the control at size 0.
void Setzen(kit::Control& c, int left, int top, int width, int height)
{
    c.Move(left, top, std::max(0, width), std::max(0, height));
}

}  // namespace

// The margin factor: three times the margins for the design with the wooden frame.
int Form1::Randfaktor() const
{
    return Designtabelle(GetSettingZahl(L"Optionen", L"Design", 1)).Schluessel == L"HOLZRAHMEN" ? 6 : 2;
}

void Form1::Form_Resize()
{
    // Resize events can arrive before the form is loaded, when there is nothing to lay out yet.
    if (!FensterGeladen)
        return;
    // The content area stays hidden while its controls move and is shown again at the end, so the
    // single moves are not seen.
    Picture1.Visible(false);
    // Size can be set just in the normal window state; a maximised or minimised window is left
    // alone.
    if (WindowState() == kit::vbNormal) {
        if (Width() < 8000)
            Width(8000);
        if (Height() < 9000)
            Height(9000);
    }
    if (Height() < 9000 && WindowState() != kit::vbMinimized)
        Toolbar1.Visible(false);
    if (Picture4.Height() > Eingabefeld_.Height())
        Eingabefeld_.Height(Picture4.Height());

    // A hidden toolbar takes no height. This has to follow the step above that may hide Toolbar1.
    const int T = (Toolbar1.Visible() ? Toolbar1.Height() : 0) + (Toolbar2.Visible() ? Toolbar2.Height() : 0);
    const int h = Eingabefeld_.Height();
    const int m = Randfaktor();
    // The factor is a percentage of the picture's size: a width of 10000 gives a margin of 200
    // with factor 2 and 600 with factor 6.
    const int c = static_cast<int>(std::lround(Picture1.Width() / 100.0 * m));
    const int d = static_cast<int>(std::lround(Picture1.Height() / 100.0 * m));
    const int W = ScaleWidth();
    const int H = ScaleHeight();

    // Address bar.
    Setzen(Picture3, 0, T, W, h);
    Setzen(Picture2, c, 0, Picture3.Width() - 2 * c, h);
    Setzen(LabelZ, 30, 30, LabelZ.Width(), Picture3.Height());
    Setzen(Picture4, 70, 10, Picture4.Width(), h);
    // Both pictures of a pair get the same place, so that swapping them on hover does not make the
    // button jump.
    for (kit::Image* pfeil : {&Adresspfeil, &AdresspfeilB})
        Setzen(*pfeil, Picture2.Width() - pfeil->Width() - 70, -70, pfeil->Width(), Picture2.Height());
    for (kit::Image* pfeil : {&Pfeilmini, &PfeilminiB})
        Setzen(*pfeil, Adresspfeil.Left() - pfeil->Width(), Adresspfeil.Height() - pfeil->Height(), pfeil->Width(),
               pfeil->Height());
    // The field fills the gap between Picture4 and the small arrow, so both must be placed before
    // it.
    Setzen(Eingabefeld_, Rechts(Picture4) + 30, 0, Pfeilmini.Left() - Rechts(Picture4), h);
    // Adding the two Left values lines the control up with the input field, whose own position
    // counts from within Picture2.
    Setzen(Adresszeile, Picture2.Left() + Eingabefeld_.Left(), Picture3.Top() + 20, Eingabefeld_.Width() + 40, 3 * h);

    // Content area.
    Setzen(Picture1, 0, T + Picture3.Height(), W, H - StatusBar1_.Height() - (T + Picture3.Height()));
    const int breite = Picture1.ScaleWidth();
    const int hoehe = Picture1.ScaleHeight();
    Setzen(Image1_, 0, 0, breite, hoehe);
    for (kit::Image* ordner : {&Ordner1, &Ordner1b})
        Setzen(*ordner, c, d, ordner->Width(), ordner->Height());
    // The heading editor is placed but hidden, because its rectangle anchors the file list, the
    // filter row and the display labels below.
    Setzen(Text2, c, Unten(Ordner1) + 200, breite - 2 * c, Editorhoehe(Text2));
    Text2.Visible(false);
    // The width is chosen so that the label ends at the right margin: it starts at c + picture
    // width + 100 and so reaches breite - c.
    Setzen(Label1_, Rechts(Ordner1) + 100, Ordner1.Top(), breite - Ordner1.Width() - 2 * c - 100, Text2.Top() - Ordner1.Top());
    Setzen(Label1b, Label1_.Left() - 30, Label1_.Top() + 30, Label1_.Width(), Label1_.Height());
    Setzen(Label11, Rechts(Text2) - Label11.Width(), Text2.Top() - Label11.Height(), Label11.Width(), Label11.Height());
    Setzen(Label11b, Label11.Left() - 30, Label11.Top() + 30, Label11.Width(), Label11.Height());
    // From here the lower rows stack upwards from the bottom edge: Label5, the save button, the
    // check box, the footnote editor and then the filter row. Each reads the Top of the one
    // beneath it.
    Setzen(Label5, c, hoehe - Label5.Height() - d, Label5.Width(), Label5.Height());
    Setzen(Label6, Rechts(Label5) + 200, Label5.Top(), Label6.Width(), Label6.Height());
    for (kit::Image* knopf : {&Speichern, &SpeichernB})
        Setzen(*knopf, c, hoehe - Label5.Height() - d - knopf->Height() - 300, knopf->Width(), knopf->Height());
    for (kit::Image* knopf : {&Aus, &AusB})
        Setzen(*knopf, Rechts(Text2) - knopf->Width(), Speichern.Top(), knopf->Width(), knopf->Height());
    Setzen(Gespeichert_, File1_.Left() + Speichern.Width(), Speichern.Top() + 200,
           File1_.Width() - Speichern.Width() - Aus.Width(), Gespeichert_.Height());
    Setzen(GespeichertB, Gespeichert_.Left() - 20, Gespeichert_.Top() + 20, Gespeichert_.Width(), Gespeichert_.Height());
    Setzen(Check1, c, Speichern.Top() - 500, Check1.Width(), Check1.Height());
    Setzen(Label4, Rechts(Check1), Check1.Top(), Label4.Width(), Label4.Height());
    Setzen(Text3, c, Check1.Top() - Editorhoehe(Text3), Text2.Width(), Editorhoehe(Text3));
    Text3.Visible(false);

    // Filter row.
    Setzen(Text1_, c, Text3.Top() - Label3.Height() - Text1_.Height() - 100 - Linie.Height(), Text2.Width() / 2,
           Text1_.Height());
    Setzen(Shape1, Rechts(Text1_), Unten(Text1_) - Shape1.Height(), Shape1.Width(), Shape1.Height());
    Setzen(Text1b_, Rechts(Shape1), Text1_.Top(), File1_.Width() / 3, Text1_.Height());
    Setzen(PictureTon_, Rechts(Text2) - PictureTon_.Width(), Text1_.Top() + 100, PictureTon_.Width(), PictureTon_.Height());
    for (kit::Image* pfeil : {&Picture5, &Picture5b})
        Setzen(*pfeil, Rechts(Text1b_), Text1b_.Top(), pfeil->Width(), pfeil->Height());
    Setzen(LabelPCFilter, Rechts(Picture5), Text1_.Top() + 100, LabelPCFilter.Width(), LabelPCFilter.Height());
    // Label2 takes the rest of the row. The controls to its left touch one another from the left
    // margin on, so subtracting their widths and that of PictureTon_ makes it end exactly where
    // PictureTon_ begins.
    Setzen(Label2, Rechts(LabelPCFilter), Text1_.Top() + 100,
           Text2.Width() - Text1_.Width() - Shape1.Width() - Text1b_.Width() - Picture5.Width() - LabelPCFilter.Width() -
               PictureTon_.Width(),
           Text1_.Height());
    Setzen(Label2b, Label2.Left() - 20, Label2.Top() + 20, Label2.Width(), Label2.Height());
    Setzen(Label3, Text1_.Left(), Unten(Text1_), Label3.Width(), Label3.Height());
    Setzen(Label8, Rechts(Text1_) - Label8.Width() - Label12(0).Width(), Unten(Text1_), Label8.Width(), Label8.Height());
    Setzen(Label12(0), Rechts(Text1_) - Label12(0).Width(), Label8.Top(), Label12(0).Width(), Label12(0).Height());
    // Both filter lists open below their input fields and reach down to the bottom margin. Label3
    // starts at the lower edge of Text1_, so its Top serves as the starting point.
    const int listenhoehe = hoehe - Label3.Top() - d;
    Setzen(List3(0), Text1_.Left(), Unten(Text1_), Text1_.Width() - Label12(0).Width(), listenhoehe);
    Setzen(Label7, Text1b_.Left(), Unten(Text1_), Label7.Width(), Label7.Height());
    Setzen(Label9, Rechts(Text1b_) - Label9.Width() - Label12(1).Width(), Unten(Text1_), Label9.Width(), Label9.Height());
    Setzen(Label12(1), Rechts(Text1b_) - Label12(1).Width(), Label9.Top(), Label12(1).Width(), Label12(1).Height());
    Setzen(List3(1), Text1b_.Left(), Unten(Text1b_), Text1b_.Width() - Label12(1).Width(), listenhoehe);

    // File list and explorer view.
    // The list leaves room for the rule between it and the filter row.
    Setzen(File1_, c, Unten(Text2) + 30, Text2.Width(), Text1_.Top() - Unten(Text2) - 30 - Linie.Height());
    Setzen(Linie, File1_.Left(), Unten(File1_), File1_.Width(), 50);
    const int drittel = File1_.Width() / 3;
    // The stored width of the tree may come from a wider window. If it exceeds the list, a third
    // is used instead: 12000 stored with a list of 9000 gives 3000.
    int s = GetSettingZahl(L"Optionen", L"FensterteilungDetails", drittel);
    if (s > File1_.Width())
        s = drittel;
    Setzen(TreeView1_, c, File1_.Top(), s, File1_.Height());
    Setzen(LinieExplo, Rechts(TreeView1_), TreeView1_.Top(), LinieExplo.Width(), TreeView1_.Height());
    // Tree, divider and explorer area together are exactly as wide as the file list, whose place
    // they share.
    Setzen(PictureExplo_, Rechts(LinieExplo), LinieExplo.Top(), File1_.Width() - TreeView1_.Width() - LinieExplo.Width(),
           LinieExplo.Height());
    // The preview keeps a 4:3 shape: a width of 4000 gives a height of 3000.
    Setzen(ImageExplo, 0, ImageExplo.Top(), ImageExplo.Width(), ImageExplo.Width() * 3 / 4);
    Setzen(LabelExplo, ImageExplo.Left(), Unten(ImageExplo), ImageExplo.Width(), LabelExplo.Height());
    const int listeLinksVorher = ListView1_.Left();
    Setzen(ListView1_, Rechts(ImageExplo), 0, PictureExplo_.Width() - listeLinksVorher - 70, PictureExplo_.Height() - 70);
    Setzen(ListView2_, Picture3.Left() + Picture2.Left(), Unten(Picture3), Picture2.Width(), Image1_.Height() - d);
    // The text box and List1_ cover the whole content area inside the margins, on top of whatever
    // page is active.
    Setzen(RichTextBox1, c, d, breite - 2 * c, hoehe - 2 * d);
    Setzen(List1_, c, d, breite - 2 * c, hoehe - 2 * d);

    // Display labels of heading and footnote, rename frame.
    Setzen(Labeltext2, Text2.Left(), Text2.Top(), Text2.Width(), Text2.Height());
    Setzen(Labeltext2b, Labeltext2.Left() + 15, Labeltext2.Top() - 15, Labeltext2.Width(), Labeltext2.Height());
    Setzen(Labeltext3, Text3.Left(), Text3.Top(), Text3.Width(), Text3.Height());
    Setzen(Labeltext3b, Labeltext3.Left() + 15, Labeltext3.Top() - 15, Labeltext3.Width(), Labeltext3.Height());
    // The rename frame starts where the footnote does; Ausblenden hides the footnote labels while
    // the frame is visible.
    Setzen(Frame1, File1_.Left(), Text3.Top(), File1_.Width(), Text4.Height());
    // Text4 gets what the buttons and Text4b leave of the frame, and the others then line up to
    // its right.
    Setzen(Text4, 0, 0, Frame1.Width() - Command1.Width() - Command2.Width() - Text4b.Width(), Text4.Height());
    Setzen(Text4b, Rechts(Text4), Text4.Top(), Text4b.Width(), Text4.Height());
    Setzen(Command1, Rechts(Text4b), Text4.Top(), Command1.Width(), Text4.Height());
    Setzen(Command2, Rechts(Command1), Text4.Top(), Command2.Width(), Text4.Height());
    Setzen(undo, File1_.Left(), Frame1.Top() - undo.Height(), undo.Width(), undo.Height());
    Setzen(Label10, File1_.Left() + undo.Width() + 30, Frame1.Top() - Label10.Height(), Label10.Width(), Label10.Height());
    Setzen(Text4c, Frame1.Left(), Frame1.Top(), Text4.Width(), hoehe - Unten(Frame1) - d);
    // The progress bar lies over the first panel of the status bar, so it is not placed if there
    // is no panel.
    if (StatusBar1_.Panels.Count() >= 1)
        Setzen(ProgressBar1_, 0, StatusBar1_.Top() + 40, StatusBar1_.Panels(1).Width() - 20, StatusBar1_.Height() - 40);

    // Keeps the full height of the list, which Kontrollliste gives back to it before showing it.
    Rolladenhöhe = ListView2_.Height();
    WebansichtAnordnen();
    NeuAnordnenVormerken(true);
    Timer3.Enabled(true);
    Picture1.Visible(true);
    Timer2Rezise.Enabled(true);
}

void Form1::WebansichtAnordnen()
{
    // The web preview takes over the rectangle of the tree, with the button cut from its lower
    // end, so the tree must be placed first. The browser object may not exist, hence the test.
    Setzen(PictureWeb1, TreeView1_.Left(), TreeView1_.Top(), TreeView1_.Width(), TreeView1_.Height() - CommandWeb1.Height());
    Setzen(CommandWeb1, PictureWeb1.Left(), Unten(PictureWeb1), PictureWeb1.Width(), CommandWeb1.Height());
    if (Explorer.WebBrowser2)
        Explorer.WebBrowser2->Anordnen();
}

// Page 1 is the file list, page 2 the explorer view and page 4 the text box; other values just
// hide the web preview. Pages 1 and 2 exclude each other, and other methods rely on this when they
// ask which view is visible.
void Form1::Umschalten(int FSeite)
{
    PictureWeb1.Visible(false);
    CommandWeb1.Visible(false);
    switch (FSeite) {
    case 1:
        Label11.ForeColor(Label1_.ForeColor());
        for (kit::Control* c : std::initializer_list<kit::Control*>{&PictureExplo_, &LinieExplo, &TreeView1_, &RichTextBox1})
            c->Visible(false);
        File1_.Visible(true);
        LabelPCFilter.Visible(false);
        break;
    case 2:
        Label11.ForeColor(Label2.ForeColor());
        PictureExplo_.BackColor(ListView1_.BackColor());
        LinieExplo.BorderStyle(kit::vbBSNone);
        for (kit::Control* c : std::initializer_list<kit::Control*>{&PictureExplo_, &LinieExplo, &TreeView1_})
            c->Visible(true);
        File1_.Visible(false);
        RichTextBox1.Visible(false);
        LabelPCFilter.Visible(true);
        break;
    case 4:
        // The page beneath keeps its visibility, so hiding the text box again, as HilfeAnAus does,
        // brings the former page back.
        RichTextBox1.ZOrder(0);
        RichTextBox1.BackColor(RGB(255, 255, 255));
        RichTextBox1.Visible(true);
        ListView2_.Visible(false);
        LabelPCFilter.Visible(false);
        break;
    default:
        break;
    }
    // Handles waiting messages so that the change appears at once. Other event handlers may run
    // before this call returns.
    kit::DoEvents();
}

void Form1::VorschauAusblenden()
{
    for (kit::Control* vorschau : std::initializer_list<kit::Control*>{&LabelExplo, &ImageExplo, &PictureWeb1, &CommandWeb1})
        vorschau->Visible(false);
}

// Ends editing: the editors disappear and their display labels return. If the rename frame is
// open, the footnote, save and check controls stay hidden instead, since the frame takes their
// area.
void Form1::Ausblenden()
{
    List1_.Visible(false);
    Text2.Visible(false);
    Text3.Visible(false);
    Labeltext2.Visible(true);
    Labeltext2b.Visible(true);
    Labeltext3.Visible(true);
    const bool umbenennen = Frame1.Visible();
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Label3, &Gespeichert_, &GespeichertB, &Check1, &Label4,
                                                                &Speichern, &Label6, &Label5, &Labeltext3, &Labeltext3b})
        c->Visible(!umbenennen);
    SpeichernB.Visible(false);
    Text4c.Visible(false);
    Label10.Visible(umbenennen);
    // The undo control is hidden outside renaming, but opening the frame does not show it by
    // itself.
    if (!umbenennen)
        undo.Visible(false);
    Text3.Visible(false);
    // The toolbar may have no such button, in which case nothing is pressed or released.
    if (kit::Button* nennen = Knopf(Toolbar1, L"Nennen"))
        nennen->Value(umbenennen ? 1 : 0);
}

// Brings each picture button back from its twin. The save button is the exception: it returns just
// while the rename frame is closed.
void Form1::Nullschalter()
{
    Speichern.Visible(!Frame1.Visible());
    SpeichernB.Visible(false);
    for (kit::Image* bild : {&Aus, &Ordner1, &Adresspfeil, &Pfeilmini, &Picture5})
        bild->Visible(true);
    for (kit::Image* zwilling : {&AusB, &Ordner1b, &AdresspfeilB, &PfeilminiB, &Picture5b})
        zwilling->Visible(false);
    for (kit::Label* label : {&Label6, &Label5, &LabelPCFilter})
        label->BackStyle = kit::vbTransparent;
    Label6.Refresh();
    LabelPCFilter.Refresh();
    Label3.ForeColor(kit::SystemFarbe(COLOR_INFOBK));
    Label7.ForeColor(Label3.ForeColor());
    Label4.ForeColor(Label3.ForeColor());
    std::wstring text = Label5.Caption();
    // Removes every question mark from the caption, so "Text?" becomes "Text"; without one the
    // caption stays the same.
    std::erase(text, L'?');
    Label5.Caption(text);
    Label2.BorderStyle = 0;
    Label2.Refresh();
    Label12(0).ForeColor(Label8.ForeColor());
    Label12(1).ForeColor(Label8.ForeColor());
}

// Turns the exception for an unknown key into a null pointer, so callers must test the result. The
// pointer refers to the toolbar's own button and is not to be deleted.
kit::Button* Form1::Knopf(kit::Toolbar& leiste, const std::wstring& key)
{
    try {
        return &leiste.Buttons(key);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Hover look of a picture button: the twin shows while the mouse is over the picture.
void Form1::Schwebend(kit::Image& bild, kit::Image& zwilling)
{
    // The twin appears before the picture goes, so there is no moment without a button.
    // Nullschalter restores the normal state.
    zwilling.Visible(true);
    bild.Visible(false);
}

}  // namespace quendrix
