/*
 * Turns the source picture into a temporary icon file and shows the result. IconTempErstellen is
 * the centre: quelle_ is stretched into the work area and into a template, the template becomes
 * ergebnis_, is reduced in colour depth, written to TempIconPfad and read back as icon_ for the
 * previews. Size and depth travel through the settings, so a handler must mark its choice before
 * it rebuilds. The handlers for size, depth, edge and colour change this shared state first and
 * then start the rebuild.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "zelqor/form2_ico/ikonmacher.h"
#include "zelqor/form2_ico/recentlisteicon.h"
#include "zelqor/ikon/bildoperationen.h"

#include <algorithm>

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";
constexpr COLORREF GRUEN = RGB(192, 255, 192);

kit::Bild AlsBild(const ikon::Pixelbild& pixel) { return kit::Bild::Uebernehmen(PixelAlsBitmap(pixel)); }

// A COLORREF keeps red in its lowest byte, the pixel buffers keep blue there: RGB(255, 0, 0) is
// 0x0000FF and becomes 0xFF0000. The same swap turns a pixel back into a COLORREF, as Pipette
// does.
uint32_t AlsPixel(COLORREF farbe) { return ikon::RotBlauTauschen(farbe & 0xFFFFFF); }

COLORREF Knopfflaeche() { return GetSysColor(COLOR_BTNFACE); }

}  // namespace

// Reads the stored choice, clamped to 0 to 6, and takes the edge from that label's Tag. The Tags
// must therefore be filled before the first rebuild.
int Form2_ico::BildAuswahlBreitex() const
{
    const int index = std::clamp(int(GetSettingZahl(OPTIONEN, L"BildformatAuswahl", 2)), 0, 6);
    return Randkante(Label1(index).Tag);
}

int Form2_ico::BildauswahlFarbtiefex() const
{
    return IKON_TIEFEN[size_t(std::clamp(int(GetSettingZahl(OPTIONEN, L"BildfarbtiefeAuswahl", 2)), 0, 5))];
}

// The work area is always 256 by 256, whatever the source measures; Pipette checks its coordinates
// against the same number.
void Form2_ico::ArbeitsflaecheZeigen()
{
    arbeitsflaeche_ = ikon::Gestreckt(quelle_, 256, 256, AlsPixel(Picture4.BackColor()));
    Picture1.Picture(AlsBild(arbeitsflaeche_));
}

void Form2_ico::QuelleSetzen(const kit::Bild& bild)
{
    const auto pixel = BitmapPixel(bild.Handle());
    // A bitmap that cannot be read leaves the old source and its icon in place.
    if (!pixel)
        return;
    quelle_ = *pixel;
    ArbeitsflaecheZeigen();
    IconTempErstellen();
}

// Rebuilds everything from quelle_ and the stored choices. NeuEinlesen replaces quelle_ without
// refreshing the work area and relies on this method to do it.
void Form2_ico::IconTempErstellen()
{
    const int tiefe = BildauswahlFarbtiefex();
    const int n = BildAuswahlBreitex();
    // Sources are read into one flat picture already, so the single-image step has nothing to do.
    ArbeitsflaecheZeigen();
    Picture2.BackColor(TransparenteFarbe);
    VorlageUndMaskenErstellen(n);
    FarbtiefeReduzieren(tiefe);

    Image4.Picture({});
    const kit::Bild ergebnisBild = AlsBild(ergebnis_);
    IconDateiSchreiben(ergebnisBild.Handle(), TempIconPfad, n, tiefe, TransparenteFarbe, true);
    // Reading the file back makes the preview show what was really written. If that fails, Image4
    // gets an empty picture.
    icon_ = IconDateiLesen(TempIconPfad, TransparenteFarbe);
    Image4.Picture(icon_ ? IconAlsBild(icon_, icon_.Breite(), icon_.Hoehe(), Knopfflaeche()) : kit::Bild{});
    Label9.Visible(true);
    // Has to run before VorschauBilderSetzen, which copies Image4's picture to the other sizes: at
    // 1 and 32 bits this call replaces that picture.
    TransparenzAnzeigen(tiefe);
    VorschauBilderSetzen();
    StatusAnzeigen(n);
}

void Form2_ico::VorlageUndMaskenErstellen(int n)
{
    vorlage_ = ikon::Gestreckt(quelle_, n, n, AlsPixel(Picture4.BackColor()));
    const auto masken = ikon::MaskenErstellen(vorlage_, AlsPixel(TransparenteFarbe));
    Picture1Mask1.Picture(AlsBild(masken.weiss));
    Picture1Mask2.Picture(AlsBild(masken.schwarz));
    // vorlage_ keeps the transparent colour, because BitmapSpeichernUnter saves it; at 1 bit
    // ergebnis_ gets black in its place.
    ergebnis_ = vorlage_;
    if (BildauswahlFarbtiefex() == 1)
        ergebnis_ = ikon::FarbeErsetzen(vorlage_, AlsPixel(TransparenteFarbe), 0);
}

// Reduces by a round trip through a bitmap file: ergebnis_ is written at the wanted depth and
// loaded again. If writing or reading fails, ergebnis_ keeps its unreduced pixels and the rebuild
// goes on with them.
void Form2_ico::FarbtiefeReduzieren(int tiefe)
{
    if (DateiVorhanden(TempMaskePfad))
        DeleteFileW(TempMaskePfad.c_str());
    const std::vector<COLORREF> palette = {Picture6(0).BackColor(), Picture6(1).BackColor()};
    const kit::Bild bild = AlsBild(ergebnis_);
    // The transparent colour is kept exactly, so that its area survives the reduction.
    if (BitmapSchreiben(bild.Handle(), tiefe, TempMaskePfad, &palette, TransparenteFarbe) <= 0)
        return;
    const kit::Bild reduziert = BildDateiLaden(TempMaskePfad);
    if (auto pixel = BitmapPixel(reduziert.Handle()))
        ergebnis_ = *pixel;
}

// Repaints copies only. arbeitsflaeche_ and ergebnis_ keep the transparent colour, so Pipette
// still finds the source's own colours there.
void Form2_ico::TransparenzAnzeigen(int tiefe)
{
    // The work area shows the source with its transparent area in the button face colour.
    Picture1.Picture(AlsBild(ikon::FarbeErsetzen(arbeitsflaeche_, AlsPixel(TransparenteFarbe), AlsPixel(Knopfflaeche()))));
    Picture1.ZOrder(0);
    // An earlier run at 1 or 32 bits may have left it visible.
    CommandIco32.Visible(false);
    if (tiefe == 1 || tiefe == 32) {
        const kit::Bild ohneTransparenz =
            AlsBild(ikon::FarbeErsetzen(ergebnis_, AlsPixel(TransparenteFarbe), AlsPixel(Knopfflaeche())));
        Image4.Picture(ohneTransparenz);
        CommandIco32.Picture(ohneTransparenz);
        CommandIco32.Visible(true);
        CommandIco32.ZOrder(0);
    }
    Label6.ForeColor(TransparenteFarbe);
}

void Form2_ico::VorschauBilderSetzen()
{
    for (int i = 0; i <= 6; ++i) {
        Picture3(i).Visible(false);
        Image3(i).Picture(Image4.Picture());
        Image3(i).Visible(true);
        Image3(i).ZOrder(0);
    }
    // CommandIco32 lies on the same rectangle as Image3(6), which the loop has just raised, so it
    // must be raised again to be seen.
    if (CommandIco32.Visible())
        CommandIco32.ZOrder(0);
}

void Form2_ico::StatusAnzeigen(int n)
{
    Caption(Programm().Produktname + L" - Transparentes Bild (Icon) erstellen, " + DateinameTeil(TempIconPfad));
    const std::wstring s = Groessentext(n);
    Command1(1).Caption(s + L" Kopieren");
    Command6.Caption(L"[F1]=Foto " + s + L"\r\n[Esc]=Abbrechen");
    CommandIco32.Caption(n < 256 ? s : L"");
    StatusBar1.Panels(1).Text(TempIconPfad);
    StatusBar1.Panels(2).Text(s + L"x" + std::to_wstring(StatusFarbtiefe));
    StatusBar1.Panels(3).Text(GroesseInEinheit(TempIconPfad, 0, L"KB") + L" KB");
    StatusBar1.Panels(3).ToolTipText(GroesseInEinheit(TempIconPfad, 0, L"Bytes") + L" Bytes = " +
                                     GroesseInEinheit(TempIconPfad, 0, L"KB") + L" KB = " +
                                     GroesseInEinheit(TempIconPfad, 0, L"MB") + L" MB");
    const std::wstring letzte = GetSetting(OPTIONEN, L"LetzteDatei");
    // Label12.Tag holds the path shown last. A rebuild with the same file therefore adds nothing
    // to the recent list, while a new path goes in as Recent00 and the list is then condensed.
    if (Label12.Tag != letzte && !letzte.empty()) {
        SaveSetting(RECENT_LISTE_ICON, L"Recent00", letzte);
        RecentListeIconVerdichten(RECENT_LISTE_ICON);
    }
    // Without a source file (the test picture) there is no path to show, and a size alone would stand lost.
    Label12.Caption(letzte.empty() ? L""
                                   : letzte + L"  " + std::to_wstring(quelle_.breite) + L"x" +
                                         std::to_wstring(quelle_.hoehe));
    Label12.Tag = letzte;
}

// Marks and stores the size without rebuilding, so callers can combine it with a depth change.
// Index 6 is the free edge, for which the two text boxes turn green.
void Form2_ico::FormatMarkieren(int index)
{
    index = std::clamp(index, 0, 6);
    for (int i = 0; i <= 6; ++i) {
        Label1(i).BorderStyle = i == index ? 1 : 0;
        Label1(i).BackStyle = i == index ? kit::vbOpaque : kit::vbTransparent;
        Label1(i).BackColor(GRUEN);
        Label1(i).ToolTipText(L"Icon-Größe (Symbolbild), Breite x Höhe, Maßeinheit Pixel");
        Label1(i).Refresh();
    }
    for (int i = 0; i <= 6; ++i)
        Image3(i).ToolTipText(L"re. Maustaste > Bild kopieren für eine externe Bildbearbeitung");
    for (int i = 0; i <= 1; ++i)
        Text1(i).BackColor(index == 6 ? GRUEN : RGB(255, 255, 255));
    SaveSetting(OPTIONEN, L"BildformatAuswahl", std::to_wstring(index));
}

void Form2_ico::FormatWaehlen(int index)
{
    FormatMarkieren(index);
    IconTempErstellen();
}

// Stores the depth for the next rebuild and sets StatusFarbtiefe, which the status bar and
// FarbtiefeWaehlen read.
void Form2_ico::FarbtiefeMarkieren(int index)
{
    index = std::clamp(index, 0, 5);
    StatusFarbtiefe = IKON_TIEFEN[size_t(index)];
    for (int i = 0; i <= 5; ++i) {
        Label2(i).BorderStyle = i == index ? 1 : 0;
        Label2(i).BackStyle = i == index ? kit::vbOpaque : kit::vbTransparent;
        Label2(i).BackColor(GRUEN);
        Label2(i).Refresh();
    }
    SaveSetting(OPTIONEN, L"BildfarbtiefeAuswahl", std::to_wstring(index));
}

void Form2_ico::FarbtiefeWaehlen(int index)
{
    FarbtiefeMarkieren(index);
    // At 1 bit the white and black fields replace Picture2 and Picture4, whose places they share.
    const bool einBit = StatusFarbtiefe == 1;
    Picture6(2).Visible(einBit);
    Picture6(3).Visible(einBit);
    Picture2.Visible(!einBit);
    Picture4.Visible(!einBit);
    IconTempErstellen();
}

void Form2_ico::FaviconFormatSetzen()
{
    // Only marked here, since FarbtiefeWaehlen rebuilds once for both choices.
    FormatMarkieren(0);
    FarbtiefeWaehlen(1);
}

void Form2_ico::RandkanteGeaendert(int index)
{
    if (aenderungLaeuft_)
        return;
    // Setting a text can raise Change again, for this box or the other. The flag ends such nested
    // calls at once, so typing in one box rebuilds the icon a single time.
    aenderungLaeuft_ = true;
    const std::wstring text = RandkantenText(Text1(index).Text());
    if (text != Text1(index).Text())
        Text1(index).Text(text);
    Text1(1 - index).Text(text);
    aenderungLaeuft_ = false;
    // Below 1 the edge is taken as 1: the writer takes only 1 to 256.
    Label1(6).Tag = std::to_wstring(Randkante(Text1(0).Text()));
    FormatWaehlen(6);
}

void Form2_ico::Pipette(int x, int y)
{
    if (x < 0 || y < 0 || x >= 256 || y >= 256)
        return;
    // Below 24 bits the depth step may have shifted the colours, so a pixel of the source might no
    // longer occur in the icon.
    if (BildauswahlFarbtiefex() < 24 && icon_) {
        // The colour as it is after the depth step: the icon drawn at 256 on the swatch colour.
        const kit::Bild vorschau = IconAlsBild(icon_, 256, 256, Picture4.BackColor());
        if (auto pixel = BitmapPixel(vorschau.Handle()))
            TransparenteFarbe = ikon::RotBlauTauschen(pixel->at(x, y) & 0xFFFFFF);
    } else {
        TransparenteFarbe = ikon::RotBlauTauschen(arbeitsflaeche_.at(x, y) & 0xFFFFFF);
    }
    Picture4.BackColor(TransparenteFarbe);
    IconTempErstellen();
}

void Form2_ico::SchwarzWeissGewaehlt(int index)
{
    // TransparenteFarbe drives the rebuild and Picture4 is the swatch the colour bar reads; both
    // are set together before the rebuild.
    TransparenteFarbe = Picture6(index).BackColor();
    Picture4.BackColor(TransparenteFarbe);
    FarbtiefeWaehlen(0);
}

void Form2_ico::TransparenteFarbeWaehlen()
{
    const COLORREF start = COLORREF(GetSettingZahl(OPTIONEN, L"IconTransparentFarbe", long(Picture4.BackColor())));
    const auto farbe = Dialog().FarbeWaehlen(start);
    // Cancelling leaves the colour, the setting and the icon as they were.
    if (!farbe)
        return;
    SaveSetting(OPTIONEN, L"IconTransparentFarbe", std::to_wstring(*farbe));
    TransparenteFarbe = *farbe;
    Picture4.BackColor(TransparenteFarbe);
    IconTempErstellen();
}

// Shows a colour without choosing it: TransparenteFarbe stays, and the next rebuild sets Picture2
// back to it.
void Form2_ico::FarbeAnzeigen(COLORREF farbe)
{
    Picture2.BackColor(farbe);
    Label4.Caption(FarbAnzeige(farbe));
    if (Picture5.Visible())
        FarbcodeLeisteFuellen();
}

void Form2_ico::MausradBewegen(int kerben)
{
    const int wert = MausradWert(VScroll1.Value, VScroll1.SmallChange, kerben, VScroll1.Min, VScroll1.Max);
    // When the wheel does not change the value, the gallery is not asked to load again.
    if (wert == VScroll1.Value)
        return;
    VScroll1.Value = wert;
    LeistenwerteSetzen();
    BildergalerieICON(L"", 1, wert);
    PfeilbewegenmitValue(wert);
}

}  // namespace zelqor
