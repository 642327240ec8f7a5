#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Names of the read shortcuts that remember opened files.

namespace qx {

// " [C_Neu_Bilder]" for the folder path C:\Neu\Bilder: "\" as "_", ":" removed.
std::wstring VerknuepfungOrdnerTag(const std::wstring& ordnerpfad);

// The name of the read shortcut of pfad in zielordner (a "\" is added when missing):
// the file name and ".lnk"; when that exists and points to another file, the file name
// with the tag of the folder that holds the file; when that exists too and points to
// another file, the tag of the folder one level higher. A file name above 230
// characters is cut to 230 characters and the tag to 10 characters and "]".
// vorhanden tests a shortcut path, ziel reads its target.
std::wstring LeseverknuepfungName(const std::wstring& pfad, const std::wstring& zielordner,
                                  const std::function<bool(const std::wstring&)>& vorhanden,
                                  const std::function<std::wstring(const std::wstring&)>& ziel);

// The name of a shortcut made on request beside the file or in a chosen folder when
// the plain name exists: file name, "_", the time as "Ddd yyyy-mm-dd hh.nn.ss", ".lnk".
std::wstring VerknuepfungZeitName(const std::wstring& pfad, const std::wstring& zielordner, const SYSTEMTIME& zeit);

}  // namespace qx
