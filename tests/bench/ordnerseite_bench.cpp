// Times the folder index page of 100,000 entries: built in memory, then written in one call.
#include "common/util/pfade.h"
#include "quendrix/seiten/ordnerseite.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

int wmain()
{
    using Uhr = std::chrono::steady_clock;
    qx::Ordnerseite seite;
    seite.Ueberschrift = L"Dateien im Ordner\r\n";
    seite.Fussnote = L"Ende\r\n";
    seite.SelbesFenster = true;
    seite.Namensfilter = L"*";
    seite.Endungsfilter = L"*.*";
    seite.Ordnertitel = L"Messung";
    seite.Produktname = L"Quendrix";
    seite.Firmenname = L"Trelmark";
    seite.Eintraege.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        seite.Eintraege.push_back(L"Bild Nummer " + std::to_wstring(i) + L" vom Urlaub.JPG");

    const auto anfang = Uhr::now();
    const auto text = qx::OrdnerseiteText(seite);
    const auto gebaut = Uhr::now();
    const std::wstring pfad = ProgrammTempOrdner(L"QuendrixMessung") + L"Anfang-Quendrix.html";
    const std::wstring geschrieben = text ? qx::OrdnerseiteSchreiben(pfad, *text) : std::wstring();
    const auto ende = Uhr::now();
    DeleteFileW(geschrieben.c_str());

    const auto ms = [](auto von, auto bis) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(bis - von).count());
    };
    std::printf("index page of 100000 entries: built %lld ms, written %lld ms, %zu characters%s\n",
                ms(anfang, gebaut), ms(gebaut, ende), text ? text->size() : 0u, geschrieben.empty() ? " (write failed)" : "");
    return geschrieben.empty() ? 1 : 0;
}
