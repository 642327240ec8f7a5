/*
 * Runs the colour-name window: a grid of coloured labels, four text boxes for name, hex code,
 * decimal value and RGB text, and a swatch holding the current choice. While the grid is visible,
 * hovering shows a cell's values in the boxes, a click puts it on the swatch, and typing searches
 * the grid. With the grid hidden, typing a code or value converts it for the other boxes. zellen_
 * holds the cells' data and LabelFN their labels under the same numbers. The choice leaves through
 * the settings key that OK writes, the one Form_Load reads the start colour from.
 */
#include "shared_windows/farbnamen/form2_farbennamen.h"

#include "common/kit/farbe.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/abbruch.h"
#include "common/util/farben.h"
#include "common/util/texte.h"

#include <algorithm>

namespace {

constexpr wchar_t kAbschnitt[] = L"Recent_FarbenNamen";
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kHellgruen = RGB(192, 255, 192);

void PixelPlatz(kit::Control& control, int x, int y, int breite, int hoehe)
{
    control.Move(kit::PixelZuTwipsX(x), kit::PixelZuTwipsY(y), kit::PixelZuTwipsX(breite), kit::PixelZuTwipsY(hoehe));
}

}  // namespace

Form2_FarbenNamen::Form2_FarbenNamen()
{
    KeyPreview = true;
    for (int i = 1; i <= 3; ++i)
        TextFN.Anlegen(i);
    for (int i = 1; i <= 2; ++i)
        CommandFN.Anlegen(i);
}

void Form2_FarbenNamen::Form_Load()
{
    // Form_Resize returns while this is set, so that nothing is laid out before Gestalten has
    // created the controls.
    WirdGeladen = true;
    Caption(L"Farbnamen - " + Programm().Produktname);
    Gestalten();
    CommandFN(0).BackColor(static_cast<COLORREF>(GetSettingZahl(kAbschnitt, kAbschnitt, 0)));
    WirdGeladen = false;
}

void Form2_FarbenNamen::Gestalten()
{
    PictureFNRahmen.BorderStyle(kit::vbBSNone);
    PictureFNRahmen.Erstellen(*this, 0, 0, 300, 300);
    PictureFN.BorderStyle(kit::vbBSNone);
    PictureFN.BackColor(kWeiss);
    PictureFN.Erstellen(PictureFNRahmen, 0, 0, 300, 300);

    // Element 0 is the pattern for the grid's cells and is hidden once they are built. While its
    // Tag is not empty, hovering over cells is ignored; a cell click and a rebuild clear it.
    kit::Label& vorlage = LabelFN(0);
    vorlage.Alignment = kit::vbCenter;
    vorlage.BackStyle = kit::vbOpaque;
    vorlage.BackColor(kWeiss);
    vorlage.ForeColor(RGB(192, 192, 192));
    vorlage.Font(kit::Schrift{.Name = L"MS Sans Serif", .Size = 8.25, .Bold = true});
    vorlage.Caption(L"x");
    vorlage.Erstellen(PictureFN, 0, 0, 300, 300);
    LabelFN.MouseMove = [this](int i, int, int, int, int) {
        if (LabelFN(0).Tag.empty())
            MausUeber(std::to_wstring(i) + L"LabelFN", i);
    };
    LabelFN.MouseUp = [this](int i, int button, int, int, int) { LabelFN_MouseUp(i, button); };

    for (auto [label, text] : {std::pair{&LabelUmrechnen, L"Umrechnen"}, std::pair{&LabelFNMehr, L"Mehr..."}}) {
        label->Alignment = kit::vbCenter;
        label->BorderStyle = 1;
        // The green shows only while BackStyle is opaque; MausUeber and the conversion mode switch
        // that, not the colour.
        label->BackStyle = kit::vbTransparent;
        label->BackColor(kHellgruen);
        label->Font(kit::Schrift{.Name = L"Microsoft Sans Serif", .Size = 12});
        label->Caption(text);
        label->Erstellen(PictureFNRahmen, 0, 0, 300, 300);
    }
    // Keeps the plain caption, to which the conversion mode adds " An" and which it restores
    // afterwards.
    LabelUmrechnen.Tag = L"Umrechnen";
    LabelUmrechnen.MouseMove = [this](int, int, int, int) { MausUeber(L"LabelUmrechnen", 0); };
    LabelFNMehr.MouseMove = [this](int, int, int, int) { MausUeber(L"LabelFNMehr", 0); };
    LabelUmrechnen.Click = [this] { LabelUmrechnen_Click(); };
    LabelFNMehr.Click = [this] { LabelFNMehr_Click(); };

    const wchar_t* tipps[] = {
        L"Buchstaben eingeben. B=blue, darkblue, beige...",
        L"Hexadezimalwert eingeben (Beispiel: ''#FF0000'' =Rot, Gültige Eingabewerte: 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F)",
        L"Teil einer Dezimalzahl eingeben  (Farbwert ...124...)", L"RGB ( Rot, Grün, Blau)  (Anteile 0-256)"};
    for (int i = 0; i <= 3; ++i) {
        TextFN(i).Font(kit::Schrift{.Name = L"Microsoft Sans Serif", .Size = i == 3 ? 9.75 : 12, .Bold = true});
        TextFN(i).Erstellen(PictureFNRahmen, 0, 0, 300, 300);
        TextFN(i).ToolTipText(tipps[i]);
    }
    TextFN.MouseMove = [this](int i, int, int, int, int) { MausUeber(std::to_wstring(i) + L"TextFN", 0); };
    TextFN.Ereignis(&kit::Control::KeyUp, [this](int i, int&, int) { TextFN_KeyUp(i); });
    TextFN(1).Change = [this] { TextFN1_Change(); };

    const wchar_t* knoepfe[][2] = {{L"", L"Auswahl"},
                                   {L"&OK", L"Auswahl übernehmen und Fenster ausblenden"},
                                   {L"&Abbrechen [Esc]", L"Fenster schliessen"}};
    for (int i = 0; i <= 2; ++i) {
        CommandFN(i).Caption(knoepfe[i][0]);
        CommandFN(i).Erstellen(PictureFNRahmen, 0, 0, 300, 300);
        CommandFN(i).ToolTipText(knoepfe[i][1]);
    }
    // 0 stands for no cell, so hovering over the swatch brings back the remembered values.
    CommandFN(0).Tag = L"0";
    CommandFN.Click = [this](int i) { CommandFN_Click(i); };
    CommandFN.MouseMove = [this](int i, int, int, int, int) {
        if (i == 0 && PictureFN.Visible())
            RasterFarbeAnzeigen(static_cast<int>(ValGanz(CommandFN(0).Tag)));
    };
}

