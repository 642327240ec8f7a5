#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

// A run-time error as the error list reports it: VB's error number and its German
// description. Number 0 is "no error" with an empty description.
struct Fehlerwert {
    long Nummer = 0;
    std::wstring Beschreibung;
};

// The error with VB's German description; an unknown number gets
// "Anwendungs- oder objektdefinierter Fehler".
Fehlerwert FehlerAusNummer(long nummer);

// The VB error a failed platform call stands for (ERROR_FILE_NOT_FOUND -> 53,
// ERROR_PATH_NOT_FOUND -> 76, ERROR_ACCESS_DENIED -> 70, ...). ERROR_SUCCESS gives
// number 0; codes without a VB counterpart give 5.
Fehlerwert FehlerAusWin32(DWORD fehlercode);

// A failed platform call as it is: the platform's error code (GetLastError) and the
// system's message for it, in German where the system has it, without its final line
// break. ERROR_SUCCESS gives number 0; a code without a message keeps an empty text.
Fehlerwert FehlerAusSystem(DWORD fehlercode);

// The VB error a failure of our own code stands for: 7 out of memory, 9 an index out of
// range, 5 anything else.
Fehlerwert FehlerAusAusnahme(const std::exception& ausnahme);

// An entry of the error list: number, " = ", description, then the caller's context
// text as it stands (callers begin it with a blank, ", " or ". ").
std::wstring FehlerText(const Fehlerwert& fehler, std::wstring_view kontext);
