#pragma once

#include <string>

// The marking of remembered entries in the explorer view: an "@"-joined, lower-case text
// of the opened-entries list and the remembered-files list, each path followed by "@".

namespace qx {

std::wstring TextmarkerLesen();

// Whether a row's full path is one of the marked entries.
bool ZeileMarkiert(const std::wstring& textmarker, const std::wstring& pfad);
// Whether a folder node's key (lower-case path with "\") lies on the path of one.
bool KnotenMarkiert(const std::wstring& textmarker, const std::wstring& schluessel);

}  // namespace qx
