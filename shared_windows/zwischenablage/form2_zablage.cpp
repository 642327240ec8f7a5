/*
 * Builds the clipboard window's controls and copies into them what one call reads from the
 * clipboard. The constructor adds the further elements of the control arrays, which must exist
 * before the layout code indexes them; loading then creates the controls, fits the window around
 * them and does the first reading. The refresh button runs that same reading again, so both paths
 * leave the window in the same state. Dragging the picture shares three members between the mouse
 * handlers, and a new reading puts the picture back at the corner.
 */
#include "shared_windows/zwischenablage/form2_zablage.h"

#include "common/host/hauptfenster.h"
#include "common/runtime/format.h"
#include "common/runtime/ressourcen.h"
#include "common/util/bildschirmfoto.h"
#include "shared_windows/zwischenablage/ablageinhalt.h"

namespace {

constexpr int kInnenBreite = 5685;  // twips: the controls and a margin of 105
// The buttons end at 6405 + 540 = 6945, and the margin of 105 below them gives 7050.
constexpr int kInnenHoehe = 7050;

}  // namespace

Form2_Zablage::Form2_Zablage()
{
    // Lets Form_KeyUp see Ctrl+1 while a text box or a button has the focus.
    KeyPreview = true;
    for (int i = 1; i <= 2; ++i)
        Label1.Anlegen(i);
    Command1.Anlegen(1);
}

void Form2_Zablage::Form_Load()
{
    Caption(L"Zwischenablage");
    if (HostVorhanden())
        Icon(Host().Fenster().Icon());
    Gestalten();
    // The inner area holds the controls with their margin on every frame the platform draws.
    Move(Left(), Top(), Width() + kInnenBreite - ScaleWidth(), Height() + kInnenHoehe - ScaleHeight());
    Image1.Move(0, 0);
    ZwischenablageLesen();
}

void Form2_Zablage::Gestalten()
{
    Picture1.Erstellen(*this, 105, 105, 5475, 2220);
    Image1.MousePointer(kit::vbSizeAll);
    Image1.Erstellen(Picture1, 105, 210, 0, 0);
    Image1.MouseDown = [this](int, int, int x, int y) {
        ziehen_ = true;
        ziehenX_ = x;
        ziehenY_ = y;
    };
    // Adds the pointer's distance from the pressed point: pressed at x 300 and now at 360, a Left
    // of 0 becomes 60.
    Image1.MouseMove = [this](int, int, int x, int y) {
        if (ziehen_)
            Image1.Move(Image1.Left() + x - ziehenX_, Image1.Top() + y - ziehenY_);
    };
    Image1.MouseUp = [this](int, int, int, int) { ziehen_ = false; };

    const wchar_t* beschriftungen[] = {L"Bild", L"Textdokument Nur-Text (*.txt)",
                                       L"Richtextformat RTF-Format, Text mit Formatierungen und Bild (*.rtf)"};
    const int oben[] = {2310, 4095, 6090};
    for (int i = 0; i < 3; ++i) {
        Label1(i).AutoSize = true;
        Label1(i).Caption(beschriftungen[i]);
        Label1(i).Erstellen(*this, 105, oben[i], 5475, 255);
    }

    Text1.MultiLine = true;
    Text1.ScrollBars = kit::vbVertical;
    Text1.ToolTipText(L"Nur-Text txt");
    Text1.Erstellen(*this, 105, 2625, 5475, 1485);
    RichTextBox1.ToolTipText(L"Richttextformat RTF");
    RichTextBox1.Erstellen(*this, 105, 4410, 5475, 1695);

    Command1(0).Picture = kit::Bild::Uebernehmen(BildLaden(L"UNDO"));
    Command1(0).ToolTipText(L"Aktualisieren (neu einlesen)");
    Command1(0).Erstellen(*this, 105, 6405, 1170, 540);
    Command1(1).Caption(L"Abbrechen");
    Command1(1).Font(kit::Schrift{.Name = L"Arial", .Size = 12});
    Command1(1).Erstellen(*this, 1470, 6405, 4110, 540);
    Command1.Click = [this](int i) { Command1_Click(i); };
}

void Form2_Zablage::ZwischenablageLesen()
{
    Caption(L"Zwischenablage - " + FormatDatum(Jetzt(), L"hh:nn:ss"));
    Image1.Move(0, 0);
    qx::Ablageinhalt inhalt = qx::AblageLesen();
    Image1.Picture(inhalt.Bild);
    Text1.Text(inhalt.Text);
    // Without rich text the box is emptied explicitly, so that the text of an earlier reading does
    // not stay.
    if (inhalt.Rtf.empty())
        RichTextBox1.Text(L"");
    else
        RichTextBox1.TextRTF(inhalt.Rtf);
    Label1(0).Caption(qx::Bildbeschriftung(inhalt.Bild.Groesse()));
}

void Form2_Zablage::Command1_Click(int Index)
{
    if (Index == 0)
        ZwischenablageLesen();
    else
        Unload();
}

void Form2_Zablage::Form_KeyUp(int& keyCode, int shift)
{
    // Only the Ctrl bit is tested, so the shortcut also works with Shift held.
    if (keyCode == '1' && (shift & kit::vbCtrlMask)) {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
    }
}
