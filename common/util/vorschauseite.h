#pragma once

#include <string>

// The preview pages: a small HTML page that shows one file scaled to the whole web view
// as a picture inside a link to the file. Link and picture source are plain local paths.

namespace qx {

inline constexpr wchar_t kVorschauseiteDetails[] = L"~VorschaufensterDetails.html";
inline constexpr wchar_t kVorschauseiteKopieren[] = L"~VorschaufensterKopieren.html";
inline constexpr wchar_t kVorschauseiteAlbum[] = L"~VorschaufensterAlbum.html";
inline constexpr wchar_t kVorschauseiteSuche[] = L"~VorschaufensterDateiSuche.html";

// The style block of these pages and of the slide pages (link colours), from "<style" to
// "</style>", each line ended by CRLF.
inline constexpr wchar_t kSeitenLinkstil[] =
    L"<style type=text/css>\r\n<!--\r\n"
    L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}\r\n"
    L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}\r\n"
    L"A:active {font-family: verdana;color: red; text-decoration: none;}\r\n"
    L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}\r\n"
    L"//-->\r\n</style>\r\n";

// The main window's page for the file: 19 lines, each ended by CRLF but the last (the
// writer ends it). The link is the path with its escapes decoded, in lower case; the
// picture source is the path as given.
std::wstring VorschauseiteText(const std::wstring& pfad);

// The copier's page for the file, in the same form with every line ended by CRLF (the
// writer's CRLF then makes an empty last line): the path with its escapes decoded is the
// picture source, and in lower case the link.
std::wstring KopiererVorschauseiteText(const std::wstring& pfad);

// Writes the copier's page for the file into the program's temp folder (replacing the old
// page) and gives the page's path, empty when it could not be written. A path that names
// no file becomes, in the caller's variable, that of an empty red picture.
std::wstring KopiererVorschauseiteSchreiben(std::wstring& pfad);

// The album editor's page and its writer: as the copier's, but the last line has no CRLF
// of its own (the writer's CRLF ends it).
std::wstring AlbumVorschauseiteText(const std::wstring& pfad);
std::wstring AlbumVorschauseiteSchreiben(std::wstring& pfad);

// The search window's page and its writer: the album editor's page, for the path with its
// escapes decoded first (in the caller's variable too), so that "a%20b.jpg" shows "a b.jpg".
std::wstring SuchVorschauseiteSchreiben(std::wstring& pfad);

}  // namespace qx
