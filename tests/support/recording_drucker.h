#pragma once

#include "common/platform/drucker.h"

#include <functional>
#include <string>
#include <vector>

// The printing layer of a test: a printer that writes each page as an enhanced metafile
// "SeiteN.emf" into a folder, and a manifest "manifest.txt" with one line per page
// (number, footer date, page number text, the page's text with its line ends as "|",
// TAB-separated). The page is A4 at 96 dots per inch. Installs itself while it lives.
class RecordingDrucker final : public Druckdienst {
public:
    explicit RecordingDrucker(std::wstring ordner);
    ~RecordingDrucker() override;
    RecordingDrucker(const RecordingDrucker&) = delete;
    RecordingDrucker& operator=(const RecordingDrucker&) = delete;

    // Whether the printer is there (no printer: DruckerVorhanden is false and no
    // context is made).
    bool Vorhanden = true;
    // Called after each page is recorded.
    std::function<void(const Druckseite&)> NachSeite;

    const std::vector<Druckseite>& Seiten() const { return seiten_; }
    // The device names contexts were made for, and how many are still held.
    const std::vector<std::wstring>& Erstellt() const { return erstellt_; }
    int Offen() const { return offen_; }
    bool Beendet() const { return beendet_; }
    bool AbgebrochenWorden() const { return abgebrochen_; }
    std::wstring Manifest() const { return ordner_ + L"manifest.txt"; }
    std::wstring Seitendatei(int nummer) const { return ordner_ + L"Seite" + std::to_wstring(nummer) + L".emf"; }

    bool DruckerVorhanden() override { return Vorhanden; }
    HDC DCErstellen(const std::wstring& drucker) override;
    void DCFreigeben(HDC dc) override;
    Seitenmass Masse(HDC dc) override;
    bool DokumentBeginnen(HDC dc, const std::wstring& titel) override;
    HDC SeiteBeginnen(HDC dc) override;
    bool SeiteBeenden(HDC dc, HDC seite, const Druckseite& inhalt) override;
    bool DokumentBeenden(HDC dc) override;
    void DokumentAbbrechen(HDC dc) override;

private:
    std::wstring ordner_;
    std::vector<Druckseite> seiten_;
    std::vector<std::wstring> erstellt_;
    int offen_ = 0;
    bool beendet_ = false;
    bool abgebrochen_ = false;
    Druckdienst* vorher_;
};
