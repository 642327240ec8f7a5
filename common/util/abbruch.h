#pragma once

#include <string>

// Asks whether a loop that pending input interrupted goes on: the message (followed by
// an empty line when there is one; the caller's text changes too) and the question.
// 1 (OK) goes on, 2 (Cancel) stops.
int WeiterNachUnterbrechung(std::wstring& meldung);
