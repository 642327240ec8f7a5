// Times the Save command of the main window on a folder of 100,000 files (the preview
// MenuSpeichern answered with Yes, the writer OrdnerseiteSpeichern and its re-read of the
// folder) against a bare write of the same bytes in the same process. The writer ends by
// going to the new page, which reads the folder again; that re-read is timed inside the
// command and reported apart.
#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "quendrix/form1/form1.h"
#include "tests/bench/messhilfen.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kDateien = 100000;

using namespace messung;

// Answers every message box with Yes (the preview's question); other dialogs are not asked.
class JaDialoge final : public Dialoge {
public:
    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen&) override { return std::nullopt; }
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring&, const std::wstring&, bool) override
    {
        return std::nullopt;
    }
    std::optional<COLORREF> FarbeWaehlen(COLORREF, const std::wstring&) override { return std::nullopt; }
    std::optional<IconAuswahl> IconWaehlen(const std::wstring&, int) override { return std::nullopt; }
    std::optional<std::wstring> DruckerWaehlen() override { return std::nullopt; }
    int Fragen = 0;

protected:
    int MsgBoxZeigen(const std::wstring&, int, const std::wstring&) override
    {
        ++Fragen;
        return vbYes;
    }
    std::optional<std::wstring> InputBoxZeigen(const std::wstring&, const std::wstring&, const std::wstring&) override
    {
        return std::nullopt;
    }
};

// The main window that times its folder reads.
class MessendesForm1 final : public quendrix::Form1 {
public:
    void Aktualisieren(const std::wstring& Adresse) override
    {
        const auto anfang = Uhr::now();
        Form1::Aktualisieren(Adresse);
        Einlesen += Millisekunden(anfang, Uhr::now());
    }
    double Einlesen = 0;
};

long Dateizahl(const std::wstring& ordner)
{
    WIN32_FIND_DATAW daten;
    HANDLE suche = FindFirstFileW((ordner + L"*.*").c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return 0;
    long anzahl = 0;
    do {
        if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++anzahl;
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return anzahl;
}

// The folder of the measurement, filled once and kept for later runs (some 20 minutes
// under Wine; files made by other means count as well).
std::wstring Messordner()
{
    const std::wstring ordner = ProgrammTempOrdner(L"QuendrixSeite100000");
    if (Dateizahl(ordner) >= kDateien)
        return ordner;
    std::printf("making %d files in %ls ...\n", kDateien, ordner.c_str());
    for (int i = 0; i < kDateien; ++i) {
        const std::wstring pfad = ordner + L"Bild Nummer " + std::to_wstring(i) + L" vom Urlaub.JPG";
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    return ordner;
}

}  // namespace

int wmain()
{
    ProgrammProduktnameSetzen(L"QuendrixMessung");
    DeleteAllSettings();
    const std::wstring ordner = Messordner();
    const std::wstring seite = ordner + L"anfang-quendrix.html";
    const std::wstring blosse = ordner + L"bloss-geschrieben.html";
    DeleteFileW(seite.c_str());
    DeleteFileW(blosse.c_str());
    JaDialoge dialoge;
    DialogeSetzen(&dialoge);

    auto form1 = std::make_unique<MessendesForm1>();
    HostSetzen(form1.get());
    form1->Load();
    // The start-up finishes on its timers (splash, first sound): let it end before timing.
    for (const auto ende = Uhr::now() + std::chrono::milliseconds(1500); Uhr::now() < ende; Sleep(10))
        kit::DoEvents();
    form1->Aktualisieren(ordner);
    const int eintraege = form1->File1().ListCount();

    form1->Einlesen = 0;
    const auto speichern0 = Uhr::now();
    form1->MenuSpeichern(L"");
    const auto speichern1 = Uhr::now();

    const std::string bytes = Lesen(seite);
    const auto schreiben0 = Uhr::now();
    const bool geschrieben = BlossSchreiben(blosse, bytes);
    const auto schreiben1 = Uhr::now();
    DeleteFileW(blosse.c_str());
    DeleteFileW(seite.c_str());

    const double speichern = Millisekunden(speichern0, speichern1);
    const double lesen = form1->Einlesen;
    const double bloss = Millisekunden(schreiben0, schreiben1);
    std::printf("index page of %d entries (%zu bytes, %d question(s)):\n", eintraege, bytes.size(), dialoge.Fragen);
    std::printf("  Save through the main window %.0f ms: preview and writer %.0f ms, going to the new page (the "
                "folder read again) %.0f ms\n",
                speichern, speichern - lesen, lesen);
    std::printf("  bare write of the same bytes %.0f ms\n", bloss);
    std::printf("  ratio %.2f for preview and writer, %.2f with the re-read\n",
                bloss > 0 ? (speichern - lesen) / bloss : 0.0, bloss > 0 ? speichern / bloss : 0.0);

    DeleteAllSettings();
    // The window is left to the process's end: closing it would ask the shut-down questions.
    ExitProcess(geschrieben && eintraege >= kDateien && dialoge.Fragen == 1 ? 0 : 1);
}
