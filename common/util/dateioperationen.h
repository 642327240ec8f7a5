#pragma once

#include <optional>
#include <string>

// Copying, moving, deleting and renaming on the file system itself: nothing goes to the
// recycle bin and nothing can be undone, which the questions say ("Ohne Rückgang"). A
// pattern path is a folder part and a name pattern, matched with Like on lower-cased
// names ("*.*" only takes names with a dot). The text "0" is the result of a refusal or
// failure. A copy never overwrites; a name the target holds is first given to the
// target's own entry as "Kopie (n) von <name>".

// Copies (modus 1) or moves (modus 2) the files of muster into ziel's folder part. With
// melden the user is asked first and told of failures and of the outcome. The summary;
// "0" when refused or when the folders cannot be read (also when source and target are
// one folder); no value on Cancel of the first question or when a target without "\"
// does not exist; the error box's text on Cancel after a failure.
std::optional<std::wstring> DateienKopierenVerschieben(int modus, const std::wstring& muster,
                                                       const std::wstring& ziel, bool melden);
// The same for the sub-folders of muster's folder part whose names match, with their
// contents; the target is ziel itself.
std::optional<std::wstring> OrdnerKopierenVerschieben(int modus, const std::wstring& muster, const std::wstring& ziel,
                                                      bool melden);

// Renames the file alt to neu in the same folder when neu does not exist. neu when alt
// is now neu; "0" when nothing was renamed (also when a condition stopped it, so the
// caller never takes a refused rename for done). Without systemErlaubt a system file is
// refused.
std::wstring DateiUmbenennen(const std::wstring& alt, const std::wstring& neu, bool systemErlaubt);

// A path in pfad's folder that does not exist yet: vorsatz and the name, then the
// first word of vorsatz, "(n) ", the rest of vorsatz, a blank and the name for n = 1 ...
// 1000001; empty when none is free.
std::wstring FreierKopieName(const std::wstring& pfad, const std::wstring& vorsatz);

// Deletes the folder (a file path: its folder) or every folder matching a pattern with
// "*", with all it holds; erzwingen takes read-only entries too; fragen asks first and
// reports a failure. The path when nothing of it is left; "0" otherwise. A drive root
// is never deleted.
std::wstring OrdnerLoeschen(const std::wstring& pfad, bool erzwingen, bool fragen);

// Deletes every file matching the pattern path. The pattern when no matching file is
// left; "0" otherwise, and for a folder or a path ending in "\".
std::wstring DateienLoeschen(const std::wstring& muster, bool erzwingen, bool fragen);
// Every file with a dot in its name of the folder pfad (or of pfad's folder part).
std::wstring OrdnerInhaltLoeschen(const std::wstring& pfad, bool erzwingen, bool fragen);

// Renames a folder outside the Windows folder: neu with its "\" when alt is now neu,
// else "0".
std::wstring OrdnerUmbenennen(const std::wstring& alt, const std::wstring& neu);

// Copies quelle into the sub-folder unterordner of its folder as "~", its name, the
// date and time in format, "." and its extension. The copy's path, or empty.
std::wstring SicherungskopieMitDatum(const std::wstring& quelle, const std::wstring& unterordner,
                                     const std::wstring& format);
