#pragma once

#include <string>
#include <string_view>

// The main window's error list as text: entries in order of arrival, each followed by " _".
namespace fehlerliste {

// Appends one entry (a list longer than 10000 characters is emptied first) and gives
// the resource name of the status light it calls for: "LEDROT" for error 7 (out of
// memory), "LEDGELB" for everything else.
std::wstring_view Anfuegen(std::wstring& liste, const std::wstring& meldung);

// The text panel's view of the list: a heading, an empty line and one entry per line.
std::wstring Anzeigetext(const std::wstring& liste);

}  // namespace fehlerliste
