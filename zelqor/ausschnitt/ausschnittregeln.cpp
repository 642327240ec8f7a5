/*
 * Works out the geometry of the crop frame and its corner handles, and translates between menu
 * texts and numbers for zoom, icon size and colour depth; it also splits colours into channels.
 * The functions take plain values and keep no state, apart from fixed tables that are built on
 * first use and handed out by reference. The size and depth lists belong to the two parsers, which
 * read the numbers back out of the chosen text.
 */
#include "zelqor/ausschnitt/ausschnittregeln.h"

#include "common/runtime/val.h"
#include "common/util/farben.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace zelqor {

// The handles are squares of side s that touch the box from outside, in clockwise order from the
// top left: 0, 1, 2, 3. EckpunktVerschoben relies on this order. For a box at 100, 50 of 40 by 30
// and s = 6, handle 0 lies at 94, 44 and handle 2 at 140, 80.
std::array<Rechteck, 4> Eckpunktlagen(const Rechteck& box, int s)
{
    const int rechts = box.left + box.width;
    const int unten = box.top + box.height;
    return {{{box.left - s, box.top - s, s, s}, {rechts, box.top - s, s, s}, {rechts, unten, s, s},
             {box.left - s, unten, s, s}}};
}

// Moves one handle and derives the box again from all four. With the box 100, 50, 40, 30 and s =
// 6, moving handle 2 by 10, 5 puts it at 150, 85, which gives 50 by 35 at an unchanged left and
// top. A handle pulled past the opposite side yields a negative width or height.
Rechteck EckpunktVerschoben(const Rechteck& box, int s, int index, int dx, int dy)
{
    std::array<Rechteck, 4> ecken = Eckpunktlagen(box, s);
    ecken[size_t(index & 3)].left += dx;
    ecken[size_t(index & 3)].top += dy;
    // Two handles lie on each side of the box, but only the moved one knows the new edge, so each
    // side is read from that one if it lies there.
    const Rechteck& links = index == 3 ? ecken[3] : ecken[0];
    const Rechteck& oben = index == 1 ? ecken[1] : ecken[0];
    const Rechteck& rechts = index == 2 ? ecken[2] : ecken[1];
    const Rechteck& unten = index == 3 ? ecken[3] : ecken[2];
    Rechteck neu;
    neu.left = links.left + s;
    neu.top = oben.top + s;
    neu.width = rechts.left - neu.left;
    neu.height = unten.top - neu.top;
    return neu;
}

// The tolerance of 200 counts on both axes, inside and outside the frame, with the limit included.
bool NaheUntenRechts(const Rechteck& band, int x, int y)
{
    return std::abs(x - (band.left + band.width)) <= 200 && std::abs(y - (band.top + band.height)) <= 200;
}

// The point given is the lower right corner: 100, 80 with 32 by 32 starts at 68, 48.
Rechteck IconQuadrat(int x, int y, int breite, int hoehe) { return {x - breite, y - hoehe, breite, hoehe}; }

// Reads a ratio such as "1 : 2" as 0.5. A text without a colon or with a zero after it gives no
// value, so the caller has to check before using it.
std::optional<double> Zoomfaktor(const std::wstring& caption)
{
    std::wstring text;
    for (wchar_t c : caption)
        if (c != L' ')
            text += c;
    const size_t doppelpunkt = text.find(L':');
    if (doppelpunkt == std::wstring::npos)
        return std::nullopt;
    const double a = Val(text.substr(0, doppelpunkt));
    const double b = Val(text.substr(doppelpunkt + 1));
    if (b == 0)
        return std::nullopt;
    return a / b;
}

// The larger width decides which side of the colon gets the number: 1000 against 400 is 2.5 and
// becomes "1 : 2", the reverse "2 : 1". Widths of zero or less count as not zoomed, which also
// keeps the divisions valid.
std::wstring Zoomverhaeltnis(bool gezoomt, int kopieBreite, int reduziertBreite)
{
    if (!gezoomt || kopieBreite <= 0 || reduziertBreite <= 0)
        return L"1 : 1";
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (kopieBreite > reduziertBreite) {
        const long n = std::max(1L, std::lround(std::nearbyint(double(kopieBreite) / reduziertBreite)));
        return L"1 : " + std::to_wstring(n);
    }
    const long n = std::max(1L, std::lround(std::nearbyint(double(reduziertBreite) / kopieBreite)));
    return std::to_wstring(n) + L" : 1";
}

// Returns a position counted from 1, so that 0 can mean not found. The text must match exactly,
// blanks included, and the first of equal captions wins.
int ZoomEintrag(const std::vector<std::wstring>& captions, const std::wstring& text)
{
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == text)
            return int(i) + 1;
    return 0;
}

int Farbkanal(long farbe, long maske)
{
    uint32_t wert = uint32_t(farbe);
    // Values above 24 bits are system colours with the index in the low bytes: 0x8000000F asks for
    // GetSysColor(15). The unsigned copy matters, as such a value is negative in a long and would
    // fail this comparison.
    if (wert > 16777215u)
        wert = GetSysColor(int(wert & 0xFFFFFFu)) & 0xFFFFFFu;
    switch (maske) {
    case 255: return int(wert & 0xFF);
    case 65280: return int((wert >> 8) & 0xFF);
    case 16711680: return int((wert >> 16) & 0xFF);
    default: return 0;
    }
}

