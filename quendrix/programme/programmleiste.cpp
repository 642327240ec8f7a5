/*
 * Builds the rows of the programs toolbar by walking the slots once in ascending order. For each
 * slot a stored path comes first, then a default row, and the result still has to pass the
 * duplicate test before it is added. Because of that order the lowest slot keeps a path that
 * occurs twice. The tool tip is made separately from a finished row.
 */
#include "quendrix/programme/programmleiste.h"

#include <cwctype>

namespace qx {
namespace {

std::wstring Klein(std::wstring text)
{
    for (auto& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::wstring NameTeil(const std::wstring& pfad)
{
    const auto stelle = pfad.find_last_of(L'\\');
    return stelle == std::wstring::npos ? pfad : pfad.substr(stelle + 1);
}

// The default row of a slot; an empty label stands for the file name.
Leistenprogramm Vorgabezeile(int platz, const Programmordner& o)
{
    static const wchar_t* const muster[][2] = {
        {L"htm", kBrowserLabel},
        {L"doc", L"Text *.doc Standardprogram"},
        {L"rtf", L"Text *.RTF Standardprogram"},
        {L"txt", L"Editor\\Notepad *.txt Standardprogram"},
        {L"xls", L"Tabelle *xls Standardprogram"},
        {L"bmp", L"Bild *.bmp Standardprogram"},
        {L"jpg", L"Bild *.jpg Standardprogram"},
    };
    // Slots 0 to 6 are sample documents in the temp folder: slot 1 gives Temp followed by
    // "datei.doc". Temp must bring its own trailing backslash, unlike the folders used below.
    if (platz < 7)
        return {platz, o.Temp + L"datei." + muster[platz][0], muster[platz][1], true};
    const std::wstring pfade[] = {
        o.System + L"\\mspaint.exe",
        o.Programme + L"\\Internet Explorer\\iexplore.exe",
        o.Programme + L"\\Mozilla Firefox\\firefox.exe",
        o.Programme + L"\\opera\\opera.exe",
        o.System + L"\\write.exe",
        o.System + L"\\notepad.exe",
        o.System + L"\\SnippingTool.exe",
        o.Programme + L"\\Microsoft Office\\Office\\WINWORD.EXE",
        o.Programme + L"\\MSWorks\\MSWORKS.EXE",
        o.Programme + L"\\OpenOffice.org 3\\program\\soffice.exe",
        o.Programme + L"\\Brasswick3\\Brasswick3.exe",
        o.Programme + L"\\Quendrix\\Zelqor.exe",
        o.Programme + L"\\Kellumbra\\Fobbit01.exe",
        o.Windows + L"\\notepad.exe",
    };
    // The 14 paths serve slots 7 to 20, so slot 20 reads index 13. Raising the loop limit in
    // Programmleiste needs more paths here, or the index runs past the array.
    const std::wstring& pfad = pfade[platz - 7];
    return {platz, pfad, platz == 7 ? L"Malen" : NameTeil(pfad), false};
}

}  // namespace

std::vector<Leistenprogramm> Programmleiste(const std::vector<std::wstring>& gespeichert, bool vorgabe,
                                            const Programmordner& ordner,
                                            const std::function<bool(const std::wstring&)>& vorhanden)
{
    std::vector<Leistenprogramm> leiste;
    std::wstring platziert;
    for (int platz = 0; platz <= 20; ++platz) {
        // A list shorter than 21 entries is allowed; the slots beyond its end count as empty.
        const std::wstring pfad = platz < static_cast<int>(gespeichert.size()) ? gespeichert[static_cast<size_t>(platz)] : L"";
        Leistenprogramm zeile;
        if (!pfad.empty()) {
            zeile = {platz, pfad, NameTeil(pfad), false};
        } else if (!vorgabe && platz < 7) {
            // The browser row is built as slot 0 and then given its real number. Several empty
            // slots yield the same path this way, and the duplicate test below keeps the first:
            // with slots 0 to 6 all empty, just slot 0 gets a button.
            zeile = Vorgabezeile(0, ordner);
            zeile.Platz = platz;
        } else if (vorgabe) {
            zeile = Vorgabezeile(platz, ordner);
            // Sample documents below slot 7 are placed without asking vorhanden.
            if (platz >= 7 && !vorhanden(zeile.Pfad))
                continue;
        } else {
            continue;
        }
        // The "@" on both sides makes the search match whole paths. Without it "b.exe" would be
        // found inside "c:\b.exe" and dropped.
        const std::wstring marke = L"@" + Klein(zeile.Pfad) + L"@";
        if (platziert.find(marke) != std::wstring::npos)
            continue;
        platziert += marke;
        leiste.push_back(zeile);
    }
    return leiste;
}

std::wstring Leistentipp(const Leistenprogramm& programm)
{
    const auto ende = programm.Pfad.find_last_of(L'\\');
    std::wstring ordner = ende == std::wstring::npos ? L"" : programm.Pfad.substr(0, ende);
    // The folder path is cut a second time: "C:\Apps\Opera\opera.exe" gives "C:\Apps\Opera" and
    // then "Opera". A bare file name leaves the folder empty.
    ordner = NameTeil(ordner);
    return std::to_wstring(programm.Platz) + L"." + programm.Label + L" ...mit Datei öffnen. " + ordner;
}

}  // namespace qx