void Form2_FarbenNamen::Form_Resize()
{
    if (WirdGeladen || !Loaded() || IsIconic(hWnd()))
        return;
    const int breite = kit::TwipsZuPixelX(ScaleWidth());
    const int hoehe = kit::TwipsZuPixelY(ScaleHeight());
    PixelPlatz(PictureFNRahmen, 0, 0, breite, hoehe);
    const int kastenHoehe = 27, labelHoehe = 27, knopfHoehe = 33;
    // The three rows below take 27 + 27 + 33 = 87 pixels; a height of 600 leaves 513 for the grid,
    // and one under 87 leaves 0 rather than a negative size.
    const int rasterHoehe = std::max(0, hoehe - kastenHoehe - labelHoehe - knopfHoehe);
    PixelPlatz(PictureFN, 0, 0, breite, rasterHoehe);
    const int q = breite / 4;
    PixelPlatz(LabelUmrechnen, 0, rasterHoehe, 2 * q, labelHoehe);
    PixelPlatz(LabelFNMehr, 2 * q, rasterHoehe, breite - 2 * q, labelHoehe);
    for (int i = 0; i <= 3; ++i)
        PixelPlatz(TextFN(i), i * q, rasterHoehe + labelHoehe, q, kastenHoehe);
    const int w = breite / 20, knopfOben = hoehe - knopfHoehe;
    PixelPlatz(CommandFN(0), 0, knopfOben, 2 * w, knopfHoehe);
    PixelPlatz(CommandFN(1), 2 * w, knopfOben, 9 * w, knopfHoehe);
    PixelPlatz(CommandFN(2), 11 * w, knopfOben, 9 * w, knopfHoehe);
    // Cell sizes depend on the window's size, so each resize rebuilds all labels.
    FarbenRasterAufbauen();
}

