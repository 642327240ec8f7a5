/*
 * Turns mouse actions on the crop page into crop rectangles, moved bars and picked colours.
 * Drawing runs from Picture4_MouseDown, which sets Ausschnittanfang to 1, through
 * Picture4_MouseMove, which stretches band and box, to Picture4_MouseUp and Ausschneiden, which
 * cuts the pixels into Picture3 and Kopie. Picture4.Tag selects the mode in all three steps. X1,
 * Y1, X2 and Y2 hold the corner and size of the rectangle while drawing, but X1 and Y1 hold the
 * grab point while the picture or a handle is dragged.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "zelqor/ausschnitt/ausschnittregeln.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/rahmen/ton.h"

namespace zelqor {
namespace {

kit::Bild AlsBild(const Pixelbild& bild) { return kit::Bild::Uebernehmen(AlsBitmap(bild)); }

Rechteck RechteckVon(const kit::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The time two seconds from now as "hh:mm:ss".
std::wstring InZweiSekunden()
{
    SYSTEMTIME jetzt = Jetzt();
    FILETIME ft;
    SystemTimeToFileTime(&jetzt, &ft);
    ULARGE_INTEGER wert{{ft.dwLowDateTime, ft.dwHighDateTime}};
    // FILETIME counts in units of 100 ns, so two seconds are 20,000,000. The detour carries over
    // correctly: 23:59:59 becomes 00:00:01.
    wert.QuadPart += 2ULL * 10000000ULL;
    ft = {wert.LowPart, wert.HighPart};
    FileTimeToSystemTime(&ft, &jetzt);
    return FormatDatum(jetzt, L"hh:mm:ss");
}

}  // namespace

void Form1::AusschnittEreignisse()
{
    Command3.Click = [this](int k) { Command3_Click(k); };
    Command3.MouseUp = [this](int k, int b, int, int, int) {
        // LeisteZiehen is shared by the tool column, the colour bar and the handles, so each
        // release has to clear it or the next move would go on dragging.
        LeisteZiehen = false;
        // The icon tool's alternative: the icon panel built from the crop box.
        if (k == 9 && b == kit::vbRightButton)
            IkonleisteZeigen();
    };
    // Pressing a tool button also grabs the column, which can therefore be dragged by its buttons.
    Command3.MouseDown = [this](int, int b, int, int x, int y) { LeisteGreifen(b, x, y); };
    Command3.MouseMove = [this](int k, int b, int, int x, int y) {
        if (LeisteZiehen && b == kit::vbLeftButton) {
            LeisteZiehenNach(Picture5, x, y);
            return;
        }
        if (Caption() != Command3(k).ToolTipText())
            Caption(Command3(k).ToolTipText());
        Nullschalter2();
        // The two colours have to equal kAktiv and kSchweben, because Nullschalter2 tells the
        // selected tool from a hovered one by them.
        if (Command3(k).BackColor() != RGB(128, 255, 128))
            Command3(k).BackColor(RGB(224, 255, 224));
    };
    Picture5.MouseDown = [this](int b, int, int x, int y) { LeisteGreifen(b, x, y); };
    Picture5.MouseMove = [this](int b, int, int x, int y) {
        if (LeisteZiehen && b == kit::vbLeftButton)
            LeisteZiehenNach(Picture5, x, y);
        else if (Caption() != Picture5.ToolTipText())
            Caption(Picture5.ToolTipText());
    };
    Command8.MouseDown = [this](int b, int, int x, int y) { LeisteGreifen(b, x, y); };
    Command8.MouseMove = [this](int b, int, int x, int y) {
        if (LeisteZiehen && b == kit::vbLeftButton)
            LeisteZiehenNach(Frame1, x, y);
    };
    Command8.MouseUp = [this](int, int, int, int) { LeisteZiehen = false; };
    Command10.Click = [this] { Frame1.Visible(false); };
    Picture4.MouseDown = [this](int b, int, int x, int y) { Picture4_MouseDown(b, x, y); };
    Picture4.MouseMove = [this](int b, int, int x, int y) { Picture4_MouseMove(b, x, y); };
    Picture4.MouseUp = [this](int b, int, int x, int y) { Picture4_MouseUp(b, x, y); };
    Picture3.MouseDown = [this](int b, int, int x, int y) {
        if (b != kit::vbLeftButton)
            return;
        AusschnittZiehen = true;
        // The box has its own grab point, since X1 to Y2 still describe the rectangle.
        X3 = x;
        Y3 = y;
    };
    Picture3.MouseMove = [this](int b, int, int x, int y) {
        if (!AusschnittZiehen || b != kit::vbLeftButton)
            return;
        Picture3.Move(Picture3.Left() + x - X3, Picture3.Top() + y - Y3);
        Rechteckpunkte(0);
    };
    Picture3.MouseUp = [this](int b, int, int, int) { Picture3_MouseUp(b); };
    Eckpunkt.MouseDown = [this](int, int b, int, int x, int y) {
        if (b != kit::vbLeftButton)
            return;
        LeisteZiehen = true;
        X1 = x;
        Y1 = y;
        // Picture3 is hidden while a handle is dragged, but its position goes on holding the box
        // that the moves read and change.
        Picture3.Visible(false);
    };
    Eckpunkt.MouseMove = [this](int i, int b, int, int x, int y) {
        if (!LeisteZiehen || b != kit::vbLeftButton)
            return;
        const Rechteck box =
            EckpunktVerschoben(RechteckVon(Picture3), 32 * kit::TwipsProPixelX(), i, x - X1, y - Y1);
        // A box that would collapse or turn over is refused, so the last valid one remains.
        if (box.width <= 0 || box.height <= 0)
            return;
        Picture3.Move(box.left, box.top, box.width, box.height);
        Rechteckpunkte(-1);
        Picture4.Refresh();
    };
    Eckpunkt.MouseUp = [this](int, int, int, int, int) {
        if (!LeisteZiehen)
            return;
        LeisteZiehen = false;
        const Rechteck box = RechteckVon(Picture3);
        X1 = box.left;
        Y1 = box.top;
        X2 = box.width;
        Y2 = box.height;
        // The piece is cut afresh because the box now covers other pixels. Kopie is not touched
        // here; tool 3 takes Picture3 over when it copies in crop mode.
        Picture3.Picture(AlsBild(AusschnittAusBild(box)));
        Picture3.Visible(true);
        Picture3.ZOrder(0);
    };
}

void Form1::LeisteGreifen(int button, int x, int y)
{
    if (button != kit::vbLeftButton)
        return;
    LeisteZiehen = true;
    LeisteX = x;
    LeisteY = y;
}

void Form1::LeisteZiehenNach(kit::Control& leiste, int x, int y)
{
    // x and y are relative to a control that moves along, so the grab point stays valid for the
    // whole drag. A bar at 1000 grabbed at 100 with the mouse at 130 goes to 1030.
    leiste.Move(leiste.Left() + x - LeisteX, leiste.Top() + y - LeisteY);
}

// ---- Drawing a crop rectangle ----

void Form1::Picture4_MouseDown(int button, int x, int y)
{
    if (Picture4.Tag == L"Bewegen") {
        BildZiehen = true;
        X1 = x;
        Y1 = y;
        return;
    }
    // The pipette acts on release, and a rectangle already being drawn must not be started again.
    if (Picture4.Tag == L"Pipette" || Ausschnittanfang == 1 || button != kit::vbLeftButton)
        return;
    Timer1.Enabled(false);
    Picture3.Visible(false);
    Picture3.Picture({});
    Ausschnittanfang = 1;
    // Only a rectangle that is there can be resized.
    const Rechteck band = RechteckVon(Shape1);
    // Near the lower right corner the old rectangle goes on: X1 and Y1 keep its corner, and the
    // moves that follow change its size.
    if (Shape1.Visible() && band.width > 0 && band.height > 0 && NaheUntenRechts(band, x, y))
        return;
    X1 = x;
    Y1 = y;
    X2 = 1;
    Y2 = 1;
    Shape1.Move(X1, Y1, X2, Y2);
    Picture3.Move(X1, Y1, X2, Y2);
    Shape1.Visible(true);
    Rechteckpunkte(0);
}

void Form1::Picture4_MouseMove(int button, int x, int y)
{
    if (Picture4.Tag == L"Bewegen") {
        if (BildZiehen)
            Picture4.Move(Picture4.Left() + x - X1, Picture4.Top() + y - Y1);
        return;
    }
    LabelCursorInfo.Move(x + 200, y + 200);
    if (!LeisteZiehen)
        Nullschalter2();
    if (Caption() != LabelCursorInfo.Caption())
        Caption(LabelCursorInfo.Caption());
    // The band hangs with its lower right corner at the pointer and needs no pressed button: x =
    // 1000 and a width of 480 put its left edge at 520.
    if (Picture4.Tag == L"Icon") {
        X1 = x - Shape1.Width();
        Y1 = y - Shape1.Height();
        X2 = Shape1.Width();
        Y2 = Shape1.Height();
        Shape1.Move(X1, Y1);
        Shape1.Visible(true);
        Shape1.ZOrder(0);
        return;
    }
    // With no drawing under way, moving over the picture brings back the box and handles that the
    // tool click has hidden.
    if (Ausschnittanfang == 0) {
        if ((Werkzeug == L"Ausschneiden" || Werkzeug == L"Lupe") && Picture3.Picture()) {
            Rechteckpunkte(-1);
            Picture3.Visible(true);
        }
        return;
    }
    if (button != kit::vbLeftButton)
        return;
    // The size is measured from the band's corner: left edge 600 and x = 1500 give a width of 900.
    X2 = x - Shape1.Left();
    Y2 = y - Shape1.Top();
    // A rectangle dragged up or to the left keeps its last size.
    if (X2 > 0 && Y2 > 0) {
        Shape1.Move(X1, Y1, X2, Y2);
        Picture3.Move(X1, Y1, X2, Y2);
    }
    Shape1.BorderStyle(kit::vbBSDot);
    Shape1.Visible(true);
    Rechteckpunkte(-1);
}

void Form1::Picture4_MouseUp(int button, int x, int y)
{
    // Leaves before Timer1 is started, matching Picture4_MouseDown, which returns in move mode
    // before stopping it.
    if (BildZiehen) {
        BildZiehen = false;
        return;
    }
    Timer1.Enabled(true);
    if (button == kit::vbRightButton) {
        MenuBearbeiten();
        kit::PopupMenu(*this, mnuBearbeiten);
    }
    if (Picture4.Tag == L"Pipette") {
        const Pixelbild bild = AusBitmap(Picture4.Picture().Handle());
        const int px = kit::TwipsZuPixelX(x), py = kit::TwipsZuPixelY(y);
        // The button can be released outside the picture, so the pixel position is checked before
        // it is read.
        if (px >= 0 && py >= 0 && px < bild.breite && py < bild.hoehe)
            PipetteFarbe(long(AlsFarbe(bild.at(px, py) & 0xFFFFFF)));
        return;
    }
    const bool icon = Picture4.Tag == L"Icon";
    // In icon mode a release of the left button cuts whether or not a drawing was started.
    if (icon)
        Ausschnittanfang = 1;
    if (Ausschnittanfang == 1 && button == kit::vbLeftButton)
        Ausschneiden(x, y);
    Picture7.Visible(false);
}

void Form1::Ausschneiden(int x, int y)
{
    const bool schnitt = Picture4.Tag.empty();
    const bool icon = Picture4.Tag == L"Icon";
    // In crop mode the release point fixes the final size; the other modes cut the band as it
    // stands.
    if (schnitt) {
        X2 = x - Shape1.Left();
        Y2 = y - Shape1.Top();
        if (X2 > 0 && Y2 > 0)
            Shape1.Move(X1, Y1, X2, Y2);
    }
    Ausschnittanfang = 0;
    const Rechteck band = RechteckVon(Shape1);
    const Pixelbild ausschnitt = AusschnittAusBild(band);
    Picture3.Picture(AlsBild(ausschnitt));
    Picture3.Move(band.left, band.top, band.width, band.height);
    // In "Lupe" mode the piece is set but stays hidden, and BildImRahmen takes over at the end.
    Picture3.Visible(schnitt || icon);
    if (schnitt || icon)
        Picture3.ZOrder(0);
    Rechteckpunkte(-1);
    KopieSetzen(ausschnitt);
    if (icon && Dialog().MsgBox(L"In die Zwischenablage und Bildergalerie kopieren?\r\n",
                                vbOKCancel | vbDefaultButton2) == vbOK) {
        // For an icon the full piece just put into Kopie is replaced by one of exactly 32 by 32
        // pixels before it goes to the clipboard and the gallery.
        KopieSetzen(Skaliert(ausschnitt, 32, 32));
        BildInZwischenablage(Kopie);
        Bildergalerie(0);
    }
    Toolbar1.Buttons(L"Bilder").Image(L"GELB");
    TonSpielen(L"einblenden");
    Shape1.BorderStyle(kit::vbBSSolid);
    Label1_.Caption(L"Ausgeschnitten");
    if (Picture4.Tag == L"Lupe")
        BildImRahmen(1);
    Timer1.Tag = InZweiSekunden();
}

// ---- Moving the crop box ----

void Form1::Picture3_MouseUp(int button)
{
    if (button == kit::vbRightButton) {
        if (Dialog().MsgBox(L"Den Bild-Ausschnitt in die Zwischenablage kopieren?", vbOKCancel | vbDefaultButton2) ==
            vbOK)
            BildInZwischenablage(AusBitmap(Picture3.Picture().Handle()));
        AusschnittZiehen = false;
        return;
    }
    if (!AusschnittZiehen)
        return;
    // The band takes the place of the moved box first, because the new piece is cut by the X1 to
    // Y2 read back from it.
    Shape1.Move(Picture3.Left(), Picture3.Top(), Picture3.Width(), Picture3.Height());
    X1 = Shape1.Left();
    Y1 = Shape1.Top();
    X2 = Shape1.Width();
    Y2 = Shape1.Height();
    Rechteckpunkte(0);
    kit::DoEvents();
    Picture3.Picture(AlsBild(AusschnittAusBild({X1, Y1, X2, Y2})));
    Picture3.ZOrder(0);
    AusschnittZiehen = false;
    if (Picture4.Tag == L"Icon") {
        Timer1.Enabled(false);
        kit::DoEvents();
        Iconerstellen(-1);
    }
}

}  // namespace zelqor
