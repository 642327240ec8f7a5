/*
 * Recomputes the positions of the controls whenever the window changes size, in numbered steps
 * that build on one another: first the bars, then the page rectangles, then the contents of the
 * pages. Later steps read places that earlier ones have just set, so Picture1 has to be placed
 * before Picture2, and Picture5 before Picture7, which sits on top of it. The sums are done in
 * twips; text and bitmap sizes arrive in pixels and are converted before they are compared.
 */
#include "zelqor/form1/form1.h"

#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"

#include <algorithm>

namespace zelqor {
namespace {

int Rechts(const kit::Control& c) { return c.Left() + c.Width(); }

// A placement that would give a negative size keeps the control at size 0.
void Setzen(kit::Control& c, int left, int top, int width, int height)
{
    c.Move(left, top, std::max(0, width), std::max(0, height));
}

// Width of a caption in the label's font, in twips.
int Textbreite(const kit::Label& label)
{
    HDC dc = GetDC(nullptr);
    // The previous font must be selected back before ReleaseDC, because the screen DC is shared
    // and must not keep a font it does not own.
    HGDIOBJ alt = SelectObject(dc, kit::SchriftHandle(label.Font()));
    SIZE groesse{};
    const std::wstring text = label.Caption();
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &groesse);
    SelectObject(dc, alt);
    ReleaseDC(nullptr, dc);
    return kit::PixelZuTwipsX(groesse.cx);
}

}  // namespace

