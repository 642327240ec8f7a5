#include "quendrix/drucken/textseite.h"

#include <algorithm>

namespace quendrix {

namespace {

// The end of the line that starts at von within the paragraph ending at ende.
size_t Zeilenende(HDC dc, const std::wstring& text, size_t von, size_t ende, int breite)
{
    int passt = 0;
    SIZE egal{};
    GetTextExtentExPointW(dc, text.c_str() + von, static_cast<int>(ende - von), breite, &passt, nullptr, &egal);
    size_t bis = von + static_cast<size_t>(passt);
    if (bis >= ende)
        return ende;
    // Back to the last blank; a word longer than the line is broken where it must.
    for (size_t i = bis; i > von; --i)
        if (text[i - 1] == L' ')
            return i;
    return bis > von ? bis : von + 1;
}

}  // namespace

size_t TextseiteSetzen(HDC dc, const std::wstring& text, size_t anfang, const RECT& bereich, bool zeichnen)
{
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    const int zeilenhoehe = masse.tmHeight + masse.tmExternalLeading;
    const int breite = bereich.right - bereich.left;
    int y = bereich.top;
    size_t stelle = anfang;
    while (stelle < text.size()) {
        const size_t absatzende = std::min(text.find(L'\r', stelle), text.size());
        do {
            if (y + zeilenhoehe > bereich.bottom)
                return stelle;
            const size_t bis = absatzende == stelle ? stelle : Zeilenende(dc, text, stelle, absatzende, breite);
            if (zeichnen)
                TextOutW(dc, bereich.left, y, text.c_str() + stelle, static_cast<int>(bis - stelle));
            y += zeilenhoehe;
            stelle = bis;
        } while (stelle < absatzende);
        stelle = absatzende + 1;
    }
    return text.size();
}

}  // namespace quendrix
