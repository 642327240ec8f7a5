#pragma once

#include <windows.h>
#include <winioctl.h>

#include <string>

// Writes a file of that many bytes, sparse where the platform allows, so sizes past 4 GB cost
// no disk; a path of MAX_PATH characters and more is taken with the "\\?\" prefix.
inline void DateiMitGroesseAnlegen(const std::wstring& pfad, long long bytes)
{
    const std::wstring lang = pfad.size() >= MAX_PATH ? L"\\\\?\\" + pfad : pfad;
    HANDLE h = CreateFileW(lang.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD zurueck = 0;
    DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &zurueck, nullptr);
    LARGE_INTEGER ende;
    ende.QuadPart = bytes;
    SetFilePointerEx(h, ende, nullptr, FILE_BEGIN);
    SetEndOfFile(h);
    CloseHandle(h);
}