void Form1::Form_Resize()
{
    // A resize can arrive while the controls do not exist yet, and then there is nothing to
    // measure or place.
    if (!Picture1.Erstellt())
        return;
    // Minimizing also clears Tag, so a pending copy from step 6 is dropped and does not run when
    // the window comes back.
    if (WindowState() == kit::vbMinimized) {
        Tag.clear();
        return;
    }
    // 1. Bars of the menu bar mode.
    const long modus = GetSettingZahl(L"Optionen", L"MenuleisteObenUnten", 0);
    // Mode 0 shows the toolbar, mode 1 the status bar; any other value hides both and gives the
    // pages the full height.
    const int oben = modus == 0 ? Toolbar1.Height() : 0;
    const int unten = modus == 1 ? StatusBar1_.Height() : 0;
    const int W = ScaleWidth();
    const int H = ScaleHeight();
    Toolbar1.Visible(oben != 0);
    StatusBar1_.Visible(unten != 0);

    // 2. The pages on one rectangle.
    Setzen(Picture1, 0, oben, W, H - oben - unten);
    Setzen(RichTextBox1, 0, oben, W, H - oben - unten);
    Setzen(Shape2, 0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());

    // 3. Side bar of the cut-out page along the bottom.
    const int knopf = Command3(1).Width();
    // With knopf 400 and Command3(0) 200 wide, the bar is 18 * 400 - 200 = 7000 wide, exactly
    // where button 17 ends: 200 + 17 * 400.
    Setzen(Picture5, 0, H - Command3(1).Height(), 18 * knopf - Command3(0).Width(), Command3(1).Height());
    Setzen(Command3(1), Command3(0).Width(), 0, knopf, Command3(1).Height());
    for (int i = 2; i < 18; ++i)
        Setzen(Command3(i), Rechts(Command3(i - 1)), 0, Command3(i - 1).Width(), Command3(i - 1).Height());
    // Has to follow the loop, which would overwrite this place and width. Buttons 11 to 17 keep
    // the places derived from button 10's full-width slot.
    Setzen(Command3(10), 0, 0, knopf / 2, Command3(10).Height());
    Setzen(Command3(0), Picture5.ScaleWidth() - knopf / 2, 0, knopf / 2, Command3(0).Height());

    // 4. Cut-out box.
    const SIZE bild = Picture4.Picture().Groesse();
    // The box fills the page if it has no picture or the picture is smaller than the window both
    // ways. At 15 twips per pixel, an 800 pixel wide picture needs W above 12000; equality does
    // not count as fitting.
    if (!Picture4.Picture() || (W > kit::PixelZuTwipsX(bild.cx) && H > kit::PixelZuTwipsY(bild.cy)))
        Setzen(Picture4, Picture1.Left(), Picture1.Top(), Picture1.Width(), Picture1.Height());
    else
        Setzen(Picture4, 0, 0, Picture4.Width(), Picture4.Height());

    // 5. Page labels of the copy page.
    const int viertel = Picture1.ScaleWidth() / 4;
    const int labelHoehe = Label4(0).Height();
    const int labelOben = Picture1.ScaleHeight() - labelHoehe;
    int links = 0;
    for (int i : {0, 1, 2, 6}) {
        Setzen(Label4(i), links, labelOben, viertel, labelHoehe);
        links += viertel;
    }
    // The caption of label 0 decides for labels 0, 1 and 6: left-justified text at least keeps its
    // beginning readable when it is too wide.
    const int ausrichtungKopie = Textbreite(Label4(0)) > Label4(0).Width() ? kit::vbLeftJustify : kit::vbCenter;
    for (int i : {0, 1, 6})
        Label4(i).Alignment = ausrichtungKopie;

    // 6. A snapshot armed the window: copy again.
    if (!Tag.empty() && Picture1.Visible())
        Command2_Click();

    // 7. Gallery page: path box, button row, page labels.
    Setzen(Picture2, Picture1.Left(), Picture1.Top(), Picture1.Width(), Picture1.Height());
    const int seite = Picture2.ScaleWidth();
    // Sixteen equal buttons; the division drops the remainder, so W = 9610 gives 600 each and
    // leaves 10 twips free at the right.
    const int knopfBreite = W / 16;
    const int knopfHoehe = GallerieMenu(0).Height();
    const int knopfOben = Picture2.ScaleHeight() - knopfHoehe;
    // The rows are stacked from the bottom up: buttons, path box, then the labels, which take
    // their place from Text2.Top().
    Setzen(Text2, 0, knopfOben - Text2.Height(), seite, Text2.Height());
    Setzen(GallerieMenu(0), 0, knopfOben, knopfBreite, knopfHoehe);
    for (int i = 1; i < 16; ++i)
        Setzen(GallerieMenu(i), Rechts(GallerieMenu(i - 1)), knopfOben, knopfBreite, knopfHoehe);
    links = 0;
    for (int i : {3, 4, 5, 7}) {
        Setzen(Label4(i), links, Text2.Top() - Label4(3).Height(), seite / 4, Label4(3).Height());
        links += seite / 4;
    }
    const int ausrichtungGalerie = Textbreite(Label4(3)) > Label4(3).Width() ? kit::vbLeftJustify : kit::vbCenter;
    for (int i : {3, 4, 7})
        Label4(i).Alignment = ausrichtungGalerie;
    Setzen(Galerie, 0, 0, seite, Picture2.ScaleHeight());
    if (Seiteaktuell == 2)
        Timer2.Enabled(true);

    // 8. Icon panel above the side bar.
    const int panelHoehe = ComboGF(0).Height() + ComboGF(1).Height();
    Setzen(Picture7, 0, Picture5.Top() - panelHoehe, W, panelHoehe);
    Setzen(Label2, 0, Command4.Height(), Command4.Width(), panelHoehe - Command4.Height());
    Setzen(Picture6, Rechts(Command4), 0, panelHoehe, panelHoehe);
    Setzen(ComboGF(0), Rechts(Picture6), 0, ComboGF(0).Width(), ComboGF(0).Height());
    Setzen(ComboGF(1), Rechts(Picture6), ComboGF(0).Height(), ComboGF(1).Width(), ComboGF(1).Height());
    // The preview takes what the fixed-width neighbours leave. In a narrow window this goes
    // negative, Setzen makes it 0, and the controls to its right start directly at the edge of
    // ComboGF(0).
    const int vorschauBreite = W - Rechts(ComboGF(0)) - Command5.Width() - Command7.Width() - PictureSW(0).Width();
    Setzen(Picture8, Rechts(ComboGF(0)), 0, vorschauBreite, panelHoehe);
    for (int i = 0; i < 3; ++i)
        Setzen(PictureSW(i), Rechts(Picture8), i * panelHoehe / 3, PictureSW(i).Width(), panelHoehe / 3);
    Setzen(Command5, Rechts(PictureSW(0)), 0, Command5.Width(), panelHoehe);
    Setzen(Command7, Rechts(Command5), 0, Command7.Width(), panelHoehe);

    // 9. The copy label in the middle with its shadow.
    Label1_.Visible(true);
    Label1b.Visible(true);
    Shape2.Visible(true);
    Setzen(Label1_, (Picture1.ScaleWidth() - Label1_.Width()) / 2, (Picture1.ScaleHeight() - Label1_.Height()) / 2,
           Label1_.Width(), Label1_.Height());
    Setzen(Label1b, Label1_.Left() + 40, Label1_.Top() - 20, Label1_.Width(), Label1_.Height());

    // 10. Colour bar at the top left.
    const int farbHoehe = Command10.Height();
    for (kit::TextBox& text : Text1Farbe)
        Setzen(text, text.Left(), text.Top(), text.Width(), farbHoehe);
    Setzen(Command8, Rechts(Text1Farbe(4)), Command8.Top(), Command10.Width(), farbHoehe);
    // Command8 must already be placed, as its right edge sets the frame's width.
    Setzen(Frame1, 0, 0, Rechts(Command8), farbHoehe);
}

}  // namespace zelqor
