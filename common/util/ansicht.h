#pragma once

#include <string>

// What the main window shows: its view, its current file and its current folder.

// Full path of the main window's current file, or "" when it names no existing file:
// the file selected in the simple file list File1 (while it is visible), else the row
// selected in the detail list (column 10, while the explorer view is visible), else
// the address line's text.
std::wstring AktuelleDatei();

// The main window's current folder with a trailing "\", or "" when it is no existing
// folder: File1's folder while File1 is visible; in the explorer view the folder of
// the file the address line names, or the folder it names; else the program's folder.
std::wstring AktuellerOrdner();

// The view the main window shows: 0 the folder page, 1 the explorer view, 2 the list
// panel, 3 the explorer view on the tree node "PC-FILTER", 4 the list panel in its
// list-editing mode (button-face background).
int Ansichtsart();

// Does nothing.
void Leer();
