#pragma once

#include <string>

// Texts that go into the program's HTML pages.

namespace qx {

// Every line break (CRLF, a lone CR or a lone LF) replaced by `ersatz`.
std::wstring ZeilenumbruecheErsetzen(const std::wstring& text, const std::wstring& ersatz);

// A file name or path as a link target: "%" as "%25" and "#" as "%23", so that the
// browser neither decodes nor cuts it.
std::wstring LinkZiel(const std::wstring& name);

// A file name or path as shown text or attribute value: "&" as "&amp;".
std::wstring HtmlText(const std::wstring& name);

}  // namespace qx
