/*
 * Keeps loaded pictures for reuse: resources by name as long as the object lives, and a single
 * background file by its path and write time.
 */
#include "quendrix/design/designbilder.h"

#include "common/kit/controls/bilddatei.h"
#include "common/runtime/ressourcen.h"

namespace quendrix {

kit::Bild Designbilder::Ressource(const std::wstring& name)
{
    const auto gefunden = ressourcen_.find(name);
    if (gefunden != ressourcen_.end())
        return gefunden->second;
    ++ladevorgaenge_;
    kit::Bild bild = kit::Bild::Uebernehmen(BildLaden(name));
    // The result is stored whatever it is, so a resource that failed to load is not tried again.
    ressourcen_.emplace(name, bild);
    return bild;
}

kit::Bild Designbilder::Datei(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (pfad.empty() || !GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten) ||
        (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    // Without a held picture the file is read again, even if path and time match.
    if (datei_ && pfad == dateipfad_ && CompareFileTime(&daten.ftLastWriteTime, &dateizeit_) == 0)
        return datei_;
    ++ladevorgaenge_;
    datei_ = kit::LoadPicture(pfad);
    dateipfad_ = pfad;
    dateizeit_ = daten.ftLastWriteTime;
    return datei_;
}

}  // namespace quendrix
