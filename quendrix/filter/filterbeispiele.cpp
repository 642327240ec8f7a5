/*
 * Derives other spellings of a filter by plain text replacement, each function working on its own
 * copy.
 */
#include "quendrix/filter/filterbeispiele.h"

#include "common/util/texte.h"

#include <algorithm>

namespace qx {

std::wstring OhneSterne(const std::wstring& filter)
{
    std::wstring text = filter;
    std::erase(text, L'*');
    return text;
}

std::wstring NurEndungssterne(const std::wstring& filter)
{
    // "?" shields the stars before a dot while the others are erased: "*a*.jp*" becomes "*a?.jp*",
    // then "a?.jp", then "a*.jp".
    std::wstring text = ErsetzenAlle(filter, L"*.", L"?.");
    std::erase(text, L'*');
    std::replace(text.begin(), text.end(), L'?', L'*');
    return text;
}

std::wstring MitPlatzhalterendung(const std::wstring& filter)
{
    std::wstring text = filter;
    if (!text.empty() && text.back() == L';')
        text.pop_back();
    return text + L";*.XXX";
}

}  // namespace qx
