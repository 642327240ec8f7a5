/*
 * Converts colours between the platform's number, HTML text and the names of a fixed table.
 * FarbAnteil splits a number and FarbeAlsHtml builds text from the parts; HtmlAlsFarbe goes the
 * other way. Farbnamentabelle expands the constant rows once into the forms that FarbnameUmrechnen
 * compares and returns. Two byte orders meet here: HTML text and kFarbnamen put red in the highest
 * place, the platform's number in the lowest. FarbeWaehlen stands apart and keeps the last choice
 * in the settings.
 */
#include "common/util/farben.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/util/texte.h"

#include <cwctype>

namespace qx {

namespace {

struct Zeile {
    const wchar_t* name;
    unsigned rgb;  // 0xRRGGBB as the HTML text writes it
};

// Order matters where two names share a colour, because FarbnameUmrechnen takes the first match:
// "#00ffff" gives aqua, not cyan, and "#808080" gives gray, not grey.
constexpr Zeile kFarbnamen[] = {
    {L"aliceblue", 0xf0f8ff},
    {L"antiquewhite", 0xfaebd7},
    {L"aqua", 0x00ffff},
    {L"aquamarine", 0x7fffd4},
    {L"azure", 0xf0ffff},
    {L"beige", 0xf5f5dc},
    {L"bisque", 0xffe4c4},
    {L"black", 0x000000},
    {L"blanchedalmond", 0xffebcd},
    {L"blue", 0x0000ff},
    {L"blueviolet", 0x8a2be2},
    {L"brown", 0xa52a2a},
    {L"burlywood", 0xdeb887},
    {L"cadetblue", 0x5f9ea0},
    {L"chartreuse", 0x7fff00},
    {L"chocolate", 0xd2691e},
    {L"coral", 0xff7f50},
    {L"cornflowerblue", 0x6495ed},
    {L"cornsilk", 0xfff8dc},
    {L"crimson", 0xdc143c},
    {L"cyan", 0x00ffff},
    {L"darkblue", 0x00008b},
    {L"darkcyan", 0x008b8b},
    {L"darkgoldenrod", 0xb8860b},
    {L"darkgray", 0xa9a9a9},
    {L"darkgreen", 0x006400},
    {L"darkgrey", 0xa9a9a9},
    {L"darkkhaki", 0xbdb76b},
    {L"darkmagenta", 0x8b008b},
    {L"darkolivegreen", 0x556b2f},
    {L"darkorange", 0xff8c00},
    {L"darkorchid", 0x9932cc},
    {L"darkred", 0x8b0000},
    {L"darksalmon", 0xe9967a},
    {L"darkseagreen", 0x8fbc8f},
    {L"darkslateblue", 0x483d8b},
    {L"darkslategray", 0x2f4f4f},
    {L"darkslategrey", 0x2f4f4f},
    {L"darkturquoise", 0x00ced1},
    {L"darkviolet", 0x9400d3},
    {L"deeppink", 0xff1493},
    {L"deepskyblue", 0x00bfff},
    {L"dimgray", 0x696969},
    {L"dimgrey", 0x696969},
    {L"dodgerblue", 0x1e90ff},
    {L"firebrick", 0xb22222},
    {L"floralwhite", 0xfffaf0},
    {L"forestgreen", 0x228b22},
    {L"fuchsia", 0xff00ff},
    {L"gainsboro", 0xdcdcdc},
    {L"ghostwhite", 0xf8f8ff},
    {L"gold", 0xffd700},
    {L"goldenrod", 0xdaa520},
    {L"gray", 0x808080},
    {L"green", 0x008000},
    {L"greenyellow", 0xadff2f},
    {L"grey", 0x808080},
    {L"honeydew", 0xf0fff0},
    {L"hotpink", 0xff69b4},
    {L"indianred", 0xcd5c5c},
    {L"indigo", 0x4b0082},
    {L"ivory", 0xfffff0},
    {L"khaki", 0xf0e68c},
    {L"lavender", 0xe6e6fa},
    {L"lavenderblush", 0xfff0f5},
    {L"lawngreen", 0x7cfc00},
    {L"lemonchiffon", 0xfffacd},
    {L"lightblue", 0xadd8e6},
    {L"lightcoral", 0xf08080},
    {L"lightcyan", 0xe0ffff},
    {L"lightgoldenrodyellow", 0xfafad2},
    {L"lightgray", 0xd3d3d3},
    {L"lightgreen", 0x90ee90},
    {L"lightgrey", 0xd3d3d3},
    {L"lightpink", 0xffb6c1},
    {L"lightsalmon", 0xffa07a},
    {L"lightseagreen", 0x20b2aa},
    {L"lightskyblue", 0x87cefa},
    {L"lightslategray", 0x778899},
    {L"lightslategrey", 0x778899},
    {L"lightsteelblue", 0xb0c4de},
    {L"lightyellow", 0xffffe0},
    {L"lime", 0x00ff00},
    {L"limegreen", 0x32cd32},
    {L"linen", 0xfaf0e6},
    {L"magenta", 0xff00ff},
    {L"maroon", 0x800000},
    {L"mediumaquamarine", 0x66cdaa},
    {L"mediumblue", 0x0000cd},
    {L"mediumorchid", 0xba55d3},
    {L"mediumpurple", 0x9370db},
    {L"mediumseagreen", 0x3cb371},
    {L"mediumslateblue", 0x7b68ee},
    {L"mediumspringgreen", 0x00fa9a},
    {L"mediumturquoise", 0x48d1cc},
    {L"mediumvioletred", 0xc71585},
    {L"midnightblue", 0x191970},
    {L"mintcream", 0xf5fffa},
    {L"mistyrose", 0xffe4e1},
    {L"moccasin", 0xffe4b5},
    {L"navajowhite", 0xffdead},
    {L"navy", 0x000080},
    {L"oldlace", 0xfdf5e6},
    {L"olive", 0x808000},
    {L"olivedrab", 0x6b8e23},
    {L"orange", 0xffa500},
    {L"orangered", 0xff4500},
    {L"orchid", 0xda70d6},
    {L"palegoldenrod", 0xeee8aa},
    {L"palegreen", 0x98fb98},
    {L"paleturquoise", 0xafeeee},
    {L"palevioletred", 0xdb7093},
    {L"papayawhip", 0xffefd5},
    {L"peachpuff", 0xffdab9},
    {L"peru", 0xcd853f},
    {L"pink", 0xffc0cb},
    {L"plum", 0xdda0dd},
    {L"powderblue", 0xb0e0e6},
    {L"purple", 0x800080},
    {L"red", 0xff0000},
    {L"rosybrown", 0xbc8f8f},
    {L"royalblue", 0x4169e1},
    {L"saddlebrown", 0x8b4513},
    {L"seagreen", 0x2e8b57},
    {L"seashell", 0xfff5ee},
    {L"sienna", 0xa0522d},
    {L"silver", 0xc0c0c0},
    {L"skyblue", 0x87ceeb},
    {L"slateblue", 0x6a5acd},
    {L"slategray", 0x708090},
    {L"slategrey", 0x708090},
    {L"snow", 0xfffafa},
    {L"springgreen", 0x00ff7f},
    {L"steelblue", 0x4682b4},
    {L"tan", 0xd2b48c},
    {L"teal", 0x008080},
    {L"thistle", 0xd8bfd8},
    {L"tomato", 0xff6347},
    {L"turquoise", 0x40e0d0},
    {L"violet", 0xee82ee},
    {L"wheat", 0xf5deb3},
    {L"white", 0xffffff},
    {L"whitesmoke", 0xf5f5f5},
    {L"yellow", 0xffff00},
    {L"yellowgreen", 0x9acd32},
};

wchar_t Ziffer(unsigned wert, const wchar_t* ziffern) { return ziffern[wert & 0xF]; }

// Two digits for the low 8 bits, higher bits being masked away: 0x2f gives "2f" and 5 gives "05".
std::wstring Hex2(unsigned wert, const wchar_t* ziffern) { return {Ziffer(wert >> 4, ziffern), Ziffer(wert, ziffern)}; }

std::wstring OhneZeichen(std::wstring text, wchar_t zeichen)
{
    std::erase(text, zeichen);
    return text;
}

}  // namespace

int FarbAnteil(COLORREF farbe, COLORREF maske)
{
    // A system colour has to become a real one first, or the parts would be cut from its index.
    const COLORREF f = kit::FarbeAufgeloest(farbe);
    switch (maske) {
    case 255: return static_cast<int>(f & 255);
    // The division drops the lower part, the mask the higher ones: 16775408 / 256 is 65528, and
    // 65528 & 255 is 248.
    case 65280: return static_cast<int>((f / 256) & 255);
    case 16711680: return static_cast<int>((f / 65536) & 255);
    default: return 0;
    }
}

std::wstring FarbeAlsHtml(COLORREF farbe)
{
    const wchar_t* ziffern = L"0123456789ABCDEF";
    // Red goes first although it is the number's lowest byte: 16775408 has the parts 240, 248 and
    // 255 and gives "#F0F8FF".
    return L"#" + Hex2(FarbAnteil(farbe, 255), ziffern) + Hex2(FarbAnteil(farbe, 65280), ziffern) +
           Hex2(FarbAnteil(farbe, 16711680), ziffern);
}

std::optional<COLORREF> HtmlAlsFarbe(const std::wstring& text)
{
    std::wstring ziffern = OhneZeichen(text, L'#');
    // Eight digits fill the 32 bits of a COLORREF, so the sum below cannot overflow.
    if (ziffern.empty() || ziffern.size() > 8)
        return std::nullopt;
    // Turns red, green, blue into the number's order: "FF8000" becomes "0080FF", which is 33023.
    // Short forms are not widened: "f00" is read as 0xf00, or 3840.
    if (ziffern.size() == 6)
        ziffern = ziffern.substr(4, 2) + ziffern.substr(2, 2) + ziffern.substr(0, 2);
    COLORREF wert = 0;
    for (wchar_t z : ziffern) {
        if (!std::iswxdigit(z))
            return std::nullopt;
        wert = wert * 16 + static_cast<COLORREF>(std::iswdigit(z) ? z - L'0' : std::towlower(z) - L'a' + 10);
    }
    return wert;
}

std::wstring HtmlFarbeNormieren(std::wstring& text, const std::wstring& vorsatz)
{
    text = L"#" + OhneZeichen(text, L'#');
    // Old copies of vorsatz are taken out before one goes in front. With vorsatz "#", the text
    // "FF80" is "#FF80" after this step and is then padded from 5 to 7 characters, giving
    // "#ff8000".
    if (!vorsatz.empty())
        text = vorsatz + ErsetzenAlle(text, vorsatz, L"");
    text = Klein(text);
    if (text.size() < 6 + vorsatz.size())
        text.resize(6 + vorsatz.size(), L'0');
    return text;
}

const std::vector<Farbname>& Farbnamentabelle()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes other threads wait while one builds it.
    static const std::vector<Farbname> tabelle = [] {
        std::vector<Farbname> zeilen;
        zeilen.reserve(std::size(kFarbnamen));
        for (const Zeile& z : kFarbnamen) {
            // The rows use no bits above the lower 24, so red needs no mask. RGB puts the parts in
            // the platform's order: aliceblue, 0xf0f8ff, becomes 0xfff8f0, or 16775408.
            const unsigned rot = z.rgb >> 16, gruen = (z.rgb >> 8) & 255, blau = z.rgb & 255;
            zeilen.push_back({z.name, L"#" + Hex2(rot, L"0123456789abcdef") + Hex2(gruen, L"0123456789abcdef") +
                                          Hex2(blau, L"0123456789abcdef"),
                              RGB(rot, gruen, blau),
                              L"RGB(" + std::to_wstring(rot) + L", " + std::to_wstring(gruen) + L", " +
                                  std::to_wstring(blau) + L")"});
        }
        return zeilen;
    }();
    return tabelle;
}

