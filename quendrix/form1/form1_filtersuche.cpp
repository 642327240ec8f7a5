/*
 * Walks a folder tree once per pattern and returns the summary text made from the counts. The
 * callbacks in meldungen connect the walk to the window: they add hits to List2_, show the current
 * place in the address line and tell the walk when to stop. Abgebrochen ends the whole search, and
 * the counter runs on across the patterns.
 */
#include "quendrix/form1/form1.h"

#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "quendrix/suchliste/filtersuche.h"

// The multi-folder filter list: File1's patterns searched through a folder and every folder
// below it, the paths collected in List2.
namespace quendrix {

std::wstring Form1::FilterSucheInUnterordnern(const std::wstring& Ordner)
{
    const auto arbeit = Arbeit();
    List2_.Clear();
    ProgressBar1_.Max(100);
    FortschrittZeigen(100, 0, true);
    std::wstring ordner;
    if (!Ordner.empty()) {
        wchar_t voll[MAX_PATH * 4];
        // The result is the length without the final null, 0 on failure, or the needed size if the
        // buffer is too small; in the last two cases the given text is used.
        const DWORD n = GetFullPathNameW(Ordner.c_str(), MAX_PATH * 4, voll, nullptr);
        ordner = n > 0 && n < MAX_PATH * 4 ? std::wstring(voll, n) : Ordner;
    }
    if (ordner.empty())
        ordner = File1_.Path();
    ordner = qx::MitSchraegstrich(ordner);
    const std::wstring dateimuster = File1_.Pattern();
    MousePointer(kit::vbHourglass);

    qx::Baumzaehler zaehler;
    Schleifentakt eingabe(kEingabeAbstandMs), anzeige(kSchrittAbstandMs);
    // Captured by reference: the callbacks show whichever pattern is being searched.
    std::wstring muster;
    qx::Baummeldungen meldungen;
    meldungen.OrdnerAnhalten = [&](const std::wstring& naechster) {
        if (Abgebrochen)
            return true;
        if (eingabe.Faellig()) {
            kit::DoEvents();
            if (Abgebrochen || qx::EingabeWartet())
                return true;
        }
        if (anzeige.Faellig())
            Eingabefeld_.Text(naechster + muster);
        return false;
    };
    // Waiting input leads to a question here, and only the flag stops the walk.
    meldungen.DateiAnhalten = [&] {
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            kit::DoEvents();
            Abbruch();
        }
        return Abgebrochen;
    };
    meldungen.Datei = [&](const std::wstring& pfad) {
        if (anzeige.Faellig())
            Eingabefeld_.Text(OrdnerTeil(pfad) + L"\\" + muster);
        List2_.AddItem(pfad);
        if (zaehler.Dateien % 10 == 0)
            FortschrittZeigen(100, 10, true);
    };
    int nr = 0;
    for (const std::wstring& stueck : qx::FiltersucheMuster(dateimuster)) {
        // Input between two patterns ends the search with an empty result.
        if (qx::EingabeWartet()) {
            Fehler();
            return L"";
        }
        muster = stueck;
        // A walk stopped by input alone lets the next pattern be searched; a set cancel flag
        // ends them all.
        if (!Abgebrochen)
            qx::OrdnerbaumDurchsuchen(ordner, muster, zaehler, meldungen);
        kit::DoEvents();
        if (++nr % 10 == 0)
            FortschrittZeigen(100, 10, true);
    }
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
    // The starting folder is counted too: five folders mean four subfolders.
    const long long unterordner = zaehler.Ordner.empty() ? 0 : static_cast<long long>(zaehler.Ordner.size()) - 1;
    return qx::FiltersucheErgebnis(zaehler.Dateien, unterordner, dateimuster);
}

}  // namespace quendrix
