#pragma once

#include <windows.h>

#include <optional>

// The choice between the colour-name window and the colour dialog. With fragen the user
// is asked first (Yes: the names, No: the colour dialog, Cancel: no value); without it the
// colour-name window opens at once, modal on the main window, with farbe handed over in
// "Recent_FarbenNamen". The new colour; no value when the user cancels or the colour did
// not change.
std::optional<COLORREF> FarbeAuswaehlen(COLORREF farbe, bool fragen);