void Form2_FarbenNamen::FarbenRasterAufbauen()
{
    // A pot without a saved colour is white.
    zellen_ = FarbrasterZellen([](int n) { return static_cast<COLORREF>(GetSettingZahl(kAbschnitt, Topfschluessel(n), kWeiss)); });
    const int seite = Rasterseite(qx::Farbnamentabelle().size());
    const int zellBreite = kit::TwipsZuPixelX(PictureFN.ScaleWidth()) / seite;
    const int zellHoehe = kit::TwipsZuPixelY(PictureFN.ScaleHeight()) / seite;
    LabelFN(0).Tag.clear();
    // From the top down to 1, so that the pattern at 0 stays.
    while (LabelFN.UBound() > 0)
        LabelFN.Unload(LabelFN.UBound());
    for (const Farbzelle& zelle : zellen_) {
        // Input may break off the long build. zellen_ is then complete but some labels are
        // missing, which is why the other methods ask LabelFN.Vorhanden before they use a cell.
        if (qx::EingabeWartet()) {
            std::wstring meldung;
            if (WeiterNachUnterbrechung(meldung) == 2)
                break;
        }
        const int n = zelle.Nummer;
        kit::Label& label = LabelFN.Load(n);
        // Numbers start at 1: with 13 cells a row, cell 14 gives 13 % 13 = 0 and 13 / 13 = 1, the
        // first cell of the second row.
        PixelPlatz(label, ((n - 1) % seite) * zellBreite, ((n - 1) / seite) * zellHoehe, zellBreite, zellHoehe);
        label.Caption(std::to_wstring(n));
        label.BackColor(zelle.Farbe);
        label.ToolTipText(zelle.Tipp);
        label.Tag = zelle.Tag;
        if (zelle.Topf) {
            label.BorderStyle = 1;
            label.ForeColor(RGB(0, 0, 0));
        }
        label.Visible(true);
    }
    LabelFN(0).Visible(false);
}

void Form2_FarbenNamen::RasterFarbeAnzeigen(int n)
{
    // A lock: writing the hex box raises its Change, and TextFN1_Change leaves at once while this
    // Tag is set. It has to be cleared at the end, or typed codes would no longer be converted
    // there.
    TextFN(0).Tag = L"1";
    // 0 means no cell: the values kept by Merken return, but a pot's hint is not taken for a name.
    if (n == 0) {
        TextFN(0).Text(MerkName.find(L"Farbtopf") != std::wstring::npos ? L"" : MerkName);
        TextFN(1).Text(MerkHex);
        TextFN(2).Text(MerkWert);
        TextFN(3).Text(MerkRGB);
    } else if (n <= static_cast<int>(zellen_.size()) && LabelFN.Vorhanden(n)) {
        const kit::Label& zelle = LabelFN(n);
        const COLORREF farbe = zelle.BackColor();
        TextFN(0).Text(zelle.ToolTipText());
        TextFN(1).Text(qx::Gross(zelle.Tag));
        TextFN(2).Text(std::to_wstring(farbe));
        TextFN(0).BackColor(farbe);
        TextFN(3).Text(RgbText(farbe));
    }
    FarbtextFormatieren();
    TextFN(0).Tag.clear();
}

// The name box's size and text colour for what it shows now.
void Form2_FarbenNamen::FarbtextFormatieren()
{
    kit::TextBox& name = TextFN(0);
    name.FontSize(name.Text().find(L"Farbtopf") != std::wstring::npos ? 8 : TextFN(1).Font().Size);
    name.ForeColor(NamensSchriftfarbe(kit::FarbeAufgeloest(name.BackColor())));
    // Comes after the choice of black or white, which it overrides.
    if (GrauerHexText(TextFN(1).Text()))
        name.ForeColor(kit::vbGrayText);
}

void Form2_FarbenNamen::MausUeber(const std::wstring& key, int n)
{
    // Mouse moves repeat over the same element; only entering another one does any work.
    if (key == LetztesElement && !key.empty())
        return;
    LetztesElement = key;
    if (n > 0)
        RasterFarbeAnzeigen(n);
    const int umrechnen = key == L"LabelUmrechnen" || Umrechnungsmodus() ? kit::vbOpaque : kit::vbTransparent;
    const int mehr = key == L"LabelFNMehr" ? kit::vbOpaque : kit::vbTransparent;
    if (LabelUmrechnen.BackStyle != umrechnen || LabelFNMehr.BackStyle != mehr) {
        LabelUmrechnen.BackStyle = umrechnen;
        LabelFNMehr.BackStyle = mehr;
        LabelUmrechnen.Refresh();
        LabelFNMehr.Refresh();
    }
}

