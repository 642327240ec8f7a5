#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The build of the index list: the drives walked level by level, each folder listed once,
// the folders written in case-blind order, each followed by its file names in listing order.
// The list is written to a ".tmp" beside it and replaces the old list only when written
// and closed without error; the main-folder list (drive roots and their first-level folders)
// follows only then. Window-free.

namespace qx {

// The trailer line of the index list.
std::wstring IndexlistenSchluss(const SYSTEMTIME& ende, std::int64_t ordner, std::int64_t dateien, long long sekunden);

// The paths the standard build leaves out, lower case, without a final "\": the Windows and
// program folders and the recycle folders of the system drive.
std::vector<std::wstring> Ausschlussmenge(const std::wstring& systemlaufwerk, const std::wstring& windowsOrdner,
                                          const std::wstring& programmOrdner);

struct Indexbauauftrag {
    std::wstring Pfad;              // the index list
    std::wstring PfadHauptOrdnerliste;
    std::wstring Produkt;
    std::vector<std::wstring> Laufwerke;  // the roots, in order
    std::vector<std::wstring> Ausschluss;  // see Ausschlussmenge; empty for all drives
    // The pause test, asked at each drive, each folder, each entry and each written folder;
    // false ends the build.
    std::function<bool()> Weiter;
    std::function<void(const std::wstring& wurzel)> LaufwerkBeginn;
    std::function<void(long long sekunden)> LaufwerkEnde;
    // A drive root (ordner empty) or one of its first-level folders, in walk order.
    std::function<void(const std::wstring& wurzel, const std::wstring& ordner)> Hauptordner;
    // Every 500th folder listed: the count and the folder's path with the name read last.
    std::function<void(long long gelistet, const std::wstring& stand)> Stand;
    // Before the list is written, and every 500th folder written.
    std::function<void()> Schreibschritt;
};

enum class Indexausgang { Fertig, Abgebrochen, Fehlgeschlagen };

struct Indexbauergebnis {
    Indexausgang Ausgang = Indexausgang::Fehlgeschlagen;
    std::int64_t Ordner = 0;  // folders found, drive roots not counted
    std::int64_t Dateien = 0;
    unsigned long long Bytes = 0;  // of the written list
};

Indexbauergebnis IndexlisteErstellen(const Indexbauauftrag& auftrag);

}  // namespace qx
