#pragma once

#include <string>

// The kind of a detail-list row, as the key of its small icon.

namespace qx {

// By the extension (without the dot, any case) while a folder is listed: looked for from
// the end of the kind table, the marker before the place found gives the kind; an
// extension the table does not hold, or none, gives "ICONGELB".
const wchar_t* ArtsymbolNachEndung(const std::wstring& endung);

// By the platform's type name once the details are read; "ICONFRAGE" instead of
// "ICONGELB" for a file whose size is unknown.
const wchar_t* ArtsymbolNachTyp(const std::wstring& typname, bool groesseUnbekannt);

// Whether the extension (without the dot, any case) is one of the system files', which
// are listed grey with "ICONROT" once the details are read.
bool IstSystemendung(const std::wstring& endung);

}  // namespace qx
