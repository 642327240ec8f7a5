#pragma once

#include "quendrix/versionen/updateseite.h"

#include <string>

// Quendrix 1.0.574 installed under "C:\Program Files\" at a fixed time, its version line
// read back as that; which programs are installed the caller says.
inline quendrix::Updateumgebung QuendrixUpdateumgebung()
{
    quendrix::Updateumgebung u;
    u.Produktname = L"Quendrix";
    u.Programmwurzel = L"C:\\Program Files\\";
    u.Tempordner = L"C:\\Temp\\Quendrix\\";
    u.Programmordner = L"C:\\Program Files\\Quendrix";
    u.Programmdatei = L"C:\\Program Files\\Quendrix\\Quendrix.exe";
    u.Laufend = {1, 0, 574};
    u.Jetzt = L"Do 17.12.2026 10:00:00";
    u.Versionszeile = [](const std::wstring&) { return std::wstring(L"Produktversion: 1.0.0.574\r\n"); };
    return u;
}
