// Times the main window's copy run (clash check against the target, one shell copy,
// verification of every copy) of 10,000 small files into an empty folder, against one
// bare shell copy of the same files in the same run.
#include "quendrix/form1/form1.h"
#include "tests/bench/messung.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>

namespace {

using messung::JaDialoge;
using messung::Millisekunden;
using messung::Uhr;

std::wstring Leer(const std::wstring& ordner)
{
    std::error_code egal;
    std::filesystem::remove_all(ordner, egal);
    CreateDirectoryW(ordner.c_str(), nullptr);
    return ordner + L"\\";
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // The number of files may be given; 10,000 by default.
    const int kDateien = argc > 1 ? _wtoi(argv[1]) : 10000;
    messung::Vorbereiten(L"QuendrixMessungKopieren");
    JaDialoge dialoge;
    DialogeSetzen(&dialoge);
    const std::wstring basis = ProgrammTempOrdner(L"QuendrixMessungKopieren");
    const std::wstring quelle = Leer(basis + L"quelle");
    for (int i = 0; i < kDateien; ++i) {
        const std::wstring pfad = quelle + L"Datei " + std::to_wstring(i) + L".txt";
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD geschrieben = 0;
        WriteFile(h, "kleine Datei", 12, &geschrieben, nullptr);
        CloseHandle(h);
    }

    // One bare shell copy of the same files.
    const std::wstring nackt = Leer(basis + L"nackt");
    std::wstring von, nach;
    for (int i = 0; i < kDateien; ++i) {
        von += quelle + L"Datei " + std::to_wstring(i) + L".txt" + L'\0';
        nach += nackt + L"Datei " + std::to_wstring(i) + L".txt" + L'\0';
    }
    von += L'\0';
    nach += L'\0';
    SHFILEOPSTRUCTW auftrag{};
    auftrag.wFunc = FO_COPY;
    auftrag.pFrom = von.c_str();
    auftrag.pTo = nach.c_str();
    auftrag.fFlags = FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR | FOF_FILESONLY;
    const auto nackt0 = Uhr::now();
    const int nacktErgebnis = SHFileOperationW(&auftrag);
    const auto nackt1 = Uhr::now();

    auto form1 = messung::GestartetesFenster<quendrix::Form1>();
    form1->Aktualisieren(quelle);
    for (int i = 0; i < form1->File1().ListCount(); ++i)
        form1->File1().Selected(i, true);
    std::wstring ziel = Leer(basis + L"ziel");

    const auto lauf0 = Uhr::now();
    form1->Kopieren(ziel, true, true, false);
    const auto lauf1 = Uhr::now();

    long markiert = 0;
    for (int i = 0; i < form1->File1().ListCount(); ++i)
        markiert += form1->File1().Selected(i) ? 1 : 0;
    const double bar = Millisekunden(nackt0, nackt1);
    const double lauf = Millisekunden(lauf0, lauf1);
    std::printf("%d files: bare shell copy %.0f ms (result %d), Kopieren %.0f ms (%ld verified copies marked), "
                "ratio %.2f\n",
                kDateien, bar, nacktErgebnis, lauf, markiert, bar > 0 ? lauf / bar : 0.0);

    std::error_code egal;
    std::filesystem::remove_all(basis, egal);
    messung::Beenden(markiert == kDateien);
}
