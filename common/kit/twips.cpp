/*
 * Converts between twips and pixels with the screen's horizontal and vertical DPI, which are read
 * once on the first call and kept for the process.
 */
#include "common/kit/twips.h"

#include <windows.h>

namespace kit {
namespace {

int BildschirmDpi(int index)
{
    static const int dpi[2] = {[] {
                                   HDC dc = GetDC(nullptr);
                                   const int wert = GetDeviceCaps(dc, LOGPIXELSX);
                                   ReleaseDC(nullptr, dc);
                                   return wert > 0 ? wert : 96;
                               }(),
                               [] {
                                   HDC dc = GetDC(nullptr);
                                   const int wert = GetDeviceCaps(dc, LOGPIXELSY);
                                   ReleaseDC(nullptr, dc);
                                   return wert > 0 ? wert : 96;
                               }()};
    return dpi[index];
}

}  // namespace

int DpiX() { return BildschirmDpi(0); }
int DpiY() { return BildschirmDpi(1); }

// MulDiv rounds to the nearest whole number, so a round trip can shift a value: at 96 DPI 100
// twips become 7 pixels, and those become 105 twips.
int TwipsZuPixelX(int twips) { return MulDiv(twips, DpiX(), 1440); }
int TwipsZuPixelY(int twips) { return MulDiv(twips, DpiY(), 1440); }
int PixelZuTwipsX(int pixel) { return MulDiv(pixel, 1440, DpiX()); }
int PixelZuTwipsY(int pixel) { return MulDiv(pixel, 1440, DpiY()); }
// Whole-number division drops the remainder: 168 DPI gives 8, not 8.57.
int TwipsProPixelX() { return 1440 / DpiX(); }
int TwipsProPixelY() { return 1440 / DpiY(); }

}  // namespace kit
