/*
 * Captures the whole screen into a bitmap file and reports its path only when both the capture and
 * the saving succeeded.
 */
#include "tests/support/bildschirmfoto.h"

#include "common/util/bildschirmfoto.h"
#include "tests/support/programmbedienung.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

std::wstring Bildschirmfoto(const std::wstring& name)
{
    const std::wstring ordner = Gebaut(L"bedienung");
    std::error_code egal;
    std::filesystem::create_directories(ordner, egal);
    const std::wstring pfad = ordner + L"\\" + name + L".bmp";

    // An older picture of this name would otherwise remain after a failed save.
    DeleteFileW(pfad.c_str());
    HBITMAP bild = FensterFoto(nullptr);
    const bool gut = bild && qx::BitmapSpeichern(bild, pfad);
    DeleteObject(bild);
    return gut ? pfad : L"";
}
