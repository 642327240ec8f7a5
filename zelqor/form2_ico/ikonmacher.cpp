/*
 * Works out the icon maker's values and control positions from plain numbers and texts, without
 * touching a window. One group reads typed or stored text and forces the numbers into their
 * ranges, so that callers can use them directly as edges or table indexes. Another turns colours
 * and wheel messages into display text and strip positions. IkonAnordnen builds the layout as a
 * chain in which later rectangles start from the edges of earlier ones, so the order of its
 * assignments matters.
 */
#include "zelqor/form2_ico/ikonmacher.h"

#include "common/util/farben.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace zelqor {

namespace {

// Right and bottom lie one past the last pixel, so a neighbour that starts at right or bottom
// touches without overlapping.
RECT Rechteck(int links, int oben, int breite, int hoehe) { return RECT{links, oben, links + breite, oben + hoehe}; }

}  // namespace

namespace {

// The leading whole number of a text (blanks and a sign allowed before it), at most 257.
long FuehrendeZahl(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == L' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        negativ = text[i++] == L'-';
    long wert = 0;
    // Capping after each digit keeps long input from overflowing: "99999" gives 9, 99, 257 and
    // then stays at 257. That is one above the largest edge, so callers can still tell "too large"
    // from 256.
    for (; i < text.size() && std::iswdigit(text[i]); ++i)
        wert = std::min(257L, wert * 10 + (text[i] - L'0'));
    return negativ ? -wert : wert;
}

}  // namespace

// "48px" gives 48, "abc" gives 0 and so 1, and "300" stops at 257 and becomes 256.
int Randkante(const std::wstring& text) { return int(std::clamp(FuehrendeZahl(text), 1L, 256L)); }

// An emptied box stays empty, although Randkante reads it as 1.
std::wstring RandkantenText(const std::wstring& text) { return FuehrendeZahl(text) > 256 ? L"256" : text; }

std::wstring Groessentext(int kante) { return std::to_wstring(kante) + L"x" + std::to_wstring(kante); }

// Splits at the first two tabs: "a.ico", TAB, "2", TAB, "4" gives size index 2 (edge 32) and depth
// index 4 (24 bits). Without a second tab the depth stays empty and the value is refused.
std::optional<FormatMerker> FormatMerkerLesen(const std::wstring& wert)
{
    const size_t tab1 = wert.find(L'\t');
    if (tab1 == std::wstring::npos)
        return std::nullopt;
    const size_t tab2 = wert.find(L'\t', tab1 + 1);
    FormatMerker merker;
    merker.datei = wert.substr(0, tab1);
    const std::wstring groesse = wert.substr(tab1 + 1, tab2 == std::wstring::npos ? std::wstring::npos : tab2 - tab1 - 1);
    const std::wstring tiefe = tab2 == std::wstring::npos ? L"" : wert.substr(tab2 + 1);
    // The first character of both numbers has to be a digit, which refuses signs and leading
    // blanks that FuehrendeZahl would accept.
    if (groesse.empty() || tiefe.empty() || !std::iswdigit(groesse[0]) || !std::iswdigit(tiefe[0]))
        return std::nullopt;
    // The limits come from the tables, so a stored 9 becomes size index 6 and the result can index
    // IKON_KANTEN directly.
    merker.groesse = int(std::clamp(FuehrendeZahl(groesse), 0L, long(IKON_KANTEN.size()) - 1));
    merker.tiefe = int(std::clamp(FuehrendeZahl(tiefe), 0L, long(IKON_TIEFEN.size()) - 1));
    return merker;
}

// Writes the form that FormatMerkerLesen splits. A tab inside datei would shift the fields, but
// Windows file names cannot contain one.
std::wstring FormatMerkerText(const FormatMerker& merker)
{
    return merker.datei + L"\t" + std::to_wstring(merker.groesse) + L"\t" + std::to_wstring(merker.tiefe);
}

std::wstring FarbcodeFrage(const std::wstring& titel, const std::wstring& text)
{
    return titel + L"\r\n\r\n" + text + L"\r\n\r\n\r\nZeile kopieren?\r\n";
}

// A COLORREF keeps red in its lowest byte, so RGB(255,128,0) shows the decimal value 255 + 128 *
// 256 = 33023. The mask drops the top byte, which is not part of the colour.
std::wstring FarbAnzeige(COLORREF farbe)
{
    return L"  RotGrünBlau=RGB(" + std::to_wstring(GetRValue(farbe)) + L"," + std::to_wstring(GetGValue(farbe)) + L"," +
           std::to_wstring(GetBValue(farbe)) + L")\r\nHTML-Farbe=" + qx::FarbeAlsHtml(farbe) + L"\r\nDezimalfarbe=" +
           std::to_wstring(farbe & 0xFFFFFF);
}

