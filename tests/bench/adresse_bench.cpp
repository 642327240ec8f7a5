// Times the main road from outside, as the user waits for it: the real Quendrix.exe started
// in this prefix, a folder typed into its address line, Enter sent with SendInput, and the
// simple file list polled from this process until it holds every file of the folder, then
// until the program takes messages again. A bare walk of the same folder in the same round
// is the baseline. Prints min / median / max over the rounds per folder size, and the time
// from the key's release, since the address line acts on it.
// Run: bash scripts/bench.sh adresse_bench [ROUNDS]
#include "tests/bench/messung.h"
#include "tests/support/eingabe.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace messung;
using P = Programmbedienung;

constexpr DWORD kFrist = 60000;

// The stages after the Enter key, in ms from its release.
enum Stufe { kVoll, kRuhig, kStufen };
using Zeiten = std::array<double, kStufen>;

int Zeilen(HWND liste)
{
    DWORD_PTR anzahl = 0;
    if (!SendMessageTimeoutW(liste, LB_GETCOUNT, 0, 0, SMTO_NORMAL, kFrist, &anzahl))
        return -1;
    return static_cast<int>(anzahl);
}

// The address typed over the line's text; true once the line shows it.
bool Eintippen(const P& programm, const std::wstring& adresse)
{
    const auto zeile = P::MitTipp(L"Eingabe + Abschlußtaste / Menü");
    for (int versuch = 0; versuch < 3; ++versuch) {
        const auto ort = programm.Finden(zeile);
        if (!ort)
            return false;
        programm.Klicken(*ort);
        programm.Taste(VK_HOME);
        programm.Taste(VK_END, {VK_SHIFT});
        programm.Tippen(adresse);
        const auto gezeigt = [&] {
            const auto jetzt = programm.Finden(zeile);
            return jetzt && jetzt->Caption == adresse;
        };
        if (WartenBis(gezeigt, "the typed address", std::chrono::milliseconds(2000)))
            return true;
    }
    return false;
}

// Enter held as a person holds it; the list polled until it holds `dateien` rows, then the
// program's answer to a sent message. False when that did not come within the deadline.
bool Laden(const P& programm, HWND liste, long dateien, Zeiten& z, double& gehalten)
{
    DWORD_PTR antwort = 0;
    SendMessageTimeoutW(programm.Hauptfenster(), WM_NULL, 0, 0, SMTO_NORMAL, kFrist, &antwort);
    const auto runter = Uhr::now();
    Senden({Tasteneingabe(VK_RETURN, false)});
    Halten();
    const auto los = Uhr::now();
    Senden({Tasteneingabe(VK_RETURN, true)});
    gehalten = Millisekunden(runter, los);
    while (Zeilen(liste) != dateien) {
        if (Millisekunden(los, Uhr::now()) > kFrist)
            return false;
        Sleep(1);
    }
    z[kVoll] = Millisekunden(los, Uhr::now());
    if (!SendMessageTimeoutW(programm.Hauptfenster(), WM_NULL, 0, 0, SMTO_NORMAL, kFrist, &antwort))
        return false;
    z[kRuhig] = Millisekunden(los, Uhr::now());
    return true;
}

std::vector<double> Spalte(const std::vector<Zeiten>& zeiten, int stufe)
{
    std::vector<double> werte;
    for (const Zeiten& z : zeiten)
        werte.push_back(z[stufe]);
    return werte;
}

std::wstring Dateiname(int i) { return L"Datei " + std::to_wstring(i) + L".txt"; }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runden = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
    Vorbereiten(L"QuendrixMessung");
    std::vector<std::pair<long, std::wstring>> ordner;
    for (int anzahl : {4, 1000, 10000}) {
        const std::wstring name = L"QuendrixAussen" + std::to_wstring(anzahl);
        const std::wstring pfad = Messordner(name.c_str(), Dateiname, anzahl);
        ordner.emplace_back(Dateizahl(pfad), pfad.substr(0, pfad.size() - 1));
    }

    P programm;
    if (!programm.Starten()) {
        std::printf("Quendrix did not start\n");
        Beenden(false);
    }
    const auto ort = programm.Finden(P::MitTipp(L"Dateien im Ordner"));
    const HWND liste = ort ? WindowFromPoint(ort->Mitte()) : nullptr;
    if (!liste) {
        std::printf("the simple file list is not shown\n");
        Beenden(false);
    }
    std::printf("%d rounds; times from the release of Enter (held %s)\n", runden, "about 100 ms");
    bool gelungen = true;
    for (const auto& [dateien, pfad] : ordner) {
        std::vector<double> laeufe, verhaeltnisse, gehalten;
        std::vector<Zeiten> zeiten;
        // Each round goes to another folder first, so that Enter changes the folder.
        for (int runde = 0; gelungen && runde < runden; ++runde) {
            const auto& [andereDateien, anderer] = ordner[dateien == ordner[0].first ? 1 : 0];
            Zeiten z{};
            double halten = 0;
            if (!Eintippen(programm, anderer) || !Laden(programm, liste, andereDateien, z, halten)
                || !Eintippen(programm, pfad)) {
                std::printf("the address line did not take the address, or the other folder was not read\n");
                gelungen = false;
                break;
            }
            const auto lauf0 = Uhr::now();
            Dateizahl(pfad + L"\\");
            laeufe.push_back(Millisekunden(lauf0, Uhr::now()));
            if (!Laden(programm, liste, dateien, z, halten)) {
                std::printf("the list did not get %ld rows within %lu ms\n", dateien, kFrist);
                gelungen = false;
                break;
            }
            zeiten.push_back(z);
            gehalten.push_back(halten);
            verhaeltnisse.push_back(z[kVoll] / std::max(laeufe.back(), 0.001));
        }
        if (!gelungen)
            break;
        std::printf("folder of %ld files:\n", dateien);
        SpanneDrucken("  bare walk (ms)", laeufe);
        SpanneDrucken("  release of Enter to every file in the list (ms)", Spalte(zeiten, kVoll));
        SpanneDrucken("  release of Enter to the program taking messages (ms)", Spalte(zeiten, kRuhig));
        SpanneDrucken("  ratio full list / walk", verhaeltnisse);
        std::fflush(stdout);
    }
    Beenden(gelungen);
}
