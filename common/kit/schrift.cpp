/*
 * Turns a font description into a GDI font and caches it by name, size in tenths of a point and
 * style, so equal descriptions share a handle that callers must not delete.
 */
#include "common/kit/schrift.h"

#include "common/kit/twips.h"

#include <cmath>
#include <map>
#include <tuple>

namespace kit {

HFONT SchriftHandle(const Schrift& schrift)
{
    using Schluessel = std::tuple<std::wstring, int, bool, bool, bool>;
    static std::map<Schluessel, HFONT> cache;
    const int zehntel = static_cast<int>(std::lround(schrift.Size * 10));
    const Schluessel schluessel{schrift.Name, zehntel, schrift.Bold, schrift.Italic, schrift.Underline};
    if (auto it = cache.find(schluessel); it != cache.end())
        return it->second;
    LOGFONTW lf{};
    // A negative value asks for character height instead of cell height: 8.25 points become 83
    // tenths, and at 96 DPI 83 * 96 / 720 gives -11.
    lf.lfHeight = -MulDiv(zehntel, DpiY(), 720);
    lf.lfWeight = schrift.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = schrift.Italic;
    lf.lfUnderline = schrift.Underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(lf.lfFaceName, schrift.Name.c_str(), LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&lf);
    cache.emplace(schluessel, font);
    return font;
}

}  // namespace kit
