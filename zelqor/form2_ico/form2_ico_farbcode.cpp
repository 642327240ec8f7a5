/*
 * Runs the bar that shows the swatch colour as numbers and copies it as text. Picture4's
 * background is the single source for the captions and for the copied text. Fields 0 to 2 hold
 * red, green and blue, 3 the HTML form, 4 the decimal value, and 5 opens the colour dialog instead
 * of copying.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/dialogs/dialoge.h"
#include "common/util/farben.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/form2_ico/ikonmacher.h"

namespace zelqor {

namespace {

std::wstring RgbText(COLORREF farbe)
{
    return L"RGB(" + std::to_wstring(GetRValue(farbe)) + L"," + std::to_wstring(GetGValue(farbe)) + L"," +
           std::to_wstring(GetBValue(farbe)) + L")";
}

}  // namespace

void Form2_ico::FarbcodeLeisteGestalten()
{
    Picture5.Visible(false);
    Picture5.BorderStyle(kit::vbBSNone);
    // The bar is created before its button and fields, because they are created inside it.
    Picture5.Erstellen(*this, 0, 0, 300, 300);
    Command5.ToolTipText(L"Leiste ausblenden");
    Command5.Click = [this] { Picture5.Visible(false); };
    Command5.Erstellen(Picture5, 0, 0, 300, 300);
    Command5.Caption(L"x");
    for (int i = 0; i <= 5; ++i) {
        Label5(i).Alignment = kit::vbCenter;
        Label5(i).BackStyle = kit::vbOpaque;
        Label5(i).Click = [this, i] { FarbcodeKopieren(i); };
        Label5(i).Erstellen(Picture5, 0, 0, 300, 300);
    }
    Label5(5).Caption(L"Andere Farbe...");
}

std::wstring Form2_ico::Farbe_DEZnachHTML(COLORREF farbe) const
{
    // A colour that cannot be translated is reduced to its low 24 bits.
    return qx::FarbeAlsHtml(FarbeUebersetzen(farbe).value_or(farbe & 0xFFFFFF));
}

void Form2_ico::FarbcodeLeisteUmschalten()
{
    if (Picture5.Visible()) {
        Picture5.Visible(false);
        return;
    }
    TransparenteFarbe = Picture4.BackColor();
    // Filled before it is shown, so that no old values appear.
    FarbcodeLeisteFuellen();
    Picture5.Visible(true);
    Picture5.ZOrder(0);
}

void Form2_ico::FarbcodeLeisteFuellen()
{
    const COLORREF farbe = Picture4.BackColor();
    Label5(0).Caption(std::to_wstring(GetRValue(farbe)));
    Label5(1).Caption(std::to_wstring(GetGValue(farbe)));
    Label5(2).Caption(std::to_wstring(GetBValue(farbe)));
    Label5(3).Caption(Farbe_DEZnachHTML(farbe));
    // Red is the lowest byte: RGB(255, 128, 0) gives 255 + 128 * 256 = 33023.
    Label5(4).Caption(std::to_wstring(farbe));
    Picture5.BackColor(farbe);
}

void Form2_ico::FarbcodeKopieren(int index)
{
    if (index == 5) {
        TransparenteFarbeWaehlen();
        // Hidden before FarbeAnzeigen, which refills the bar only while it is visible. After a
        // cancelled dialog TransparenteFarbe still holds the old colour.
        Picture5.Visible(false);
        FarbeAnzeigen(TransparenteFarbe);
        IconTempErstellen();
        return;
    }
    const COLORREF farbe = Picture4.BackColor();
    std::wstring titel, text;
    // A click on any of the three parts copies the complete RGB text.
    if (index <= 2) {
        titel = L"RGB-Farbanteile:";
        text = RgbText(farbe);
    } else if (index == 3) {
        titel = L"HTML-Farbe:";
        text = Farbe_DEZnachHTML(farbe);
    } else {
        titel = L"Dezimal-Farbe:";
        text = std::to_wstring(farbe);
    }
    if (Dialog().MsgBox(FarbcodeFrage(titel, text), vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        TextInZwischenablage(text);
}

}  // namespace zelqor
