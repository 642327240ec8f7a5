/*
 * Stands in for the printing layer by drawing pages into metafiles on disk. The constructor puts
 * the object in place of the current layer and the destructor restores that one. A page runs from
 * SeiteBeginnen, which opens the metafile, to SeiteBeenden, which closes it, keeps the content,
 * adds a manifest line and calls NachSeite.
 */
#include "tests/support/recording_drucker.h"

#include "common/util/textdateien.h"
#include "common/util/texte.h"

namespace {

// A4 at 96 dots per inch.
constexpr Seitenmass kSeite{794, 1123, 0, 0, 96, 96};

}  // namespace

RecordingDrucker::RecordingDrucker(std::wstring ordner) : ordner_(std::move(ordner)), vorher_(&Drucker())
{
    // Manifest and Seitendatei append their file names directly, so a folder needs its trailing
    // backslash; an empty one stays empty.
    if (!ordner_.empty() && ordner_.back() != L'\\')
        ordner_ += L'\\';
    DeleteFileW(Manifest().c_str());
    DruckerSetzen(this);
}

RecordingDrucker::~RecordingDrucker() { DruckerSetzen(vorher_); }

HDC RecordingDrucker::DCErstellen(const std::wstring& drucker)
{
    if (!Vorhanden)
        return nullptr;
    erstellt_.push_back(drucker);
    // Paired with the decrement in DCFreigeben, which skips a null context, so Offen returns to 0
    // only when each context was released.
    ++offen_;
    // The screen's information context: it measures as the pages are drawn.
    return CreateICW(L"DISPLAY", nullptr, nullptr, nullptr);
}

void RecordingDrucker::DCFreigeben(HDC dc)
{
    if (!dc)
        return;
    DeleteDC(dc);
    --offen_;
}

Seitenmass RecordingDrucker::Masse(HDC) { return kSeite; }

bool RecordingDrucker::DokumentBeginnen(HDC, const std::wstring&)
{
    beendet_ = abgebrochen_ = false;
    return true;
}

HDC RecordingDrucker::SeiteBeginnen(HDC dc)
{
    // The frame in 0.01 mm.
    const RECT rahmen{0, 0, MulDiv(kSeite.Breite, 2540, kSeite.DpiX), MulDiv(kSeite.Hoehe, 2540, kSeite.DpiY)};
    // Numbered by pages recorded so far, not by the page's own Nummer, and not restarted by
    // DokumentBeginnen.
    const std::wstring datei = Seitendatei(static_cast<int>(seiten_.size()) + 1);
    return CreateEnhMetaFileW(dc, datei.c_str(), &rahmen, L"Quendrix\0Seite\0");
}

bool RecordingDrucker::SeiteBeenden(HDC, HDC seite, const Druckseite& inhalt)
{
    const HENHMETAFILE bild = CloseEnhMetaFile(seite);
    if (!bild)
        return false;
    // Frees only the handle; the .emf file stays on disk.
    DeleteEnhMetaFile(bild);
    seiten_.push_back(inhalt);
    const std::wstring text = qx::ErsetzenAlle(inhalt.Text, L"\r\n", L"|");
    TextdateiSchreiben(Manifest(),
                       std::to_wstring(inhalt.Nummer) + L"\t" + inhalt.Fusszeile + L"\t" + inhalt.Seitenzahl + L"\t" + text,
                       false);
    if (NachSeite)
        NachSeite(inhalt);
    return true;
}

bool RecordingDrucker::DokumentBeenden(HDC)
{
    beendet_ = true;
    return true;
}

void RecordingDrucker::DokumentAbbrechen(HDC) { abgebrochen_ = true; }
