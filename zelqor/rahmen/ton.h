#pragma once

#include <string>

namespace zelqor {

// The sound name of a code or name: 1 to 10 and the names of the sound table stand for
// themselves ("abgebrochen", "standard", "blubb", "einblenden", "ausblenden", "loeschen",
// "papierkorb", "speichern", "speichernharfe", "speichernhoch"); anything else is
// "abgebrochen".
std::wstring Tonname(const std::wstring& codeOderName);

// The snapshot program's sound player: only while "Schaltertöne" (default 1) reads exactly
// 1, plays the translated sound of type "MUSIK" from memory; the caller's variable gets
// the name. A sound without resource plays nothing and is not reported.
void TonSpielen(std::wstring& ton);
void TonSpielen(const std::wstring& ton);
void TonSpielen(int code);

}  // namespace zelqor
