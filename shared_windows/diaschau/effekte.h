#pragma once

namespace qx {

// The slide-show window's 34 effects: 0 to 27 the browser's page transitions, 28 none,
// 29 zoom, 29 to 33 faded by the overlay.
inline constexpr int kEffekte = 34;
inline constexpr int kEffektOhne = 28;
inline constexpr int kEffektStandard = 33;

// The effect list's text of an effect ("" outside 0..33).
const wchar_t* Bildübergang(int effekt);
// Rows shown in bold: the random and fading effects.
bool EffektFett(int effekt);
// Effects above 28 are faded through the overlay.
inline bool UeberblendEffekt(int effekt) { return effekt > kEffektOhne; }

}  // namespace qx
