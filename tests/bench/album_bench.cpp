// Times the album writer on 10,000 pictures at 30 a page (334 pages) against writing
// the same bytes in one call per page in the same process, and the main window's switch
// between two picture designs at 1920 x 1080 pixels.
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/albumseiten.h"
#include "common/util/pfade.h"
#include "quendrix/form1/form1.h"
#include "tests/bench/messung.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace messung;

// Each round times the album writer, reads its pages back untimed and then times writing those
// bytes again. Both figures of a ratio therefore come from the same round and cover the same
// content.
void AlbumMessen()
{
    const std::wstring ordner = ProgrammTempOrdner(L"QuendrixAlbumMessung");
    qx::Album album;
    album.Produktname = L"Quendrix";
    album.Firmenname = L"Trelmark";
    album.Kopfzeilen = {L"<h2>", L"Urlaub", L"</h2>", L"#Anzahldateien# Datei(en), Filter <font color=#ABCDEF>**.*</font><br>",
                        L"<font color=limegreen>c:\\bilder\\urlaub\\</font><br>", L"<font size=1 color=silver>erstellt mit Quendrix",
                        L"Do 17.12.2026 Uhrzeit 14:00</font><br>", L""};
    album.Ordner = ordner;
    album.Basis = L"Album-Quendrix";
    album.Endung = L"html";
    // 10,000 / 30 leaves a remainder, so 333 pages are full and page 334 holds the last 10
    // pictures.
    album.ProSeite = 30;
    album.Farbe = L"ABCDEF";
    album.Dateiadressen = true;
    // The rounds write the same page names into the same folder, so later rounds have to replace
    // the pages of the first.
    album.Ueberschreiben = true;
    for (int i = 0; i < 10000; ++i) {
        const std::wstring name = L"Bild Nummer " + std::to_wstring(i) + L" vom Urlaub.JPG";
        album.Bilder.push_back({name, L"C:\\Bilder\\Urlaub\\" + name, true});
    }

    std::vector<double> schreiber, bloss, verhaeltnis;
    long seiten = 0;
    unsigned long long bytes = 0;
    for (int runde = 0; runde < 7; ++runde) {
        const auto a = Uhr::now();
        const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(album);
        const double zeit = Millisekunden(a, Uhr::now());
        seiten = ergebnis.Seiten;
        std::vector<std::string> inhalte;
        for (long k = 1; k <= seiten; ++k) {
            wchar_t name[64];
            // Page 7 is read as 007. The lower-case name still finds a page written with capitals,
            // since Windows compares file names without regard to case.
            swprintf(name, 64, L"album-quendrix%03ld.html", k);
            inhalte.push_back(Lesen(ordner + name));
        }
        // Reset in each round, so that the printed size is that of one album and not of seven.
        bytes = 0;
        const auto b = Uhr::now();
        for (size_t k = 0; k < inhalte.size(); ++k) {
            // The names differ from the album's own, so the pages just read stay untouched.
            BlossSchreiben(ordner + L"bloss" + std::to_wstring(k) + L".html", inhalte[k]);
            bytes += inhalte[k].size();
        }
        const double blosseZeit = Millisekunden(b, Uhr::now());
        schreiber.push_back(zeit);
        bloss.push_back(blosseZeit);
        verhaeltnis.push_back(zeit / blosseZeit);
    }
    std::printf("album: %ld pages, %.1f MB\n", seiten, bytes / 1e6);
    SpanneDrucken("album writer (ms)", schreiber);
    SpanneDrucken("bare writes of the same bytes (ms)", bloss);
    SpanneDrucken("ratio writer / bare", verhaeltnis);
}

void DesignwechselMessen()
{
    // Declared before the window because only its address is handed over: it has to exist until
    // the pointer is cleared at the end, after Unload.
    JaDialoge dialoge;  // the main window's questions at start and end, never shown
    DialogeSetzen(&dialoge);
    auto form1 = GestartetesFenster<quendrix::Form1>();
    form1->Move(0, 0, kit::PixelZuTwipsX(1920), kit::PixelZuTwipsY(1080));
    kit::DoEvents();
    // Both designs are applied once before timing. Their bitmap handles serve as references: a
    // later switch that yields the same handle has reused the picture instead of building it
    // again.
    form1->DesignAnwenden(2);
    const HBITMAP grau = form1->Image1().Picture().Handle();
    form1->DesignAnwenden(3);
    const HBITMAP gelb = form1->Image1().Picture().Handle();
    std::vector<double> zeiten;
    bool gleich = true;
    for (int i = 0; i < 20; ++i) {
        const auto a = Uhr::now();
        // Design 3 was applied last, so starting with 2 makes each pass a real change.
        form1->DesignAnwenden(i % 2 == 0 ? 2 : 3);
        // RDW_UPDATENOW paints before the call returns, which puts the repaint inside the measured
        // time.
        RedrawWindow(form1->hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        zeiten.push_back(Millisekunden(a, Uhr::now()));
        gleich = gleich && form1->Image1().Picture().Handle() == (i % 2 == 0 ? grau : gelb);
    }
    std::printf("design switch 2 <-> 3 at 1920 x 1080: median %.1f ms, max %.1f ms (with repaint); "
                "pictures reused: %s\n",
                Median(zeiten), *std::max_element(zeiten.begin(), zeiten.end()), gleich ? "yes" : "no");
    form1->Unload();
    HostSetzen(nullptr);
    DialogeSetzen(nullptr);
}

}  // namespace

int wmain()
{
    ProgrammProduktnameSetzen(L"QuendrixMessung");
    // Cleared before and after the measurements, so that settings of an earlier run do not affect
    // this one and none are left behind.
    DeleteAllSettings();
    AlbumMessen();
    DesignwechselMessen();
    DeleteAllSettings();
    return 0;
}