int MausradKerben(WPARAM wParam)
{
    // The cast to short restores the sign: a high word of 0xFF88 is -120 and gives -1, where the
    // unsigned value would give about 545. A finer wheel's 60 gives 0.5 and rounds to 0, 180 gives
    // 1.5 and rounds to 2.
    const double kerben = double(short(HIWORD(wParam))) / 120.0;
    return int(std::nearbyint(kerben));  // the default rounding mode sends halves to even
}

int MausradWert(int wert, int kleinerSchritt, int kerben, int min, int max)
{
    // From 20 with a step of 5, a notch of +1 leads to 20 - 5 + 1 = 16 and -1 to 20 + 5 - 1 = 24,
    // so single notches move 4 either way. The upper limit is applied last and wins if min exceeds
    // max.
    int neu = kerben == 1 ? wert - kleinerSchritt + 1 : wert + kleinerSchritt + kerben;
    if (neu < min)
        neu = min;
    if (neu > max)
        neu = max;
    return neu;
}

IkonAnordnung IkonAnordnen(const IkonMasse& m)
{
    IkonAnordnung a{};
    // Margins are 2 percent of the client area, rounded down: 20 pixels for a width of 1000.
    const int mx = 2 * m.breite / 100, my = 2 * m.hoehe / 100;
    a.Image8 = Rechteck(mx, my, m.ordnerBild, m.ordnerBild);
    a.Image6 = Rechteck(a.Image8.right, my, m.ordnerBild, m.ordnerBild);
    a.Rahmen = Rechteck(mx, a.Image8.bottom, 2 * m.ordnerBild, std::max(0, m.hoehe - my - int(a.Image8.bottom)));
    const int rahmenRechts = a.Rahmen.right;

    // The spare width is shared by three gaps beside the two 256 pixel panels. For a width of 1000
    // and the default sizes, 68 + 512 + 120 + 20 = 720 are taken, which leaves 280 / 3 = 93 for g.
    // A client area that is too small gives 0, and the controls then run past its edge instead of
    // overlapping through negative gaps.
    a.g = std::max(0, (m.breite - (rahmenRechts + 2 * 256 + m.fotoBreite + mx)) / 3);
    a.gv = std::max(0, (m.hoehe - (my + 2 * m.knopfHoehe + 256 + m.fotoHoehe + my)) / 3);
    const int g = a.g, gv = a.gv;

    a.Picture1 = Rechteck(rahmenRechts + g, my + m.fotoHoehe + m.groesseHoehe + gv, 256, 256);
    a.Vorschau256 = Rechteck(a.Picture1.right + g, a.Picture1.top, 256, 256);
    a.Label9 = Rechteck(a.Vorschau256.right + g, a.Picture1.top, m.fotoBreite, m.hinweisHoehe);
    a.Image4 = Rechteck(a.Label9.left, a.Label9.bottom, 16, 16);
    a.Label11 = Rechteck(a.Image4.right, a.Image4.top, m.fotoBreite - 16, 16);
    a.Command6 = Rechteck(m.breite - mx - m.fotoBreite, my, m.fotoBreite, m.fotoHoehe);

    // Six rows fill what the hint, the 16 pixel picture and a gap of 30 leave of the panel height:
    // (256 - 18 - 16 - 30) / 6 = 32 with the defaults, so the last row ends level with Picture1.
    const int h = (256 - m.hinweisHoehe - 16 - 30) / 6;
    for (int i = 0; i < 6; ++i)
        a.Label2[size_t(i)] = Rechteck(a.Label9.left, a.Image4.bottom + 30 + i * h, m.fotoBreite, h);
    a.Schwarzweiss[0] = Rechteck(a.Label9.left + m.fotoBreite - 2 * h, a.Label2[0].top, h, h);
    a.Schwarzweiss[1] = Rechteck(a.Label9.left + m.fotoBreite - h, a.Label2[0].top, h, h);

    // Six equal columns span both panels and the gap between them; with g = 93 a column is 605 / 6
    // = 100 pixels wide.
    const int p = (2 * 256 + g) / 6;
    for (int i = 0; i < 6; ++i) {
        a.Label1[size_t(i)] = Rechteck(a.Picture1.left + i * p, my + m.fotoHoehe, p, m.groesseHoehe);
        const int kante = IKON_KANTEN[size_t(i)];
        // Centred over its label and standing on the label's top edge: edge 16 in a column of 100
        // is moved in by 42. The seventh table entry, 256, has no place in this row.
        a.Vorschau[size_t(i)] = Rechteck(a.Label1[size_t(i)].left + (p - kante) / 2, a.Label1[size_t(i)].top - kante, kante, kante);
    }

    const int knopfOben = a.Picture1.bottom + gv + m.knopfHoehe;
    for (int k = 0; k < 3; ++k)
        a.Command1[size_t(k)] = Rechteck(a.Picture1.left + k * 256 / 3, knopfOben, 256 / 3, m.knopfHoehe);

    a.Image2 = Rechteck(a.Picture1.left, a.Picture1.bottom, m.pipette, m.pipette);
    const int schalter = (256 - m.pipette) / 3;
    for (int i = 0; i < 3; ++i)
        a.Label10[size_t(i)] = Rechteck(a.Image2.right + i * schalter, a.Image2.top, schalter, m.pipette);
    a.Picture4 = Rechteck(a.Image2.left, a.Image2.bottom, m.pipette, m.pipette);
    a.Picture2 = Rechteck(a.Picture4.right + 10, a.Picture4.top, m.pipette, m.pipette);
    a.Label4 = Rechteck(a.Picture2.right, a.Picture4.top, std::max(0, int(a.Picture1.right - a.Picture2.right)), m.pipette);
    a.Label6 = Rechteck(a.Picture1.left, knopfOben - 10 - m.zeile, 256, m.zeile);
    a.Label12 = Rechteck(a.Picture1.left, a.Image6.bottom - 2 * m.zeile,
                         std::max(0, int(a.Vorschau[5].left - a.Picture1.left)), 2 * m.zeile);

    a.Label3 = Rechteck(a.Vorschau256.right - m.vorschauTextBreite, a.Image2.top, m.vorschauTextBreite, m.pipette);
    a.Randmal = Rechteck(a.Vorschau256.left + (256 - m.malZeichenBreite) / 2, a.Image2.top, m.malZeichenBreite, m.textHoehe);
    a.Text1links = Rechteck(a.Randmal.left - 5 - m.textBreite, a.Randmal.top, m.textBreite, m.textHoehe);
    a.Text1rechts = Rechteck(a.Randmal.right + 5, a.Randmal.top, m.textBreite, m.textHoehe);

    a.LabelEinzelbild = Rechteck(a.Command6.left, a.Image2.top, m.fotoBreite, h);
    a.Image7 = Rechteck(a.Command6.left, a.Picture4.top, m.pipette, m.pipette);
    a.Image5 = Rechteck(a.Command6.right - m.pipette, a.Picture4.top, m.pipette, m.pipette);
    a.Label7 = Rechteck(a.Command6.left, knopfOben, m.fotoBreite, m.knopfHoehe);
    // The first four form a grid of two columns and two rows: i = 3 gives column 1, row 1. The
    // fifth below spans both columns.
    for (int i = 0; i < 4; ++i)
        a.LabelMenue[size_t(i)] = Rechteck(a.Vorschau256.left + (i % 2) * 128, knopfOben + (i / 2) * (m.knopfHoehe / 2), 128,
                                           m.knopfHoehe / 2);
    a.LabelMenue[4] = Rechteck(a.Vorschau256.left, knopfOben + m.knopfHoehe, 256, m.knopfHoehe / 2);
    a.Shape1 = RECT{a.Picture1.left - 2, a.Picture1.top - 2, a.Picture1.right + 2, a.Picture1.bottom + 2};

    a.Label13 = Rechteck(mx, a.Rahmen.bottom, a.Rahmen.right - a.Rahmen.left, m.zaehlerHoehe);
    // Reaches from x = 3 to the left edge of Shape1, but stays at least one arrow wide so that
    // both arrow pictures fit.
    a.PfeilLabel = Rechteck(3, a.Rahmen.top, std::max(m.pfeil, int(a.Shape1.left) - 3), m.pfeil);
    a.Pfeilindex = Rechteck(3, a.Rahmen.top, m.pfeil, m.pfeil);
    a.PfeilindexB = Rechteck(a.PfeilLabel.right - m.pfeil, a.Rahmen.top, m.pfeil, m.pfeil);
    a.File1 = Rechteck(a.Rahmen.right, a.Rahmen.top, std::max(0, int(a.Vorschau256.left - a.Rahmen.right)),
                       a.Rahmen.bottom - a.Rahmen.top);
    a.Picture5 = Rechteck(a.Picture1.left, a.Picture4.bottom, 2 * 256 + g, m.pipette);
    // From here on positions count from the corner of Picture5, not of the window. Subtracting its
    // left edge puts Label5[0] straight below Picture2.
    a.Command5 = Rechteck(0, 0, m.pipette, m.pipette);
    a.Label5[0] = Rechteck(a.Picture2.left - a.Picture5.left, 0, m.pipette, m.pipette);
    for (size_t i = 1; i < a.Label5.size(); ++i)
        a.Label5[i] = Rechteck(a.Label5[i - 1].right + 10, 0, m.farbcodeBreite, m.pipette);
    return a;
}

}  // namespace zelqor
