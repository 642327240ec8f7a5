#pragma once

#include <string>

// Window-free arithmetic of the icon maker's picture strip: which files a fill shows and
// where the slider beside it stands (all in pixels).
namespace zelqor {

// The files a fill builds thumbnails for: up to `proRahmen` on each side of the position.
// Position 0 stands for `proRahmen` (the strip from the first file); below 0 counts as 0.
struct Leistenbereich {
    int pos = 0;
    int erster = 0;
    int letzter = -1;  // below `erster` when there is nothing to show
};
Leistenbereich LeistenBereichBerechnen(int pos, int proRahmen, int anzahlDateien);

// Thumbnails that fit into the frame; at least 1.
int BilderProRahmen(int rahmenHoehe, int bildHoehe);

// The slider: its top runs from the frame's top minus half its height to the frame's
// bottom minus half its height; the file index is its middle's share of the frame.
struct Schieberegler {
    int rahmenOben = 0;
    int rahmenHoehe = 0;
    int hoehe = 0;          // the slider's height
    int anzahlDateien = 0;
};
int PfeilBegrenzt(const Schieberegler& regler, int oben);
// The file index at the slider (halves to the even neighbour).
int PfeilposIndex(const Schieberegler& regler, int oben);
// The slider's top for the file index.
int PfeilOben(const Schieberegler& regler, int index);

// "pos/last index" under the strip.
std::wstring LeistenText(int pos, int anzahlDateien);

// True when the lower-cased extension occurs in the lower-cased name, searched from the
// end, before its last character (a name with "exe" shows the program's icon).
bool File_Endungvorhanden(const std::wstring& name, const std::wstring& endung);

}  // namespace zelqor
