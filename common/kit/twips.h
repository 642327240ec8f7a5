#pragma once

// Positions and sizes of forms and controls are given in twips (1/1440 inch);
// the screen's DPI turns them into pixels.
namespace kit {

int DpiX();
int DpiY();

int TwipsZuPixelX(int twips);
int TwipsZuPixelY(int twips);
int PixelZuTwipsX(int pixel);
int PixelZuTwipsY(int pixel);

// Twips per pixel at the current DPI (15 at 96 DPI), as VB's Screen.TwipsPerPixelX/Y.
int TwipsProPixelX();
int TwipsProPixelY();

}  // namespace kit