void Form2_FarbenNamen::LabelFN_MouseUp(int Index, int Button)
{
    if (Index < 1 || Index > static_cast<int>(zellen_.size()) || !LabelFN.Vorhanden(Index))
        return;
    kit::Label& zelle = LabelFN(Index);
    // A right click on a pot changes it for good. The label, zellen_, which the search reads, and
    // the setting, which the next rebuild reads, must all get the new colour. After a cancel the
    // pot is just selected.
    if (zellen_[Index - 1].Topf && Button == kit::vbRightButton) {
        if (const auto farbe = MehrFarbe(zelle.BackColor())) {
            zelle.BackColor(*farbe);
            zelle.Tag = qx::FarbeAlsHtml(*farbe);
            zellen_[Index - 1].Farbe = *farbe;
            zellen_[Index - 1].Tag = zelle.Tag;
            SaveSetting(kAbschnitt, Topfschluessel(Index), std::to_wstring(*farbe));
        }
    }
    RasterFarbeAnzeigen(Index);
    CommandFN(0).BackColor(zelle.BackColor());
    CommandFN(0).ToolTipText(zelle.ToolTipText());
    // A cell number again: MehrFarbe may just have left a colour value in this Tag and a bare ">"
    // as the caption.
    CommandFN(0).Tag = std::to_wstring(Index);
    CommandFN(0).Caption(std::to_wstring(Index) + L" >");
    CommandFN(1).BackColor(kit::SystemFarbe(COLOR_INFOBK));
    LabelFN(0).Tag.clear();
}

void Form2_FarbenNamen::CommandFN_Click(int Index)
{
    switch (Index) {
    case 0: Swatchklick(); break;
    case 1:
        // The only exit that writes this key; after the others it still holds the start colour,
        // which FarbeAuswaehlen takes as no choice.
        SaveSetting(kAbschnitt, kAbschnitt, std::to_wstring(kit::FarbeAufgeloest(CommandFN(0).BackColor())));
        Unload();
        break;
    default: Unload(); break;
    }
}

void Form2_FarbenNamen::Form_KeyUp(int& keyCode, int)
{
    if (keyCode == VK_ESCAPE)
        Unload();
}

void Form2_FarbenNamen::Swatchklick()
{
    const std::wstring beschriftung = CommandFN(0).Caption();
    // A caption such as "14 >" means that Tag is a cell number. A bare ">" (from the dialog) or an
    // empty one sends the click on to work the values out from the swatch's colour.
    if (beschriftung != L">" && !beschriftung.empty()) {
        RasterFarbeAnzeigen(static_cast<int>(ValGanz(CommandFN(0).Tag)));
        return;
    }
    const COLORREF farbe = kit::FarbeAufgeloest(CommandFN(0).BackColor());
    TextFN(0).Text(L"...");
    TextFN(1).Text(qx::FarbeAlsHtml(farbe));
    TextFN(2).Text(std::to_wstring(farbe));
    TextFN(0).BackColor(farbe);
    TextFN(3).Text(RgbText(farbe));
}

std::optional<COLORREF> Form2_FarbenNamen::MehrFarbe(COLORREF Farbvorgabe)
{
    const auto farbe = qx::FarbeWaehlen(Farbvorgabe, L"Andere Farbe wählen...");
    if (farbe) {
        CommandFN(0).BackColor(*farbe);
        CommandFN(0).ToolTipText(L"Auswahl");
        CommandFN(0).Tag = std::to_wstring(*farbe);
        CommandFN(0).Caption(L">");
    }
    return farbe;
}

void Form2_FarbenNamen::LabelFNMehr_Click()
{
    MehrFarbe(kit::FarbeAufgeloest(CommandFN(0).BackColor()));
    Swatchklick();
    std::wstring html = qx::FarbeAlsHtml(kit::FarbeAufgeloest(CommandFN(0).BackColor()));
    // Replaces the name Swatchklick put there with the first one the grid has for this code, or
    // with nothing when no cell matches.
    TextFN(0).Text(Farbe_HexVergleichNamezurück(html));
}

std::wstring Form2_FarbenNamen::Farbe_HexVergleichNamezurück(std::wstring& text) const
{
    return Farbe_HexVergleichNamezurueck(zellen_, text);
}

void Form2_FarbenNamen::Merken()
{
    MerkName = TextFN(0).Text();
    MerkHex = TextFN(1).Text();
    MerkWert = TextFN(2).Text();
    MerkRGB = TextFN(3).Text();
}

