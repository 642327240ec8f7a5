#pragma once

#include <string_view>

// VB's Like with binary comparison: "*" any run of characters, "?" one character,
// "#" one digit 0-9, "[abc]" one character of the list, "[a-z]" ranges, "[!...]" one
// character not in the list. Inside brackets "*", "?", "#" and "[" stand for
// themselves ("[[]" matches "["), "-" first or last is literal; outside brackets "]"
// is literal. An empty list "[]" matches the empty text, "[!]" any one character.
// An unclosed "[" or a descending range such as "[z-a]" makes the pattern invalid:
// nothing matches it. Case is compared exactly; callers lower-case both sides.
// Runs in O(text x pattern) at worst, also for patterns like "*a*a*a*b".
bool Like(std::wstring_view text, std::wstring_view muster);