Farbleiste FarbleisteFuer(long farbe)
{
    const int r = Farbkanal(farbe, 255);
    const int g = Farbkanal(farbe, 65280);
    const int b = Farbkanal(farbe, 16711680);
    Farbleiste leiste;
    leiste.rot = std::to_wstring(r);
    leiste.gruen = std::to_wstring(g);
    leiste.blau = std::to_wstring(b);
    leiste.html = qx::FarbeAlsHtml(RGB(r, g, b));
    // Keeps the number as passed in, whereas the channels and the HTML text show a system colour
    // resolved.
    leiste.wert = std::to_wstring(farbe);
    // Blue sits in the highest byte and so weighs most: pure green, 65280, gets white text and
    // pure blue, 16711680, gets black.
    leiste.schrift = farbe < 10000000 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return leiste;
}

SIZE IconGroesseAusText(const std::wstring& text)
{
    std::wstring klein = text;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
    const size_t x1 = klein.find(L'x');
    if (x1 == std::wstring::npos)
        return {32, 32};
    // A second x ends the height. In "16 x 16 Pixel" it is the one in "Pixel", which leaves " 16
    // pi" and thus 16.
    const size_t x2 = klein.find(L'x', x1 + 1);
    const std::wstring hoehe = klein.substr(x1 + 1, x2 == std::wstring::npos ? std::wstring::npos : x2 - x1 - 1);
    const long breite = ValGanz(klein.substr(0, x1));
    const long h = ValGanz(hoehe);
    // A text without numbers ("B x H Original") keeps the standard size.
    if (breite < 1 || h < 1)
        return {32, 32};
    return {std::min(breite, 256L), std::min(h, 256L)};
}

// Takes the number at the start of the text, so "24 Bit" gives 24. Anything that does not begin
// with a digit after blanks, including an empty text, falls back to 4.
int TiefeAusText(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == L' ')
        ++i;
    if (i == text.size() || !std::iswdigit(text[i]))
        return 4;
    return int(ValGanz(text));
}

// "[ Abbrechen ]" contains no x and would be parsed as 32 by 32, so cancelling has to be
// recognised by its text before the size is read.
const std::vector<std::wstring>& IconGroessenListe()
{
    static const std::vector<std::wstring> liste = {L"16 x 16 Pixel", L"24 x 24", L"32 x 32", L"48 x 48",
                                                    L"40 x 30", L"80 x 60", L"100 x 70", L"120 x 90",
                                                    L"160 x 120", L"B x H Original", L"[ Abbrechen ]"};
    return liste;
}

const std::vector<std::wstring>& IconTiefenListe()
{
    static const std::vector<std::wstring> liste = [] {
        std::vector<std::wstring> l = {L"1 Bit = Schwarz+Weiss, 2 Farben (0/1)"};
        // The shift needs 64 bits: 32 bits of depth give 4294967296 colours, more than an int can
        // hold.
        for (int bits : {4, 8, 16, 24, 32})
            l.push_back(std::to_wstring(bits) + L" Bit =  " + std::to_wstring(1LL << bits) + L" Farben");
        l.push_back(L"[ Abbrechen ]");
        return l;
    }();
    return liste;
}

}  // namespace zelqor

namespace zelqor {

const std::array<Ausschnittwerkzeug, 18>& Ausschnittwerkzeuge()
{
    // The array's size is fixed at 18: one row too many does not compile, but a missing one would
    // leave an empty entry at the end without any warning.
    static const std::array<Ausschnittwerkzeug, 18> werkzeuge = {{
        {L"", L">", L"Leiste ausblenden,  [Esc] = Leiste einblenden"},
        {L"Ausschneiden", L"Schnitt", L"Ausschneiden"},
        {L"Lupe", L"Lupe", L"Ausschnitt vergrößern  (Lupe)"},
        {L"Kopieren", L"Kopie", L"Kopie"},
        {L"neueinlesen", L"Neu", L"Neu einlesen"},
        {L"Galerie", L"Bilder", L"Bilder"},
        {L"Bildprogramm", L"Prog.", L"Alternatives Bild-Programm starten"},
        {L"Foto", L"Foto", L"Neues Foto, Bildschirmkopie (Volbild oder Fensterfläche)"},
        {L"Pipette", L"Pipette", L"Farbe ermitteln (Pipette)"},
        {L"Icon", L"32", L"Ausschnitt für ein ICON 32x32 Pixel (Symbolbild)   Alternativ-Schalter: Icon erstellen"},
        {L"", L"<", L"Seite vorher"},
        {L"Iconpicker", L"icon", L"icon"},
        {L"Einfügen", L"Einfg.", L"Einfügen aus Zwischenablage"},
        {L"Ausschneiden2", L"Extern", L"Ausschneiden, extern (Bildschirm, Fenster)"},
        {L"Öffnen", L"Ordner", L"Ordner"},
        {L"Eckpunkte", L"Ecken", L"Ausschnitt mit Ziehpunkten   Ein/Ausblenden zur freien Betrachtung      [Esc]"},
        {L"Bewegen", L"Ziehen", L"Bild verschieben    (oder diese Menü-Leiste)"},
        {L"", L"FarbN", L"FarbN"},
    }};
    return werkzeuge;
}

}  // namespace zelqor
