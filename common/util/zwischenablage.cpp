/*
 * Classifies the clipboard by adding up one number per available format and mapping the sum, so
 * that the mapping itself needs no clipboard. The two public functions build different sums: only
 * ZwischenablageInhalt counts an enhanced metafile under 4. The rich text is read only by
 * ZwischenablageInhalt, and only when the sum alone does not settle the answer.
 */
#include "common/util/zwischenablage.h"

#include <windows.h>

#include <cstring>
#include <string_view>

namespace {

UINT RtfFormat() { return RegisterClipboardFormatW(L"Rich Text Format"); }

bool Da(UINT format) { return IsClipboardFormatAvailable(format) != FALSE; }

// Whether the rich text on the clipboard holds a picture; true when it cannot be read.
bool RtfMitBild()
{
    if (!OpenClipboard(nullptr))
        return true;
    bool bild = true;
    if (HANDLE daten = GetClipboardData(RtfFormat())) {
        if (const auto* text = static_cast<const char*>(GlobalLock(daten))) {
            // The block's size bounds the length in case no NUL ends the text; a NUL before that
            // keeps leftover bytes out of the search.
            const std::string_view rtf(text, strnlen(text, GlobalSize(daten)));
            bild = rtf.find("{\\pic") != std::string_view::npos;
            GlobalUnlock(daten);
        }
    }
    // The data handle stays the clipboard's, so it is unlocked but not freed. Other windows cannot
    // open the clipboard until this call.
    CloseClipboard();
    return bild;
}

}  // namespace

namespace qx {

int ZwischenablageArtAusSumme(int summe)
{
    // Text with both bitmap forms gives 1 + 2 + 4 = 7 and so 3.
    switch (summe) {
    case 1:
        return 1;
    case 2:
    case 4:
    case 6:
        return 2;
    case 3:
    case 5:
    case 7:
        return 3;
    case 8:
    case 9:
        return 4;
    default:
        return 0;
    }
}

std::wstring ZwischenablageInhaltAusSumme(int summe, const std::function<bool()>& rtfMitBild)
{
    switch (summe) {
    case 1:
        return L"Text";
    case 2:
    case 4:
    case 6:
        return L"Bild";
    case 3:
    case 5:
    case 7:
        return L"Text+Bild";
    case 8:
    case 9:
        return rtfMitBild() ? L"Text+Bild, RTF-Format" : L"Text, RTF-Format";
    case 12:
        return L"Bild, RTF-Format";
    default:
        return L"Leer";
    }
}

}  // namespace qx

int ZwischenablageArt()
{
    const int summe = (Da(CF_TEXT) ? 1 : 0) + (Da(CF_BITMAP) ? 2 : 0) + (Da(CF_DIB) ? 4 : 0) + (Da(RtfFormat()) ? 8 : 0);
    return qx::ZwischenablageArtAusSumme(summe);
}

std::wstring ZwischenablageInhalt()
{
    const int summe = (Da(CF_TEXT) ? 1 : 0) + (Da(CF_BITMAP) ? 2 : 0) +
                      (Da(CF_DIB) || Da(CF_ENHMETAFILE) ? 4 : 0) + (Da(RtfFormat()) ? 8 : 0);
    return qx::ZwischenablageInhaltAusSumme(summe, RtfMitBild);
}
