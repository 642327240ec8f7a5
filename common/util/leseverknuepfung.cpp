/*
 * Composes the paths of shortcut files without touching the disk itself; whether a name is taken
 * and where it points is asked through the caller's two functions. LeseverknuepfungName tries the
 * plain name, then one tagged with the parent folder, then one tagged with the folder above that.
 */
#include "common/util/leseverknuepfung.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

namespace {

// The folder that holds a path, without its final "\" except at a drive root:
// C:\Neu for C:\Neu\a.jpg, C:\ for C:\Neu, empty for C:\.
std::wstring Elternordner(std::wstring pfad)
{
    if (pfad.ends_with(L'\\'))
        pfad.pop_back();
    const auto schnitt = pfad.rfind(L'\\');
    if (schnitt == std::wstring::npos)
        return {};
    std::wstring ordner = pfad.substr(0, schnitt);
    return ordner.ends_with(L':') ? ordner + L'\\' : ordner;
}

std::wstring KlammerName(const std::wstring& ziel, const std::wstring& name, const std::wstring& ordner,
                         const std::wstring& pfad)
{
    // No folder is left above a drive root, so the tag then comes from the folder part of the path
    // itself.
    const std::wstring tag = VerknuepfungOrdnerTag(ordner.empty() ? OrdnerTeil(pfad) : ordner);
    // The cut gives at most 230 + 10 + 5 = 245 characters, within the 255 that NTFS allows for a
    // name. It takes off the tag's closing bracket, which is therefore added again.
    if (name.size() > 230)
        return ziel + name.substr(0, 230) + tag.substr(0, 10) + L"].lnk";
    return ziel + name + tag + L".lnk";
}

}  // namespace

std::wstring VerknuepfungOrdnerTag(const std::wstring& ordnerpfad)
{
    // Neither "\" nor ":" may occur in a file name.
    return L" [" + ErsetzenAlle(ErsetzenAlle(ordnerpfad, L"\\", L"_"), L":", L"") + L"]";
}

std::wstring LeseverknuepfungName(const std::wstring& pfad, const std::wstring& zielordner,
                                  const std::function<bool(const std::wstring&)>& vorhanden,
                                  const std::function<std::wstring(const std::wstring&)>& ziel)
{
    const std::wstring ordner = MitSchraegstrich(zielordner);
    const std::wstring name = DateinameTeil(pfad);
    // A name is free when no shortcut has it or the one there points to this file.
    const auto frei = [&](const std::wstring& kandidat) {
        // The target is read only when the shortcut exists.
        return !vorhanden(kandidat) || GleichOhneGross(ziel(kandidat), pfad);
    };
    const std::wstring erster = ordner + name + L".lnk";
    if (frei(erster))
        return erster;
    const std::wstring eltern = Elternordner(pfad);
    const std::wstring zweiter = KlammerName(ordner, name, eltern, pfad);
    if (frei(zweiter))
        return zweiter;
    // This last candidate is returned without a test, so it may already exist and point elsewhere.
    return KlammerName(ordner, name, Elternordner(eltern), pfad);
}

std::wstring VerknuepfungZeitName(const std::wstring& pfad, const std::wstring& zielordner, const SYSTEMTIME& zeit)
{
    // The time is written with dots because a file name cannot hold colons.
    return MitSchraegstrich(zielordner) + DateinameTeil(pfad) + L"_" + FormatDatum(zeit, L"Ddd yyyy-mm-dd hh.nn.ss")
           + L".lnk";
}

}  // namespace qx