std::optional<std::wstring> FarbnameUmrechnen(std::wstring& farbe, int ziel)
{
    // Changes the caller's variable even when no value comes back, as for an unknown colour or a
    // ziel out of range.
    farbe = Klein(OhneZeichen(farbe, L' '));
    if (farbe.empty() || ziel < 1 || ziel > 4)
        return std::nullopt;
    for (const Farbname& zeile : Farbnamentabelle()) {
        // The stored RGB text gets the same treatment as the input, so "RGB(0, 255, 255)" is
        // compared as "rgb(0,255,255)". The decimal number of column 3 is not accepted as input.
        if (farbe != zeile.Name && farbe != zeile.Html && farbe != Klein(OhneZeichen(zeile.Rgb, L' ')))
            continue;
        switch (ziel) {
        case 1: return zeile.Name;
        case 2: return zeile.Html;
        case 3: return std::to_wstring(zeile.Farbe);
        default: return zeile.Rgb;
        }
    }
    return std::nullopt;
}

std::optional<COLORREF> FarbeWaehlen(std::optional<COLORREF> farbe, const std::wstring& titel)
{
    // A colour passed in wins over the stored one and is resolved, so that the dialog starts from
    // a real colour and not a system index.
    const COLORREF start = farbe ? kit::FarbeAufgeloest(*farbe)
                                 : static_cast<COLORREF>(GetSettingZahl(L"Optionen", L"FFARBE", 12632256));
    const auto gewaehlt = Dialog().FarbeWaehlen(start, titel);
    // Saved as decimal text, which the next call without farbe reads back as its start.
    if (gewaehlt)
        SaveSetting(L"Optionen", L"FFARBE", std::to_wstring(*gewaehlt));
    return gewaehlt;
}

}  // namespace qx
