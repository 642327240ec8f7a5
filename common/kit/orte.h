#pragma once

#include <windows.h>

#include <string>

namespace kit {

class Form;

// Where a form's controls are on the screen, for tests that drive a program from another
// process as a user does. Only while a file is set (the test mode of the programs' start)
// does a form answer the registered message OrteNachricht() by writing one line per
// control into that file and returning 1:
//   window class ("-" for a windowless control) TAB caption TAB tool tip TAB left TAB top
//   TAB right TAB bottom (screen pixels) TAB 1 when shown, else 0
// then the menu bar's entries ("Menüleiste") and the entries of every open menu ("Menüpunkt"),
// each with its text as the user reads it and no tool tip, 1 when enabled, and a ninth field,
// 1 when checked. Tabs and line breaks inside texts are written as blanks.
void OrteDateiSetzen(const std::wstring& pfad);
UINT OrteNachricht();
bool OrteMelden(Form& form);

}  // namespace kit
