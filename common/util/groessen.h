#pragma once

#include <string>
#include <string_view>

// Short display texts about files and long texts: sizes, attributes and time stamps.
// Kilo, mega and giga are 1024, 1024² and 1024³; a time stamp is the last change in
// local time. Nothing here reports a failure: an unreadable file gives an empty text.

// The size in a unit: 0/"Bytes", 1/"KB", 2/"MB", 3/"GB" in the format "##,0"; any
// other unit gives the byte count unformatted. The size is the file's when pfad is
// not empty (0 for a missing file), else groesse.
std::wstring GroesseInEinheit(const std::wstring& pfad, double groesse, const std::wstring& einheit);
std::wstring GroesseInEinheit(const std::wstring& pfad, double groesse, long einheit);

// Empty for a missing file or one of 0 bytes; "1 KB" below 1000 bytes; otherwise
// size / 1024 as "###,###0" and " KB".
std::wstring DateiGroesseText(const std::wstring& pfad);

// The file's time stamp in the caller's date format; empty when it does not exist.
std::wstring DateiDatumText(const std::wstring& pfad, std::wstring_view format);

// The file's time stamp as "Ddd dd/mm/yyyy hh:mm:ss"; empty when it has none.
std::wstring DateiZeitText(const std::wstring& pfad);

// The text itself up to 2 x n characters; otherwise its first n characters, "[...]"
// (klammer) or "...", and its last n characters.
std::wstring TextMitteKuerzenKlammer(const std::wstring& text, long n, bool klammer);

// The file's size / 1024 as "###,###0" and " KB"; empty for a missing file.
std::wstring DateiGroesseKB(const std::wstring& pfad);

// A folder's total size with all its contents: "1,5 MB (1.572.864 Bytes)"; empty for
// an empty path, "0 KBytes (nicht vorhanden)" for a missing folder.
std::wstring OrdnerGroesseMB(const std::wstring& pfad);

// The total size of the folder part of pfad / 1024 as "###,###0" and " KB"; for a
// drive root the drive's free space in the same form; empty when there is no folder.
std::wstring OrdnerGroesseText(const std::wstring& pfad);

// For an existing file (path with "\") or folder: the attribute value, a blank and
// its word ("0 Normal", "16 Ordner", ...; a combination gets no word); else empty.
std::wstring AttributText(const std::wstring& pfad);

namespace qx {
// AttributText's text for a platform attribute value: only the bits VB shows count
// (read-only 1, hidden 2, system 4, volume 8, folder 16, archive 32).
std::wstring AttributTextAusWert(unsigned long attribute);
}  // namespace qx

// Like DateiZeitText, for files only.
std::wstring DateiDatumTextStandard(const std::wstring& pfad);

// "<", "=" or ">" as pfad1's time stamp is earlier than, equal to or later than
// pfad2's (to the second); empty when either is missing.
std::wstring DateiDatumVergleich(const std::wstring& pfad1, const std::wstring& pfad2);

// The number of interval boundaries from pfad1's time stamp to pfad2's, positive when
// pfad2 is later: "yyyy", "q", "m", "y" and "d", "w", "ww", "h", "n", "s" (also for an
// empty einheit). 0 for an unknown interval or a missing file.
long long DateiZeitDifferenz(const std::wstring& pfad1, const std::wstring& pfad2, const std::wstring& einheit);

// Whole days from the file's last change to now; 0 for a missing file.
long long DateiAlterTage(const std::wstring& pfad);

// The older form of SekundenInTage: no effect, always 0.
long SekundenInTageAlt();
