#pragma once

#include <string>

// Link targets of the album's slide-show pages.
namespace qx {

// The address of a target as the pages of the album folder link it, with "/" and in lower
// case: a bare name stays as it is; a target in the album folder or below it the rest of its
// path ("sub/x.htm"); a target in a folder above it "../" per level ("../x.htm"); a target
// relative to the album folder ("sub\x.htm", "..\x.htm") as typed; any other target (on
// another branch or drive, a web address) keeps its full path. Folders are compared as whole
// names. albumordner ends with "\".
std::wstring File_RelativpfadfürWeb(const std::wstring& albumordner, const std::wstring& OrdnerDateiRelativpfad);

// The absolute path of a link seen from a start folder: an existing file as it is; a
// relative link ("sub/x.htm", "../x.htm") from the start folder, one folder up per "..\";
// any other link the start folder and the link's file name in lower case. Empty for an
// empty start folder or link.
std::wstring File_WebdateiNACHPfadabsolut(const std::wstring& AusgangsOrdner, const std::wstring& Webdatei);

}  // namespace qx
