#pragma once

#include <string>

namespace zelqor {

// A photo of the active window (nurFenster) or of the whole screen, taken through the
// program's one screen copy: put on the clipboard, saved as a bitmap under pfad ("infile"
// stands for a fresh temporary name with ".bmp" in the private temp folder) and opened
// with its associated program. The file written; empty when no photo could be taken.
std::wstring BildschirmfotoSpeichern(bool nurFenster, const std::wstring& pfad);

}  // namespace zelqor
