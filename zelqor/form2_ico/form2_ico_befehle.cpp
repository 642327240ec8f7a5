/*
 * Creates the form's command pictures and labels, connects their events and carries out the
 * actions behind them. BefehleGestalten creates the controls at a placeholder rectangle and
 * BefehleAnordnen later moves them to their computed places. The handlers work on the temporary
 * icon at TempIconPfad or on the last source file, whose path comes from the settings or from
 * Label12's Tag.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/zwischenablage.h"
#include "zelqor/form2_ico/platzieren.h"

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";

}  // namespace

void Form2_ico::BefehleGestalten()
{
    Image7.ToolTipText(L"Neu einlesen        (aus Datei)");
    Image7.Stretch(true);
    Image7.Ausgeschnitten(true);  // the key colour of the resource picture is transparent
    Image7.Picture(kit::Bild::Uebernehmen(BildLaden(L"UNDO")));
    Image7.MouseDown = [this](int, int, int, int) { Image7.BorderStyle(1); };
    Image7.MouseUp = [this](int, int, int, int) { Image7.BorderStyle(0); };
    Image7.Click = [this] { NeuEinlesen(); };
    Image7.Erstellen(*this, 0, 0, 300, 300);
    Image5.ToolTipText(L"Hintergrundbild  Ein/Aus");
    Image5.Stretch(true);
    Image5.Ausgeschnitten(true);  // the key colour of the resource picture is transparent
    Image5.Picture(kit::Bild::Uebernehmen(BildLaden(L"MENUICONBILDSCHIRMFOTO")));
    Image5.Click = [this] { Image1.Visible(!Image1.Visible()); };
    Image5.Erstellen(*this, 0, 0, 300, 300);

    // The order fixes the meaning of the index in MenueLabel. Label 4 is the left-aligned hint; a
    // click on it opens the paint program just as label 0 does.
    const wchar_t* texte[] = {L"Bildprogramm", L"Öffnen mit...", L"Dateipfad...", L"Infos",
                              L"1. Kopieren  2. Bearbeiten 3. Einfügen."};
    for (int i = 0; i <= 4; ++i) {
        LabelMenü(i).Alignment = i == 4 ? kit::vbLeftJustify : kit::vbCenter;
        LabelMenü(i).BackColor(RGB(255, 255, 192));
        // i is captured by value because the handler runs long after the loop has ended.
        LabelMenü(i).MouseDown = [this, i](int, int, int, int) {
            LabelMenü(i).BackStyle = kit::vbOpaque;
            LabelMenü(i).Refresh();
        };
        // MouseUp is used since MenueLabel needs to know the button.
        LabelMenü(i).MouseUp = [this, i](int button, int, int, int) { MenueLabel(i, button); };
        LabelMenü(i).Erstellen(*this, 0, 0, 300, 300);
        LabelMenü(i).Caption(texte[i]);
    }
    // The Tag holds the bare path, while the caption also carries the picture size.
    Label12.Click = [this] { ImExplorerZeigen(Label12.Tag, true); };

    // Panels count from 1; the second one, with size and depth, does not react.
    StatusBar1.PanelClick = [this](kit::Panel& panel) {
        if (panel.Index() == 1)
            IconOrdnerZeigen(TempIconPfad);
        else if (panel.Index() == 3) {
            std::wstring pfad = TempIconPfad;
            EigenschaftenZeigen(pfad);
        }
    };
    // The timer ticks far more often than once a second. Comparing the time text lets the
    // clipboard be examined on just the first tick of a second; the paste button is enabled when
    // its content is described as a picture.
    Timer1.Timer = [this] {
        const std::wstring jetzt = FormatDatum(Jetzt(), L"hh:nn:ss");
        if (Timer1.Tag == jetzt)
            return;
        Timer1.Tag = jetzt;
        Command1(0).Enabled(ZwischenablageInhalt().find(L"Bild") != std::wstring::npos);
    };
}

void Form2_ico::BefehleAnordnen(const IkonAnordnung& a)
{
    Platzieren(Image7, a.Image7);
    Platzieren(Image5, a.Image5);
    for (int i = 0; i <= 4; ++i)
        Platzieren(LabelMenü(i), a.LabelMenue[size_t(i)]);
}

void Form2_ico::MenueLabel(int index, int button)
{
    LabelMenü(index).BackStyle = kit::vbTransparent;
    LabelMenü(index).Refresh();
    switch (index) {
    case 1: OeffnenMitDialog(TempIconPfad); break;
    // The left button shows the last source file, another button the temporary icon.
    case 2: ImExplorerZeigen(button == kit::vbLeftButton ? GetSetting(OPTIONEN, L"LetzteDatei") : TempIconPfad, true); break;
    case 3: {
        std::wstring pfad = TempIconPfad;
        EigenschaftenZeigen(pfad);
        break;
    }
    default: InPaintBearbeiten(); break;
    }
}

void Form2_ico::IconOrdnerZeigen(const std::wstring& pfad)
{
    // Cancel is the default button, so pressing Enter does not open the folder.
    if (Dialog().MsgBox(OrdnerTeil(pfad) + L"\r\n\r\nOrdner öffnen?\r\n",
                        vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        ImExplorerZeigen(pfad, true);
}

// KeyPreview is on, so Escape arrives here even when a control has the focus.
void Form2_ico::Form_KeyUp(int& keyCode, int)
{
    if (keyCode == VK_ESCAPE)
        File1.Visible(false);
}

}  // namespace zelqor
