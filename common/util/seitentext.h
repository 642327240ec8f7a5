#pragma once

#include <string>
#include <string_view>

// Texts that go into the program's HTML pages.

namespace qx {

// Every line break (CRLF, a lone CR or a lone LF) replaced by `ersatz`.
std::wstring ZeilenumbruecheErsetzen(const std::wstring& text, const std::wstring& ersatz);

// A page's bytes are code page 1252; a character the code page lacks is escaped.

// A file name or path as a link target inside a quoted attribute: "%" as "%25", "#" as
// "%23" (so that the browser neither decodes nor cuts it), "&" as "&amp;", a character
// outside the code page as percent-encoded UTF-8. The appending form adds it to the end of
// `ziel`.
std::wstring LinkZiel(const std::wstring& name);
void LinkZielAnhaengen(std::wstring& ziel, std::wstring_view name);

// A file name or path as shown text or attribute value: "&" as "&amp;", a character outside
// the code page as a numeric character reference. The appending form adds it to the end of
// `ziel`.
std::wstring HtmlText(const std::wstring& name);
void HtmlTextAnhaengen(std::wstring& ziel, std::wstring_view name);

// The appending forms for a page built as bytes, for a name of ASCII characters only.
void LinkZielAnhaengen(std::string& ziel, std::wstring_view name);
void HtmlTextAnhaengen(std::string& ziel, std::wstring_view name);

}  // namespace qx
