#pragma once

#include <windows.h>

#include <string>

namespace quendrix {

// A page of plain text laid out by ourselves, for rich edit controls that render no pages
// (EM_FORMATRANGE gives nothing under Wine): the paragraphs of text (ended by CR) from
// anfang, broken at blanks (a longer word at the line's width) into the rectangle in the
// context's units, with the font selected into it. Draws when zeichnen. Gives the place of
// the first character that did not fit (text.size() when all did).
size_t TextseiteSetzen(HDC dc, const std::wstring& text, size_t anfang, const RECT& bereich, bool zeichnen);

}  // namespace quendrix
