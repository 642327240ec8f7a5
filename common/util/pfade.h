#pragma once

#include <optional>
#include <string>

// Paths with "\" as separator. Folder part: up to and including the last "\"; name
// part: after the last "\" (the whole text without one); drive part: up to and
// including the first ":". Folder results end in "\", special-folder lookups do not.
// Nothing is cached; every call asks the file system anew.

// An existing file (any attributes). False for folders, for an empty text, for a text
// without "\" and for any text holding "*", "?" or NUL.
bool DateiVorhanden(const std::wstring& pfad);

// An existing folder; no "\" needed ("C:" counts). False for an empty text and for any
// text holding "*", "?" or NUL.
bool OrdnerVorhanden(const std::wstring& pfad);

// Splitters: text only, no disk access.
std::wstring OrdnerTeil(const std::wstring& pfad);
std::wstring DateinameTeil(const std::wstring& pfad);
std::wstring EndungTeil(const std::wstring& pfad);      // without the dot; empty when the name has none
std::wstring NameOhneEndung(const std::wstring& pfad);  // name part without its last "." and what follows

// The folder itself (with "\"), else its existing folder part, else the absolute form of
// the path as the system resolves it (no "\" added; the current folder for "").
std::wstring OrdnerVonPfad(const std::wstring& pfad);

// The folder above the path's folder, ending in "\"; a drive root gives itself, a bare
// name an empty text. An existing folder without its final "\" gets it appended in the
// caller's variable.
std::wstring UebergeordneterOrdner(std::wstring& pfad);
std::wstring UebergeordneterOrdner(const std::wstring& pfad);

// The name of the last folder level, never with "\": "b" for C:\a\b\x.txt, "C:" for C:\.
std::wstring LetzterOrdnername(const std::wstring& pfad);

// Whether both paths lie in the same folder, ignoring case. Only pfad1 is tested as an
// existing folder.
bool GleicherOrdner(const std::wstring& pfad1, const std::wstring& pfad2);

// "C:\" for a path on an existing drive C:, otherwise empty.
std::wstring LaufwerkVonPfad(const std::wstring& pfad);

// Whether the path lies in the Windows folder but not in the temp folder.
bool ImWindowsOrdner(const std::wstring& pfad);

// The running program's folder with "\" and its executable; empty when missing.
std::wstring ProgrammOrdner();
std::wstring ProgrammDatei();

// A fresh temporary file name without folder that no file in the temp folder has yet.
std::wstring TempDateiname();

// 0 Windows, 1 System, 2 Temp folder, ending in "\"; empty when the system gives nothing.
std::wstring SystemordnerPfad(int nr);

// The shell folder of a CSIDL number, without trailing "\": with anlegen it is created,
// without pruefen it is not checked. An empty text when the folder does not exist, the
// text "0" when the system does not know the number, no value on any other failure.
std::optional<std::wstring> SpezialordnerPfad(int csidl, bool anlegen, bool pruefen);

// The program's own numbering of special folders, 1 to 19 (Windows, System, Temp, then
// the shell's named folders from "AllUsersDesktop" to "Templates"), without trailing
// "\"; empty for other numbers or when the system gives nothing.
std::wstring SpezialordnerNr(int nr);
std::wstring SpezialordnerNr(const std::wstring& nr);

// The user's documents folder ("MyDocuments" of the shell), without trailing "\".
std::wstring EigeneDateienOrdner();

// The older numbering: 1 to 16 the named folders, 17 the temp folder.
std::wstring SpezialordnerNrAlt(int nr);

// The folder named `name` inside the temp folder, created (one level) when missing,
// ending in "\"; the temp folder itself when it cannot be made or name is empty.
std::wstring ProgrammTempOrdner(const std::wstring& name);

// The folder for the read shortcuts of opened files: the setting "OrdnerGeleseneTitel"
// when it is an existing folder, else the temp folder; ending in "\".
std::wstring GeleseneTitelOrdner();

// 1 existing folder, 2 existing file, otherwise 0.
int PfadArt(const std::wstring& pfad);

// The n-th "\"-separated component from 0 (0 is the drive part without "\").
std::optional<std::wstring> PfadTeil(const std::wstring& pfad, int n);

// Up to and including the second "\" (C:\a\); else the drive part with "\", or empty.
std::wstring HauptordnerVonPfad(const std::wstring& pfad);

// Whether the texts up to the second "\" are equal, ignoring case (a path without a
// second "\" contributes an empty text).
bool GleicherHauptordner(const std::wstring& pfad1, const std::wstring& pfad2);

// The upper-cased name of the folder of the path's folder part; the upper-cased volume
// label for a drive root.
std::wstring OrdnerOderLaufwerkName(const std::wstring& pfad);

// Creates the folder's last level when missing: the path when the folder exists
// afterwards, otherwise the text "0".
std::wstring OrdnerAnlegen(const std::wstring& pfad);

// Kept for callers of the file-system services object: has no effect, gives 0.
int DateisystemObjekt();

namespace qx {

// The path with one "\" at its end.
std::wstring MitSchraegstrich(std::wstring pfad);

}  // namespace qx