void Form2_FarbenNamen::LabelUmrechnen_Click()
{
    // Needed both ways: on leaving, RasterFarbeAnzeigen(0) writes back what the boxes held in
    // conversion mode.
    Merken();
    if (!Umrechnungsmodus()) {
        LabelUmrechnen.BackStyle = kit::vbOpaque;
        PictureFN.Visible(false);
        PictureFNRahmen.BackColor(TextFN(0).BackColor());
        FarbenRasterAufbauen();
        TextFN(0).Text(L"");
        LabelUmrechnen.Caption(LabelUmrechnen.Tag + L" An");
        return;
    }
    LabelUmrechnen.BackStyle = kit::vbTransparent;
    qx::HtmlFarbeNormieren(MerkHex, L"#");
    PictureFN.Visible(true);
    CommandFN(0).ToolTipText(TextFN(0).Text());
    CommandFN(0).Tag = L"0";
    CommandFN(0).Caption(L"");
    PictureFNRahmen.BackColor(BackColor());
    // TextFN1_Change may have coloured this ground, and cells that do not match a search are
    // transparent and must show white.
    PictureFN.BackColor(kWeiss);
    RasterFarbeAnzeigen(0);
    LabelUmrechnen.Caption(LabelUmrechnen.Tag);
}

void Form2_FarbenNamen::TextFN_KeyUp(int Index)
{
    const std::wstring text = TextFN(Index).Text();
    if (PictureFN.Visible()) {
        for (const Farbzelle& zelle : zellen_) {
            if (!LabelFN.Vorhanden(zelle.Nummer))
                continue;
            const bool passt = ZellePasst(zelle, static_cast<Farbfeld>(Index), text);
            LabelFN(zelle.Nummer).BackStyle = passt ? kit::vbOpaque : kit::vbTransparent;
        }
        PictureFN.Refresh();
        return;
    }
    switch (Index) {
    case FeldHex: {
        if (const auto farbe = FarbeAusHexEingabe(text))
            TextFN(2).Text(std::to_wstring(*farbe));
        std::wstring ziffern = qx::ErsetzenAlle(text, L"#", L"");
        // FarbeAusHexEingabe pads its own copy, so the RGB text needs the same padding: "F" counts
        // as "F00000" for both boxes.
        if (ziffern.size() < 6)
            ziffern.resize(6, L'0');
        TextFN(3).Text(Farbe_RGBText(ziffern));
        break;
    }
    case FeldWert: {
        const auto farbe = static_cast<COLORREF>(ValGanz(text));
        PictureFNRahmen.BackColor(farbe);
        std::wstring html = qx::FarbeAlsHtml(farbe);
        // Written before the next call, because Farbe_RGBText turns html into its "&H" form. The
        // value 65280 gives "#00FF00" here and "RGB(0,255,0)" below.
        TextFN(1).Text(html);
        TextFN(3).Text(Farbe_RGBText(html));
        break;
    }
    case FeldRgb:
        if (const auto farbe = FarbeAusRgbText(text)) {
            PictureFNRahmen.BackColor(*farbe);
            TextFN(2).Text(std::to_wstring(*farbe));
            TextFN(1).Text(qx::FarbeAlsHtml(*farbe));
        }
        break;
    default: break;
    }
    // The decimal box is the common result of the branches; after a hex or RGB text that could not
    // be read it still supplies the colour it held.
    const auto farbe = static_cast<COLORREF>(ValGanz(TextFN(2).Text()));
    PictureFNRahmen.BackColor(farbe);
    CommandFN(0).BackColor(farbe);
    TextFN(0).BackColor(farbe);
}

void Form2_FarbenNamen::TextFN1_Change()
{
    if (!TextFN(0).Tag.empty())
        return;
    if (PictureFN.Visible()) {
        PictureFN.BackColor(kWeiss);
        return;
    }
    // An emptied box is read as "0"; text that gives no colour leaves the other boxes as they are.
    std::wstring v = qx::Gross(TextFN(1).Text());
    if (v.empty())
        v = L"0";
    qx::HtmlFarbeNormieren(v, L"#");
    const auto farbe = qx::HtmlAlsFarbe(v);
    if (!farbe)
        return;
    PictureFN.BackColor(*farbe);
    CommandFN(0).BackColor(*farbe);
    CommandFN(0).Tag = L"0";
    TextFN(0).Text(Farbe_HexVergleichNamezurück(v));
    TextFN(2).Text(std::to_wstring(*farbe));
    TextFN(3).Text(RgbText(*farbe));
    FarbtextFormatieren();
    Merken();
    TextFN(0).BackColor(*farbe);
}
