#pragma once

#include <windows.h>

#include <string>

namespace zelqor {

// File patterns of the gallery's readings: the cache's thumbnails, and a picture folder.
inline constexpr wchar_t kCacheMuster[] = L"*mini*.bmp;*mini*.tmp";
inline constexpr wchar_t kOrdnerMuster[] = L"*mini*.bmp;*mini*.tmp;*.jp*g;*.bmp;*.ico;*.cur;*.wmf;*.g*f;*.emf;*.dib";

// The name of a stored copy: date "yyyy.mm.dd", the short weekday, a blank, the time
// "hh.mm.ss", a fresh temporary name and ".bmp" ("2024.01.15 Mo 12.34.56rad3A1F2.tmp.bmp").
std::wstring CacheBildname(const SYSTEMTIME& zeit, const std::wstring& tempname);

// The thumbnail of a stored copy: "Mini" in front of its file name, in its folder.
std::wstring MiniPfad(const std::wstring& bild);

// The full picture of a thumbnail listed in a cache folder: the file name lower-cased
// with every "mini" taken out; the folder stays as it is.
std::wstring VollbildAusMini(const std::wstring& ordner, const std::wstring& name);

// Whether a copy target is a system area: it contains the program files folder or the
// Windows folder, or it is the root of the Windows drive (compared without case).
bool ZielIstSystemordner(const std::wstring& ziel, const std::wstring& programme, const std::wstring& windows);

}  // namespace zelqor
