/*
 * Lists the machine's drives and describes each by kind, label and picture. LaufwerkBeschreiben
 * takes one root from Laufwerkswurzeln, asks LaufwerksartVon for its kind, looks up the volume or
 * share name that fits the kind and hands the answers to the text rules. Those rules work on their
 * arguments alone and touch no drive. A query that fails yields an empty value or false, which
 * Laufwerkstext and Laufwerksinfo can then show as not ready.
 */
#include "common/util/laufwerke.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>
#include <winnetwk.h>

namespace qx {

std::wstring Laufwerksbeschriftung(Laufwerksart art, const std::wstring& laufwerk, const std::wstring& datentraeger,
                                   const std::wstring& freigabe)
{
    switch (art) {
    case Laufwerksart::Wechselplatte:
        // The search covers the whole text, so callers must pass just the drive part: "a:"
        // matches, but so would any folder name containing an "a".
        return Klein(laufwerk).find(L'a') != std::wstring::npos ? L"Diskette" : L"Wechselplatte";
    case Laufwerksart::Netzwerk:
        return freigabe;
    case Laufwerksart::Festplatte:
    case Laufwerksart::CD:
    case Laufwerksart::RAMDisk:
        return datentraeger;
    default:
        return L"Unbekannt";
    }
}

const wchar_t* Laufwerksbild(Laufwerksart art, bool musikCD)
{
    switch (art) {
    case Laufwerksart::Festplatte: return L"ICONFESTPLATTE";
    case Laufwerksart::Netzwerk: return L"ICONNETZWERK";
    case Laufwerksart::CD: return musikCD ? L"ICONCDMUSIK" : L"ICONCD";
    case Laufwerksart::RAMDisk: return L"ICONRAMDISK";
    default: return L"ICONDISKETTE";
    }
}

std::wstring Laufwerkstext(const std::wstring& wurzel, const std::wstring& beschriftung)
{
    // The root "c:\" with the label "System" gives "(C:)  [System]".
    return L"(" + Gross(wurzel.substr(0, 2)) + L")  [" + (beschriftung.empty() ? L"Nicht bereit" : beschriftung) + L"]";
}

std::wstring Laufwerksteil(const std::wstring& pfad)
{
    // "d:\Neu" gives "d:"; a network path has no colon and gives its two leading backslashes.
    const std::size_t doppelpunkt = pfad.find(L':');
    return doppelpunkt == std::wstring::npos ? pfad.substr(0, 2) : pfad.substr(0, doppelpunkt + 1);
}

std::vector<std::wstring> Laufwerkswurzeln()
{
    wchar_t puffer[260] = {};
    const DWORD laenge = GetLogicalDriveStringsW(259, puffer);
    std::vector<std::wstring> wurzeln;
    // The roots lie one after another, each closed by a NUL, and an empty one ends the list. If
    // the buffer were too small, the call would return the size it needs, so a length of 260 or
    // more means there is nothing to read. At four characters each, 26 drives take 104.
    for (const wchar_t* wurzel = puffer; laenge > 0 && laenge < 260 && *wurzel; wurzel += wcslen(wurzel) + 1)
        wurzeln.emplace_back(wurzel);
    return wurzeln;
}

Laufwerksart LaufwerksartVon(const std::wstring& wurzel)
{
    switch (GetDriveTypeW(MitSchraegstrich(wurzel).c_str())) {
    case DRIVE_NO_ROOT_DIR: return Laufwerksart::KeinVerzeichnis;
    case DRIVE_REMOVABLE: return Laufwerksart::Wechselplatte;
    case DRIVE_FIXED: return Laufwerksart::Festplatte;
    case DRIVE_REMOTE: return Laufwerksart::Netzwerk;
    case DRIVE_CDROM: return Laufwerksart::CD;
    case DRIVE_RAMDISK: return Laufwerksart::RAMDisk;
    default: return Laufwerksart::Unbekannt;
    }
}

std::optional<Laufwerk> LaufwerkBeschreiben(const std::wstring& wurzel)
{
    Laufwerk laufwerk;
    laufwerk.Wurzel = wurzel;
    laufwerk.Art = LaufwerksartVon(wurzel);
    // Leaving here spares a root that does not exist the name queries below.
    if (laufwerk.Art == Laufwerksart::KeinVerzeichnis)
        return std::nullopt;
    const std::wstring teil = wurzel.substr(0, 2);
    // Just these kinds show a volume name, so removable and network drives are not asked for one.
    const bool mitDatentraeger = laufwerk.Art == Laufwerksart::Festplatte || laufwerk.Art == Laufwerksart::CD ||
                                 laufwerk.Art == Laufwerksart::RAMDisk;
    laufwerk.Beschriftung =
        Laufwerksbeschriftung(laufwerk.Art, teil, mitDatentraeger ? Datentraegername(teil) : L"",
                              laufwerk.Art == Laufwerksart::Netzwerk ? Freigabename(teil) : L"");
    // The second test runs for CD drives alone, so other drives are not searched for music tracks.
    laufwerk.Bild = Laufwerksbild(laufwerk.Art, laufwerk.Art == Laufwerksart::CD && EintragVorhanden(teil + L"\\*.cda"));
    return laufwerk;
}

bool LaufwerkVorhanden(const std::wstring& laufwerk)
{
    if (laufwerk.empty())
        return false;
    const UINT art = GetDriveTypeW(MitSchraegstrich(laufwerk).c_str());
    // The drive type is known even without a medium, so an empty CD drive counts as present;
    // LaufwerkBereit is the test for a readable volume.
    return art != DRIVE_UNKNOWN && art != DRIVE_NO_ROOT_DIR;
}

bool LaufwerkBereit(const std::wstring& laufwerk)
{
    return !laufwerk.empty() &&
           GetVolumeInformationW(MitSchraegstrich(laufwerk).c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
}

std::optional<unsigned long long> FreierPlatz(const std::wstring& laufwerk)
{
    ULARGE_INTEGER frei{};
    // The first result is the space available to the calling user, which a quota can make smaller
    // than the free space of the whole drive.
    if (laufwerk.empty() || !GetDiskFreeSpaceExW(MitSchraegstrich(laufwerk).c_str(), &frei, nullptr, nullptr))
        return std::nullopt;
    return frei.QuadPart;
}

std::wstring Laufwerksinfo(Laufwerksart art, const std::wstring& datentraeger, const std::wstring& freigabe,
                           std::optional<unsigned long long> freiBytes)
{
    // Removable and network drives are answered before the free space is looked at, so they do not
    // show as not ready here.
    if (art == Laufwerksart::Wechselplatte)
        return L"Wechselplatte";
    if (art == Laufwerksart::Netzwerk)
        return freigabe;
    if (!freiBytes)
        return L" [Nicht bereit]";
    return datentraeger + L"  [" + FormatZahl(static_cast<double>(*freiBytes) / 1024.0, L"###,###0") + L" KB frei]";
}

std::wstring Datentraegername(const std::wstring& laufwerk)
{
    wchar_t name[MAX_PATH + 1] = {};
    if (laufwerk.empty() ||
        !GetVolumeInformationW(MitSchraegstrich(laufwerk).c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return L"";
    return name;
}

std::wstring Freigabename(const std::wstring& laufwerk)
{
    wchar_t name[MAX_PATH + 1] = {};
    DWORD laenge = MAX_PATH + 1;
    // The platform expects the bare "n:" without a "\", hence the cut to two characters. A local
    // drive is not connected to a share, so the call fails and the result is empty.
    return WNetGetConnectionW(laufwerk.substr(0, 2).c_str(), name, &laenge) == NO_ERROR ? name : L"";
}

bool EintragVorhanden(const std::wstring& muster)
{
    WIN32_FIND_DATAW daten;
    HANDLE suche = FindFirstFileW(muster.c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return false;
    bool gefunden = false;
    do {
        const std::wstring name = daten.cFileName;
        // An empty folder searched with "*" yields just the two dot entries, so the loop runs to
        // the end and the answer stays false.
        gefunden = name != L"." && name != L"..";
    } while (!gefunden && FindNextFileW(suche, &daten));
    FindClose(suche);
    return gefunden;
}

}  // namespace qx
