/*
 * Runs the icon strip, which turns the crop box of the cut-out page into an icon with a chosen
 * size, colour depth and transparent colour. IkonleisteGestalten fills the controls and
 * IkonleisteEreignisse connects them; most changes end in Iconerstellen. That method cuts the
 * picture, lets KopieFarbtiefe reduce it, and shows the result in Picture6, Picture8 and Image3.
 * Picture6 is the shared state: saving and colour picking read their pixels from it. The setting
 * IconOrdner links saving, opening and the file info.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/controls/mauszeiger.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "zelqor/ausschnitt/ausschnittregeln.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/ikon/bitmapformat.h"
#include "zelqor/ikon/plattform/iconausdatei.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <algorithm>

namespace zelqor {
namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";
constexpr wchar_t kKeineDatei[] = L"Datei nicht gefunden. Zuerst speichern.";

// Compares without regard to case. The length test comes first, so the pointer cannot land before
// the start of a short path. For "BILD.ICO" and ".ico" it compares from position 8 - 4 = 4.
bool EndetAuf(const std::wstring& pfad, const wchar_t* endung)
{
    const size_t n = wcslen(endung);
    return pfad.size() >= n && _wcsicmp(pfad.c_str() + pfad.size() - n, endung) == 0;
}

kit::Bild AlsBild(const Pixelbild& bild) { return kit::Bild::Uebernehmen(AlsBitmap(bild)); }

}  // namespace

void Form1::IkonleisteGestalten()
{
    for (const auto& text : IconGroessenListe())
        ComboGF(0).AddItem(text);
    for (const auto& text : IconTiefenListe())
        ComboGF(1).AddItem(text);
    ComboGF(0).Caption(L"32 x 32");
    // Preselects the second depth, so the list must hold at least two entries.
    ComboGF(1).Caption(IconTiefenListe()[1]);
    Command4.ToolTipText(L"Leiste ausblenden");
    kit::Schrift klein = Command5.Font();
    klein.Size = 7;
    Command5.Font(klein);
    Command7.Font(klein);
    Command5.Caption(L"Bild...");
    Command5.ToolTipText(L"Bild speichern... / Letzte Datei-Info");
    Command7.Caption(L"Datei");
    Command7.ToolTipText(L"Dia aus Datei erstellen (Icon, 4 Bit, 32x32 Pixel).");
    Picture6.ToolTipText(L"Transparente Farbe wählen");
    Label2.ToolTipText(L"Zurücksetzen auf Standard-Transparentfarbe?");
    Label2.BackStyle = kit::vbOpaque;
    Label2.BackColor(RGB(255, 255, 255));
    Picture8.ToolTipText(L"Vorschau Icon");
    Image3.ToolTipText(L"Icon-Test");
    // Elements 0 and 1 are the two selectable colours; element 2 is the reset button and needs
    // just a background.
    const COLORREF toepfe[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        PictureSW(i).BackColor(toepfe[i]);
        PictureSW(i).ToolTipText(i < 2 ? L"Farbe auswählen..." : L"Farbtöpfe zurücksetzen");
    }
    // The handlers rely on these positions: 0 to 4 are sizes, 6 to 8 depths, 5 and 9 separators,
    // 10 cancels. They also tell a size from a depth by the letter x, so a depth caption must not
    // contain one.
    int i = 0;
    for (const wchar_t* caption : {L"16 x 16 Pixel Icon", L"24 x 24 Pixel Icon ", L"32 x 32 Pixel Icon ",
                                   L"48 x 48 Pixel Icon ", L"64 x 64 Pixel Icon ", L"-", L"16 Farbtiefe ",
                                   L"256 Farbtiefe ", L"Echt Farbtiefe ", L"-", L"[ Abbrechen ]"}) {
        mnuIcon.Load(i);
        mnuIcon(i++).Caption(caption);
    }
    mnuIconMenu.Hinzufuegen(mnuIcon);
}

void Form1::IkonleisteEreignisse()
{
    for (int i = 0; i < 2; ++i) {
        ComboGF(i).Click = [this] { Iconerstellen(-1); };
        ComboGF(i).Change = [this] { Iconerstellen(-1); };
    }
    // The left button picks the transparent colour from the picture, another button shows the file
    // info. The mouse position arrives in twips and the bitmap counts pixels: at 15 twips per
    // pixel, x = 150 is pixel 10. A click beside the picture fails the range test and keeps the
    // old colour.
    Picture6.MouseUp = [this](int b, int, int x, int y) {
        if (b != kit::vbLeftButton) {
            DateiInfoIcon();
            return;
        }
        const Pixelbild bild = AusBitmap(Picture6.Picture().Handle());
        const int px = kit::TwipsZuPixelX(x), py = kit::TwipsZuPixelY(y);
        if (px >= 0 && py >= 0 && px < bild.breite && py < bild.hoehe)
            Label2.BackColor(AlsFarbe(bild.at(px, py) & 0xFFFFFF));
        Iconerstellen(-1);
    };
    // Switches between white and the last other colour, which the Tag keeps as a decimal number.
    // Starting with white and an empty Tag, the first click gives light grey, the second stores
    // 12632256 and returns to white, the third brings the grey back. The Tag must stay empty or
    // numeric, because std::stoul throws on other text.
    Label2.Click = [this] {
        const COLORREF weiss = RGB(255, 255, 255);
        if (Label2.BackColor() != weiss) {
            Label2.Tag = std::to_wstring(Label2.BackColor());
            Label2.BackColor(weiss);
        } else {
            const COLORREF gemerkt = Label2.Tag.empty() ? weiss : COLORREF(std::stoul(Label2.Tag));
            Label2.BackColor(gemerkt == weiss ? RGB(192, 192, 192) : gemerkt);
        }
        Iconerstellen(-1);
    };
    PictureSW.Click = [this](int index) { FarbtopfGeklickt(index); };
    Image3.MouseUp = [this](int, int, int, int) {
        // Cancel is the default button, so pressing Enter by reflex leaves the clipboard as it is.
        if (Dialog().MsgBox(L"Das Bild in die Zwischenablage kopieren?", vbOKCancel | vbDefaultButton2) == vbOK)
            BildInZwischenablage(AusBitmap(Image3.Picture().Handle()));
    };
    Command4.Click = [this] { Picture7.Visible(false); };
    Command5.MouseUp = [this](int b, int, int, int) {
        if (b == kit::vbLeftButton)
            IconBildSpeichern();
        else
            DateiInfoIcon();
    };
    Command7.Click = [this] { IconAusDateiHolen(); };
    Command6.Click = [this] {
        // Clears all marks first, since a size and a depth are marked independently. The range
        // test keeps a stored number outside 0 to 10 from addressing a menu entry that does not
        // exist.
        for (int i = 0; i <= 10; ++i)
            mnuIcon(i).Checked(false);
        for (long nr : {GetSettingZahl(OPTIONEN, L"IconPixelgröße", 0), GetSettingZahl(OPTIONEN, L"IconFarbtiefe", 6)})
            if (nr >= 0 && nr <= 10)
                mnuIcon(int(nr)).Checked(true);
        kit::PopupMenu(*this, mnuIconMenu);
    };
    mnuIcon.Click = [this](int index) {
        if (index == 10) {
            Picture6.SetFocus();
            return;
        }
        const bool groesse = mnuIcon(index).Caption().find(L'x') != std::wstring::npos;
        SaveSetting(OPTIONEN, groesse ? L"IconPixelgröße" : L"IconFarbtiefe", std::to_wstring(index));
        Iconerstellen(-1);
    };
}

// Elements 0 and 1 open the colour dialog, and cancelling it keeps the colour. Element 2 switches
// between black and white and the pair remembered in the Tags: red and yellow are stored and
// replaced at the first click and come back at the second. The icon takes up new colours at the
// next Iconerstellen.
void Form1::FarbtopfGeklickt(int index)
{
    if (index < 2) {
        if (const auto farbe = Dialog().FarbeWaehlen(PictureSW(index).BackColor()))
            PictureSW(index).BackColor(*farbe);
        return;
    }
    // Decided once before the loop, because the loop changes element 0 first. Tested inside, a red
    // and white pair would already look like black and white at element 1.
    const bool schwarzWeiss =
        PictureSW(0).BackColor() == RGB(0, 0, 0) && PictureSW(1).BackColor() == RGB(255, 255, 255);
    for (int i = 0; i < 2; ++i) {
        if (schwarzWeiss) {
            if (!PictureSW(i).Tag.empty())
                PictureSW(i).BackColor(COLORREF(std::stoul(PictureSW(i).Tag)));
        } else {
            PictureSW(i).Tag = std::to_wstring(PictureSW(i).BackColor());
            PictureSW(i).BackColor(i == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
    }
}

// Builds the icon before the panel becomes visible, so no outdated preview shows. Raising it is
// needed because it overlaps the lower edge of the pages.
void Form1::IkonleisteZeigen()
{
    Iconerstellen(-1);
    Picture7.Visible(true);
    Picture7.ZOrder(0);
}

// The argument is ignored; callers pass -1. A call that arrives while a rebuild is running, for
// example from a control event, is dropped and not queued.
void Form1::Iconerstellen(long)
{
    if (iconBeschaeftigt_)
        return;
    iconBeschaeftigt_ = true;
    LeisteZiehen = false;
    // AutoRedraw has to be on before hDC is fetched, so that the text goes into the kept drawing
    // that Refresh then shows. The length 3 includes both spaces.
    PictureSW(2).AutoRedraw(true);
    PictureSW(2).Cls();
    if (HDC dc = PictureSW(2).hDC()) {
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 0, 0, L" x ", 3);
    }
    PictureSW(2).Refresh();

    // The crop box one pixel wider on each side than the icon, the rubber band the icon.
    const SIZE groesse = IconGroesseAusText(ComboGF(0).Text());
    const int tx = kit::TwipsProPixelX(), ty = kit::TwipsProPixelY();
    // With 32 x 32 and 15 twips per pixel, Shape1 becomes 480 x 480 and Picture3 becomes 34 * 15 =
    // 510 in both directions.
    Shape1.Move(Shape1.Left(), Shape1.Top(), tx * groesse.cx, ty * groesse.cy);
    Picture3.Move(Picture3.Left(), Picture3.Top(), tx * (groesse.cx + 2), ty * (groesse.cy + 2));
    X1 = Picture3.Left();
    Y1 = Picture3.Top();
    // X2 and Y2 hold width and height, not the lower right corner.
    X2 = Picture3.Width();
    Y2 = Picture3.Height();

    const bool einBit = ComboGF(1).Text().find(L"1 Bit") != std::wstring::npos;
    for (int i = 0; i < 3; ++i)
        PictureSW(i).Visible(einBit);

    // The crop box's drawing with the transparent colour at (0, 0), reduced to the depth.
    Pixelbild bild = AusschnittAusBild({X1, Y1, X2, Y2});
    Picture3.Picture(AlsBild(bild));
    // The corner pixel carries the transparent colour through the depth reduction, which may
    // change colours. Picture3 received its picture before this, so its own corner stays as cut.
    if (!bild.Leer())
        bild.at(0, 0) = AlsPixel(Label2.BackColor() & 0xFFFFFF);
    Picture6.Picture(AlsBild(bild));
    KopieFarbtiefe();

    // The icon: the reduced picture, transparent where its pixel (0, 0) is.
    const Pixelbild reduziert = AusBitmap(Picture6.Picture().Handle());
    // Emptied first, so that the size can be set for the new picture and the key ICON is free
    // again.
    ImageList2.ListImages.Clear();
    Image3.Picture({});
    if (!reduziert.Leer()) {
        ImageList2.ImageWidth(reduziert.breite);
        ImageList2.ImageHeight(reduziert.hoehe);
        // Read from the reduced picture and not from Label2: after a reduction to two colours, the
        // chosen colour may no longer occur. Other pixels with the corner's colour become
        // transparent too.
        ImageList2.MaskColor(AlsFarbe(reduziert.at(0, 0) & 0xFFFFFF));
        ImageList2.ListImages.Add(L"ICON", Picture6.Picture().Handle());
        const IconBild icon =
            IconBild::Uebernehmen(ImageList2.ListImages(L"ICON").ExtractIcon(), reduziert.breite, reduziert.hoehe);
        // Picture8 keeps its own copy as a cursor, because icon ends with this block. The copy
        // from the previous run is destroyed before it is replaced.
        if (Picture8.MouseIcon)
            DestroyCursor(Picture8.MouseIcon);
        Picture8.MouseIcon = CopyIcon(icon.Handle());
        Picture8.MousePointer(kit::vbCustom);
        Image3.Picture(IconAlsBild(icon, icon.Breite(), icon.Hoehe(), Picture8.BackColor()));
    }
    Picture8.Refresh();
    // A return added further up, after the flag is set, must clear it as well, or later calls
    // would do nothing.
    iconBeschaeftigt_ = false;
}

// Reduces the colours by writing Picture6 to a temporary bitmap file in the chosen depth and
// loading it back. If writing or loading fails, Picture6 keeps the unreduced picture and
// Iconerstellen carries on with that.
void Form1::KopieFarbtiefe()
{
    const std::wstring pfad = ProgrammTempOrdner(L"") + L"~" + TempDateiname() + L".bmp";
    if (DateiVorhanden(pfad))
        DeleteFileW(pfad.c_str());
    const std::vector<COLORREF> palette = {PictureSW(0).BackColor(), PictureSW(1).BackColor()};
    const int tiefe = TiefeAusText(ComboGF(1).Text());
    if (BitmapSchreiben(Picture6.Picture().Handle(), tiefe, pfad, &palette) > 0)
        if (kit::Bild geladen = BildDateiLaden(pfad))
            Picture6.Picture(geladen);
}

void Form1::IconBildSpeichern()
{
    // Despite its name, the setting holds a full file path after the first save or opening; until
    // then the default is the picture folder.
    const std::wstring gespeichert = GetSetting(OPTIONEN, L"IconOrdner", OrdnerBilderTemp);
    DateiDialogOptionen optionen;
    optionen.Titel = L"Bild speichern unter...";
    optionen.Filter = L"Icon (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = EndetAuf(gespeichert, L".bmp") ? 2 : 1;
    optionen.Ordner = OrdnerTeil(gespeichert);
    optionen.Dateiname = NameOhneEndung(gespeichert);
    const auto wahl = Dialog().DateiSpeichern(optionen);
    if (!wahl || wahl->Pfad.empty())
        return;
    std::wstring pfad = wahl->Pfad;
    // The ending follows the chosen filter: "bild" becomes "bild.ico" with filter 1, and
    // "bild.bmp" becomes "bild.bmp.ico". Filter 3 leaves the name alone. This comes before the
    // overwrite question, so that the question concerns the name really written.
    if (wahl->FilterIndex == 1 && !EndetAuf(pfad, L".ico"))
        pfad += L".ico";
    if (wahl->FilterIndex == 2 && !EndetAuf(pfad, L".bmp"))
        pfad += L".bmp";
    if (!UeberschreibenErlaubt(pfad))
        return;
    // An ".ico" name gets a real icon file (a square of the picture's shorter edge, the
    // chosen depth, transparent where the transparent colour is); any other name a bitmap.
    const Pixelbild bild = AusBitmap(Picture6.Picture().Handle());
    bool geschrieben = false;
    if (EndetAuf(pfad, L".ico")) {
        // A 48 x 32 picture gives 32; 256 is the upper limit. An empty picture gives 0 and counts
        // as not written below.
        const int n = std::min({bild.breite, bild.hoehe, 256});
        int tiefe = TiefeAusText(ComboGF(1).Text());
        if (!ikon::GueltigeTiefe(tiefe))
            tiefe = 4;
        geschrieben = n > 0 && IconDateiSchreiben(Picture6.Picture().Handle(), pfad, n, tiefe,
                                                  Label2.BackColor(), true);
    } else {
        geschrieben = !bild.Leer() && BmpSpeichern(pfad, bild);
    }
    if (!geschrieben) {
        Dialog().MsgBox(L"Die Datei konnte nicht geschrieben werden:\r\n" + pfad, vbCritical,
                        Programm().Produktname + L"  -  Fehler");
        return;
    }
    // Reached after a successful write, so a failed attempt does not replace the remembered path.
    SaveSetting(OPTIONEN, L"IconOrdner", pfad);
}

void Form1::DateiInfoIcon()
{
    // Without a stored path, the hint text itself goes to BitmapInfoText in place of a file name.
    // The stored path may come from saving or from opening a file.
    const std::wstring datei = GetSetting(OPTIONEN, L"IconOrdner", kKeineDatei);
    Dialog().MsgBox(BitmapInfoText(datei) +
                        L"\r\nHinweis: Icon (*.ico) ist ein Bitmapformat und die Endung im Datei-Namen kann in *.bmp "
                        L"umbenannt werden.\r\n",
                    vbInformation, Programm().Produktname + L" - Letzte Datei-Info");
}

void Form1::IconAusDateiHolen()
{
    const std::wstring gespeichert = GetSetting(OPTIONEN, L"IconOrdner", OrdnerBilderTemp);
    DateiDialogOptionen optionen;
    optionen.Titel = L"Bild aus Datei öffnen...";
    optionen.Filter = L"Bild aus Datei |*.exe;*.ico;*.dll;*.ocx;*.bmp;*.jpg;*.wmf;*.cur;*.ico|"
                      L"Bitmap (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = EndetAuf(gespeichert, L".bmp") ? 2 : 1;
    optionen.Ordner = OrdnerTeil(gespeichert);
    optionen.Dateiname = NameOhneEndung(gespeichert);
    optionen.DateiMussExistieren = true;
    const auto wahl = Dialog().DateiOeffnen(optionen);
    if (!wahl || wahl->Pfad.empty())
        return;
    std::wstring pfad = wahl->Pfad;
    int index = 0;
    if (const auto icons = IconAusDatei(pfad, index, IconGroesse::Beide, true); icons && icons->gross) {
        const IconBild& icon = icons->gross;
        // The icon is drawn over the current transparent colour. Iconerstellen later marks the
        // same colour as transparent, so these areas can become transparent again.
        const kit::Bild bild = IconAlsBild(icon, icon.Breite(), icon.Hoehe(), Label2.BackColor());
        Picture3.Picture(bild);
        Picture6.Picture(bild);
        Picture4.Picture(bild);
        // Puts the crop box on the upper left corner of the loaded picture, since Iconerstellen
        // cuts at the box's current position.
        Picture3.Move(0, 0);
        Iconerstellen(-1);
        Picture3.Visible(true);
    }
    // Stores the path as chosen in the dialog, not the working copy pfad, and does so even when no
    // icon was found.
    SaveSetting(OPTIONEN, L"IconOrdner", wahl->Pfad);
}

}  // namespace zelqor
