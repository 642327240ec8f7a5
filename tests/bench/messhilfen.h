#pragma once

#include <windows.h>

#include <chrono>
#include <string>

// What the benchmarks share: the clock and a bare file read and write to compare against.
namespace messung {

using Uhr = std::chrono::steady_clock;

inline double Millisekunden(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

inline std::string Lesen(const std::wstring& pfad)
{
    std::string bytes;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER groesse{};
    GetFileSizeEx(h, &groesse);
    bytes.resize(static_cast<size_t>(groesse.QuadPart));
    DWORD gelesen = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &gelesen, nullptr);
    CloseHandle(h);
    bytes.resize(gelesen);
    return bytes;
}

// The same bytes written in one call, nothing else.
inline bool BlossSchreiben(const std::wstring& pfad, const std::string& bytes)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD geschrieben = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr) &&
                    geschrieben == bytes.size();
    CloseHandle(h);
    return ok;
}

}  // namespace messung
