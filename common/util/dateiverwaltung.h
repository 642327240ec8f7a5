#pragma once

#include <string>

// The platform's own file manager and file search, opened on the main window's folder.

// The file manager on Ordner with Datei selected. An empty Ordner is the current folder;
// an empty Datei the name of the current file, else the first entry of the file list.
void OrdnerSehen(const std::wstring& Ordner, const std::wstring& Datei);

// The system's file search for the folder, maximized, owned by the main window.
void WindowsSucheOeffnen(const std::wstring& ordner);
