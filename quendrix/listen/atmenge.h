#pragma once

#include <string>

namespace qx {

// A set text: every member is appended followed by "@". Membership ignores case and is a
// plain substring test of the candidate followed by "@", so a candidate equal to the end
// of an earlier member counts as a member, and the empty candidate is a member of every
// set text that holds an "@". Members keep the letters they were added with.
bool InAtMenge(const std::wstring& menge, const std::wstring& kandidat);
void AtMengeHinzufuegen(std::wstring& menge, const std::wstring& wert);

}  // namespace qx
