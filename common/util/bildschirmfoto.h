#pragma once

#include <windows.h>

#include <string>

// Pictures of windows and of the screen, on the clipboard and in bitmap files.

// A copy of the window with its frame and title bar, or of the whole desktop for
// nullptr, taken with a plain bit-block copy; the caller owns the bitmap (nullptr when it
// could not be taken).
HBITMAP FensterFoto(HWND fenster);

// A photo of the active window (nurFenster) or of the whole screen onto the clipboard.
// A pfad "infile" becomes a fresh name in the program's temp folder and ".bmp" (the
// caller's text changes too); a pfad that is not empty then receives the photo as a
// bitmap file, which is opened with its program. An empty pfad leaves the photo on the
// clipboard only.
void BildschirmfotoSpeichern(bool nurFenster, std::wstring& pfad);

namespace qx {

// Writes the bitmap as a 24-bit Windows bitmap file, replacing nothing: false when the
// file exists already or could not be written.
bool BitmapSpeichern(HBITMAP bild, const std::wstring& pfad);

// Puts a copy of the bitmap on the clipboard, replacing what it held; false on failure.
bool BildInZwischenablage(HBITMAP bild);

// Puts the text on the clipboard, replacing what it held; false on failure.
bool TextInZwischenablage(const std::wstring& text);

}  // namespace qx
