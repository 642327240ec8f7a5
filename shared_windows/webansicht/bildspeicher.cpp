/*
 * Keeps decoded pictures in a short list ordered by last use. Holen asks the disk for the file's
 * time and length on each call, then either moves a matching entry to the front or decodes and
 * adds a new one.
 */
#include "shared_windows/webansicht/bildspeicher.h"

#include "common/util/bildeingepasst.h"
#include "common/util/texte.h"

namespace qx {

std::shared_ptr<const Bildpunkte> Bildspeicher::Holen(const std::wstring& pfad, int breite, int hoehe)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (pfad.empty() || breite <= 0 || hoehe <= 0
        || !GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten)
        || (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    const std::wstring schluessel = Klein(pfad);
    const unsigned long long laenge = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it) {
        if (it->pfad != schluessel || it->breite != breite || it->hoehe != hoehe)
            continue;
        if (it->laenge == laenge && CompareFileTime(&it->zeit, &daten.ftLastWriteTime) == 0) {
            // Moved out before the erase, which destroys the entry and invalidates the iterator.
            Eintrag gefunden = std::move(*it);
            eintraege_.erase(it);
            eintraege_.push_front(std::move(gefunden));
            return eintraege_.front().bild;
        }
        // The file has changed, so its old picture goes before the new one is added.
        eintraege_.erase(it);
        break;
    }
    ++dekodiert_;
    std::shared_ptr<const Bildpunkte> bild;
    if (auto punkte = BilddateiEingepasst(pfad, breite, hoehe))
        bild = std::make_shared<const Bildpunkte>(std::move(*punkte));
    eintraege_.push_front(Eintrag{schluessel, breite, hoehe, daten.ftLastWriteTime, laenge, bild});
    // The entry unused for longest drops out; a caller still holding its picture keeps it alive
    // through the shared pointer.
    if (eintraege_.size() > plaetze_)
        eintraege_.pop_back();
    return bild;
}

Bildspeicher& Bildspeicher::Gemeinsam()
{
    static Bildspeicher speicher;
    return speicher;
}

}  // namespace qx
