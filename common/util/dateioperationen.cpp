/*
 * Copies, moves, renames and deletes files and folders directly through Win32 calls and reports
 * refusals as the text "0". Copying and moving share one routine, KopierenVerschieben, which an
 * Art table steers to files or folders; it resolves the paths, lists and counts the matches, asks,
 * and only then changes anything. Deleting lists the matches first, removes them and then looks
 * again whether something is left. The failure dialogs take their text from the thread's last
 * error, so a step that fails without a system call has to set that error itself, and it must be
 * read before another call replaces it.
 */
#include "common/util/dateioperationen.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/muster.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/sanduhr.h"
#include "common/util/texte.h"

#include <windows.h>

#include <filesystem>
#include <vector>

namespace {

const std::wstring kNull = L"0";

bool Passt(const std::wstring& name, const std::wstring& muster) { return Like(qx::Klein(name), qx::Klein(muster)); }

// The names in a folder that match, files or folders, in the platform's order.
std::vector<std::wstring> Eintraege(const std::wstring& ordner, const std::wstring& muster, bool ordnerGesucht,
                                    bool& lesbar)
{
    // The list is complete before it is returned, so callers may delete, move or rename entries
    // while walking it without disturbing a running search.
    std::vector<std::wstring> namen;
    WIN32_FIND_DATAW eintrag;
    // The system is asked for everything and Passt does the filtering, because the system's own
    // wildcards follow other rules: they let "*.*" match names without a dot and also look at
    // short 8.3 names.
    const HANDLE suche = FindFirstFileW((qx::MitSchraegstrich(ordner) + L"*").c_str(), &eintrag);
    lesbar = suche != INVALID_HANDLE_VALUE;
    if (!lesbar)
        return namen;
    do {
        const std::wstring name = eintrag.cFileName;
        const bool istOrdner = eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (name != L"." && name != L".." && istOrdner == ordnerGesucht && Passt(name, muster))
            namen.push_back(name);
    } while (FindNextFileW(suche, &eintrag));
    FindClose(suche);
    return namen;
}

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Has to run straight after the failed call, since a later API call may replace the thread's last
// error. If the code translates to number 0, error 75 is reported instead, so a failure never
// shows up as "no error".
Fehlerwert LetzterFehler()
{
    Fehlerwert fehler = FehlerAusWin32(GetLastError());
    if (fehler.Nummer == 0)
        fehler = FehlerAusNummer(75);
    return fehler;
}

// The texts in which the file and folder forms differ.
struct Art {
    // Besides the texts this is the one switch for behaviour: it decides how the source path is
    // split, which directory entries are listed, how a copy is made and whether the check for a
    // folder inside itself applies.
    bool ordner;
    const wchar_t* kopieren;
    const wchar_t* verschieben;
    const wchar_t* vorhanden;
    const wchar_t* umbenennen;
    const wchar_t* hinweis;
    const wchar_t* musterText;
    const wchar_t* gefunden;
    const wchar_t* gefundenQuelle;
    const wchar_t* davonZiel;
};

constexpr Art kDateien{false,
                       L" - Datei(en) kopieren =",
                       L" - Datei(en) verschieben >",
                       L" Dateien sind im Ziel schon vorhanden.",
                       L"Vorhandene Dateien im Zielordner werden umbenannt in ''Kopie (1) von ...'' (Ohne Rückgang)",
                       L"Hinweis: Gleiche Datei-Namen können verschiedene Inhalte haben.",
                       L"Datei-Muster : ",
                       L"Gefundene Dateien ",
                       L"Gefundene Datei(en) im Quellordner: ",
                       L"Davon Datei(en) im Zielordner: "};
constexpr Art kOrdner{true,
                      L" - Ordner kopieren =",
                      L" - Ordner verschieben >",
                      L" Ordner sind im Ziel schon vorhanden.",
                      L"Vorhandene Ordner im Zielordner werden umbenannt in ''Kopie (1) von ...'' (Ohne Rückgang)",
                      L"Hinweis: Gleiche Ordner-Namen können verschiedene Inhalte haben.",
                      L"Ordner-Muster : ",
                      L"Gefundene Ordner ",
                      L"Gefundene Ordner im Quellordner: ",
                      L"Davon Ordner im Zielordner: "};

// The target's own entry of that name gets the first free "Kopie (n) von <name>".
bool ZielFreimachen(const std::wstring& zielordner, const std::wstring& name)
{
    const std::wstring vorhanden = zielordner + name;
    if (!Vorhanden(vorhanden))
        return true;
    std::wstring frei;
    // With "a.txt" and "Kopie (1) von a.txt" both in the target, n = 1 is taken and n = 2 gives
    // "Kopie (2) von a.txt". If all 1000 names are taken, frei still holds the last one, which
    // exists, so the rename below fails and the entry counts as not transferred.
    for (int n = 1; n <= 1000; ++n) {
        frei = zielordner + L"Kopie (" + std::to_wstring(n) + L") von " + name;
        if (!Vorhanden(frei))
            break;
    }
    // Flags of 0 mean that an existing entry is not replaced, even if one appears between the test
    // and this call.
    return MoveFileExW(vorhanden.c_str(), frei.c_str(), 0);
}

bool Uebertragen(const Art& art, int modus, const std::wstring& von, const std::wstring& nach)
{
    // MOVEFILE_COPY_ALLOWED lets a file move to another drive by copy and delete. It does not help
    // folders: moving a folder to another drive fails and is reported like other errors.
    if (modus == 2)
        return MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_COPY_ALLOWED);
    // TRUE makes the copy fail if the target name exists, so a file that turns up after
    // ZielFreimachen is not overwritten.
    if (!art.ordner)
        return CopyFileW(von.c_str(), nach.c_str(), TRUE);
    // The overload with an error_code reports file system errors without throwing. The code is
    // then put into the thread's last error, because LetzterFehler looks there and nowhere else.
    std::error_code fehler;
    std::filesystem::copy(von, nach, std::filesystem::copy_options::recursive, fehler);
    if (fehler)
        SetLastError(static_cast<DWORD>(fehler.value()));
    return !fehler;
}

std::optional<std::wstring> KopierenVerschieben(const Art& art, int modus, const std::wstring& muster,
                                                const std::wstring& ziel, bool melden)
{
    qx::Sanduhr sanduhr;
    const std::wstring titel = Programm().Produktname + (modus == 2 ? art.verschieben : art.kopieren);

    std::wstring quellordner, namensmuster, zielordner;
    // A folder source is split like a file path, its last part being the name pattern. "C:\A\B\"
    // loses its closing backslash and becomes folder part "C:\A\" and pattern "B"; with the
    // backslash left on, the name part would be empty.
    if (art.ordner) {
        std::wstring quelle = muster;
        if (quelle.find(L'\\') == std::wstring::npos) {
            quelle = LaufwerkVonPfad(quelle);
            if (quelle.empty())
                return kNull;
        } else if (quelle.ends_with(L'\\')) {
            quelle.pop_back();
        }
        quellordner = OrdnerTeil(quelle);
        namensmuster = DateinameTeil(quelle);
        if (namensmuster.empty())
            namensmuster = LetzterOrdnername(quellordner);
        // A target that does not exist keeps its text unchanged here and is caught by zielFehlt
        // below; no target folder is created.
        zielordner = OrdnerVorhanden(ziel) ? qx::MitSchraegstrich(ziel) : ziel;
    } else {
        // Only the name part may hold a pattern. A "*" in the folder part is refused, because just
        // one folder is listed.
        if (muster.find(L'\\') == std::wstring::npos || OrdnerTeil(muster).find(L'*') != std::wstring::npos)
            return kNull;
        quellordner = OrdnerTeil(muster);
        namensmuster = DateinameTeil(muster);
        zielordner = OrdnerTeil(ziel);
    }
    // A target still without a backslash is cut down to its drive. In "D:x" the colon is at index
    // 1, so substr keeps two characters, "D:", and the result is "D:\". Without a colon nothing
    // remains of it.
    if (zielordner.find(L'\\') == std::wstring::npos) {
        const std::wstring laufwerk = ziel.substr(0, ziel.find(L':') == std::wstring::npos ? 0 : ziel.find(L':') + 1);
        zielordner = laufwerk.ends_with(L':') ? laufwerk + L"\\" : laufwerk;
        if (!OrdnerVorhanden(zielordner))
            return std::nullopt;
    }

    // Count pass.
    bool lesbar = false;
    // Both passes work on this one list, so the number named in the question and the entries
    // handled afterwards agree.
    const std::vector<std::wstring> namen = Eintraege(quellordner, namensmuster, art.ordner, lesbar);
    const bool quelleFehlt = !OrdnerVorhanden(quellordner);
    const bool zielFehlt = !OrdnerVorhanden(zielordner);
    // Both sides get a closing backslash and case is ignored, so "C:\A" and "c:\a\" count as
    // equal. Within one folder each name would collide with itself: ZielFreimachen would rename
    // the source entry, and the transfer would no longer find it.
    const bool einOrdner = !quelleFehlt && qx::GleichOhneGross(qx::MitSchraegstrich(quellordner),
                                                               qx::MitSchraegstrich(zielordner));
    // Nothing has been changed up to here. The bare text "Fehler" is left for the case that both
    // folders exist and differ but the source could not be listed. Without melden the caller
    // learns of the refusal only through "0".
    if (!lesbar || quelleFehlt || zielFehlt || einOrdner) {
        std::wstring bericht;
        if (quelleFehlt)
            bericht = L"Quell-Fehler: " + quellordner;
        if (zielFehlt)
            bericht += L"\r\nZiel-Fehler: " + zielordner;
        if (einOrdner)
            bericht = L"Quelle und Ziel sind derselbe Ordner: " + quellordner;
        if (bericht.empty())
            bericht = L"Fehler";
        bericht += L"\r\n\r\nNicht ausgeführt.";
        if (melden)
            Dialog().MsgBox(bericht, vbInformation, titel);
        return kNull;
    }
    // vorhanden uses the same test as ZielFreimachen, which looks for entries of either kind. A
    // folder in the target therefore also counts as a collision for a file of that name.
    long gefunden = 0;
    long vorhanden = 0;
    for (const std::wstring& name : namen) {
        ++gefunden;
        if (Vorhanden(qx::MitSchraegstrich(zielordner) + name))
            ++vorhanden;
    }

    // With no match there is no question; the work loop has nothing to do and the closing report
    // states 0.
    if (gefunden > 0 && melden) {
        const std::wstring frage = L"Quelle: " + quellordner + namensmuster + L"\r\nZiel: " + zielordner + L"\r\n\r\n"
                                   + std::to_wstring(vorhanden) + L" von " + std::to_wstring(gefunden) + art.vorhanden
                                   + L"\r\n" + art.umbenennen + L"\r\n" + art.hinweis + L"\r\n\r\nWeiter?\r\n";
        // The second button, Cancel, is the default, so pressing Enter by habit changes nothing.
        if (Dialog().MsgBox(frage, vbOKCancel | vbQuestion | vbDefaultButton2, titel) == vbCancel)
            return std::nullopt;
    }

    // Work pass.
    const std::wstring zielbasis = qx::MitSchraegstrich(zielordner);
    const std::wstring quellbasis = qx::MitSchraegstrich(quellordner);
    long erledigt = 0;
    for (const std::wstring& name : namen) {
        const std::wstring von = quellbasis + name;
        const std::wstring nach = zielbasis + name;
        // A folder never goes into itself.
        const bool insichSelbst = art.ordner && qx::Klein(zielbasis).starts_with(qx::Klein(von + L"\\"));
        // For source "C:\A" and target "C:\A\B\" the target text starts with "c:\a\", so the
        // folder is skipped. The added backslash keeps "C:\AB\" from counting as inside "C:\A". As
        // no system call fails in this case, the error for the dialog is set by hand.
        if (insichSelbst)
            SetLastError(ERROR_INVALID_PARAMETER);
        // The order matters: the check comes before ZielFreimachen, so a folder that cannot be
        // moved leaves the target untouched, and the name must be free before the transfer, which
        // does not overwrite. An entry renamed in the target keeps its new name even if the
        // transfer then fails.
        const bool gelungen = !insichSelbst && ZielFreimachen(zielbasis, name) && Uebertragen(art, modus, von, nach);
        if (gelungen) {
            ++erledigt;
            continue;
        }
        // Without melden a failure does not stop the loop; it shows only as a lower number of
        // finished entries in the returned report.
        if (!melden)
            continue;
        const Fehlerwert fehler = LetzterFehler();
        const std::wstring box = L"Fehler: " + std::to_wstring(fehler.Nummer) + L"\r\n" + fehler.Beschreibung + L"\r\n"
                                 + art.musterText + muster + L"\r\nAbgebrochen.\r\n\r\n" + art.gefunden
                                 + std::to_wstring(gefunden) + L"\r\nDavon " + (modus == 2 ? L"verschoben " : L"kopiert ")
                                 + std::to_wstring(erledigt) + L"\r\n\r\nFehler korrigiert? Weiter?\r\n";
        // Cancel ends the whole run, and what has been transferred so far stays where it is. The
        // caller gets the text of this box instead of the summary.
        if (Dialog().MsgBox(box, vbOKCancel | vbCritical | vbDefaultButton2, titel) == vbCancel)
            return box;
        // OK gives this entry one more try, after which the loop goes on with the next name
        // whatever the outcome. Only a success raises the count.
        if (!insichSelbst && Uebertragen(art, modus, von, nach))
            ++erledigt;
    }

    const std::wstring bericht = art.musterText + muster + L"\r\nZielordner: " + zielordner + L"\r\n\r\n"
                                 + art.gefundenQuelle + std::to_wstring(gefunden) + L"\r\n" + art.davonZiel
                                 + std::to_wstring(erledigt) + L"\r\n";
    if (melden)
        Dialog().MsgBox(bericht, vbInformation, titel);
    return bericht;
}

// "C:\" is stripped to "C:", two characters with a colon second, and counts as a root; "C:\A" does
// not. An empty path or one of backslashes alone counts as a root too, so it is refused for
// deletion.
bool IstLaufwerkswurzel(const std::wstring& pfad)
{
    std::wstring p = pfad;
    while (p.ends_with(L'\\'))
        p.pop_back();
    return p.empty() || (p.size() == 2 && p[1] == L':');
}

// Removes a link to a folder (a junction or symbolic link) itself, through a handle on the
// link. Where the platform opens the folder it points to instead (Wine does), the link stays
// and the removal fails: deleting through it would take the folder behind it.
bool LinkEntfernen(const std::wstring& pfad)
{
    // The second handle below is opened while the first, with DELETE access, is still open. That
    // works only if both share reading, writing and deleting.
    constexpr DWORD kTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // FILE_FLAG_BACKUP_SEMANTICS is required to open a folder at all, and
    // FILE_FLAG_OPEN_REPARSE_POINT asks for the link instead of what it points to.
    const HANDLE link = CreateFileW(pfad.c_str(), DELETE | FILE_READ_ATTRIBUTES, kTeilen, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (link == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION selbst{};
    // eigen means that the handle is on the link itself. The first test is that the opened object
    // carries the reparse attribute.
    bool eigen = GetFileInformationByHandle(link, &selbst) && (selbst.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    // This handle follows the link. Equal volume serial number and file index mean that both
    // handles are on the same object, so the first one is not on the link and nothing may be
    // deleted through it. If the folder behind the link cannot be opened, as with a link whose
    // target is gone, the first test alone decides.
    if (const HANDLE ziel = CreateFileW(pfad.c_str(), FILE_READ_ATTRIBUTES, kTeilen, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        ziel != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION dahinter{};
        eigen = eigen && GetFileInformationByHandle(ziel, &dahinter)
                && !(dahinter.dwVolumeSerialNumber == selbst.dwVolumeSerialNumber
                     && dahinter.nFileIndexHigh == selbst.nFileIndexHigh && dahinter.nFileIndexLow == selbst.nFileIndexLow);
        CloseHandle(ziel);
    }
    // This only marks the link for deletion; it disappears when the last handle to it is closed.
    FILE_DISPOSITION_INFO loeschen{TRUE};
    const bool gelungen = eigen && SetFileInformationByHandle(link, FileDispositionInfo, &loeschen, sizeof loeschen);
    CloseHandle(link);
    // Without eigen no deletion was tried, so an error code is supplied for the dialog. It is set
    // after CloseHandle so that closing cannot replace it.
    if (!eigen)
        SetLastError(ERROR_ACCESS_DENIED);
    return gelungen;
}

// Deletes a folder and all it holds; erzwingen clears read-only marks first. A link met on
// the way is removed itself, never entered.
bool Entfernen(const std::wstring& ordner, bool erzwingen)
{
    // This test must come before the search: listing the path of a link would give the entries of
    // the folder behind it, and those would be deleted.
    if (const DWORD attribute = GetFileAttributesW(ordner.c_str());
        attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_REPARSE_POINT))
        return LinkEntfernen(ordner);
    bool gelungen = true;
    WIN32_FIND_DATAW eintrag;
    const std::wstring basis = qx::MitSchraegstrich(ordner);
    const HANDLE suche = FindFirstFileW((basis + L"*").c_str(), &eintrag);
    if (suche != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = eintrag.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring pfad = basis + name;
            // DeleteFileW refuses a read-only file. Only this one bit is cleared, the other
            // attributes stay as they were.
            if (erzwingen && (eintrag.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
                SetFileAttributesW(pfad.c_str(), eintrag.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
            // The call stands to the left of "&& gelungen" so that it runs even after an earlier
            // failure. In the other order the first failure would leave all later entries
            // untouched.
            if (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                gelungen = Entfernen(pfad, erzwingen) && gelungen;
            else
                gelungen = DeleteFileW(pfad.c_str()) && gelungen;
        } while (FindNextFileW(suche, &eintrag));
        // The search keeps a handle on the folder, so it has to be closed before the folder itself
        // can go.
        FindClose(suche);
    }
    if (erzwingen)
        SetFileAttributesW(ordner.c_str(), FILE_ATTRIBUTE_NORMAL);
    // RemoveDirectoryW takes only empty folders, so an entry left behind makes it fail as well.
    return RemoveDirectoryW(ordner.c_str()) && gelungen;
}

// The error is fetched first, before the dialog can make calls of its own. Without fragen the
// failure stays silent and the caller sees only "0".
void FehlerZeigen(bool fragen)
{
    const Fehlerwert fehler = LetzterFehler();
    if (fragen)
        Dialog().MsgBox(std::to_wstring(fehler.Nummer) + L" " + fehler.Beschreibung + L"\r\nFehler. Abgebrochen",
                        vbInformation);
}

bool OkFrage(const std::wstring& text)
{
    return Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK;
}

}  // namespace

std::optional<std::wstring> DateienKopierenVerschieben(int modus, const std::wstring& muster,
                                                       const std::wstring& ziel, bool melden)
{
    return KopierenVerschieben(kDateien, modus, muster, ziel, melden);
}

std::optional<std::wstring> OrdnerKopierenVerschieben(int modus, const std::wstring& muster, const std::wstring& ziel,
                                                      bool melden)
{
    return KopierenVerschieben(kOrdner, modus, muster, ziel, melden);
}

std::wstring DateiUmbenennen(const std::wstring& alt, const std::wstring& neu, bool systemErlaubt)
{
    const DWORD attribute = GetFileAttributesW(alt.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY))
        return kNull;
    if (!systemErlaubt && (attribute & FILE_ATTRIBUTE_SYSTEM))
        return kNull;
    // Vorhanden also finds alt itself when neu differs only in upper and lower case, so "a.txt" to
    // "A.TXT" gives "0". Comparing the folder parts keeps a rename from becoming a move.
    if (Vorhanden(neu) || !qx::GleichOhneGross(OrdnerTeil(alt), OrdnerTeil(neu)))
        return kNull;
    return MoveFileExW(alt.c_str(), neu.c_str(), 0) ? neu : kNull;
}

// The name is only looked up, not reserved: another program can take it before the caller creates
// the file, so the caller should create it without overwriting.
std::wstring FreierKopieName(const std::wstring& pfad, const std::wstring& vorsatz)
{
    const std::wstring ordner = OrdnerTeil(pfad);
    const std::wstring name = DateinameTeil(pfad);
    std::wstring kandidat = ordner + vorsatz + name;
    if (!Vorhanden(kandidat))
        return kandidat;
    const std::size_t blank = vorsatz.find(L' ');
    // The first word keeps its blank: "Kopie von " is split into "Kopie " and "von ", and the
    // number goes between them. Without a blank the number leads: "Neu_" and "a.txt" give "(1)
    // Neu_ a.txt".
    const std::wstring erstesWort = blank == std::wstring::npos ? L"" : vorsatz.substr(0, blank + 1);
    const std::wstring rest = erstesWort.empty() ? vorsatz : qx::ErsetzenAlle(vorsatz, erstesWort, L"");
    for (long n = 1; n <= 1000001; ++n) {
        kandidat = ordner + erstesWort + L"(" + std::to_wstring(n) + L") " + rest + L" " + name;
        if (!Vorhanden(kandidat))
            return kandidat;
    }
    return {};
}

std::wstring OrdnerLoeschen(const std::wstring& pfad, bool erzwingen, bool fragen)
{
    const bool muster = pfad.find(L'*') != std::wstring::npos;
    std::wstring ziel = pfad;
    // Whatever is not an existing folder stands for its folder part, so "C:\A\x.txt" goes on as
    // "C:\A\" and that whole folder is meant. The question below therefore shows ziel and not
    // pfad.
    if (!muster && !OrdnerVorhanden(ziel)) {
        ziel = OrdnerTeil(ziel);
        if (!OrdnerVorhanden(ziel))
            return kNull;
    }
    // The root test has to follow the step to the folder part, because that step can lead to a
    // root: "C:\x.txt" becomes "C:\".
    if (!muster && IstLaufwerkswurzel(ziel))
        return kNull;
    const wchar_t* frage = muster ? L"Sollen Ordner nach diesem Muster gelöscht werden? (Ohne Rückgang)"
                                  : L"Soll dieser Ordner gelöscht werden? (Ohne Rückgang)";
    if (fragen && !OkFrage(ziel + L"\r\n\r\n" + frage + L"\r\n"))
        return kNull;

    // The matches are collected before the first deletion. A pattern without a match leaves the
    // list empty, nothing is deleted and ziel is returned.
    std::vector<std::wstring> ordner;
    if (muster) {
        bool lesbar = false;
        for (const std::wstring& name : Eintraege(OrdnerTeil(ziel), DateinameTeil(ziel), true, lesbar))
            ordner.push_back(OrdnerTeil(ziel) + name);
    } else {
        ordner.push_back(ziel.ends_with(L'\\') ? ziel.substr(0, ziel.size() - 1) : ziel);
    }
    bool gelungen = true;
    // Entfernen is called before gelungen is looked at, so one folder that resists does not spare
    // the others.
    for (const std::wstring& eintrag : ordner)
        gelungen = Entfernen(eintrag, erzwingen) && gelungen;
    if (!gelungen) {
        FehlerZeigen(fragen);
        return kNull;
    }
    // A removed folder can still be there for a while, since Windows drops it only when the last
    // handle to it is closed. Success is reported only when each one is really gone.
    for (const std::wstring& eintrag : ordner)
        if (OrdnerVorhanden(eintrag))
            return kNull;
    return ziel;
}

std::wstring DateienLoeschen(const std::wstring& muster, bool erzwingen, bool fragen)
{
    if (muster.ends_with(L'\\') || OrdnerVorhanden(muster))
        return kNull;
    if (fragen && !OkFrage(muster + L"\r\n\r\nDatei(en) löschen? (Ohne Rückgang)\r\n"))
        return kNull;
    const std::wstring ordner = OrdnerTeil(muster);
    bool lesbar = false;
    bool gelungen = true;
    for (const std::wstring& name : Eintraege(ordner, DateinameTeil(muster), false, lesbar)) {
        const std::wstring pfad = ordner + name;
        // FILE_ATTRIBUTE_NORMAL clears the hidden and system marks along with read-only. A file
        // that then cannot be deleted stays without them.
        if (erzwingen)
            SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
        gelungen = DeleteFileW(pfad.c_str()) && gelungen;
    }
    if (!gelungen) {
        FehlerZeigen(fragen);
        return kNull;
    }
    // The folder is listed a second time, because a successful DeleteFileW does not prove that the
    // name is gone while another program holds the file open. A path without "*" is also looked up
    // directly, without going through Like.
    const bool rest = !Eintraege(ordner, DateinameTeil(muster), false, lesbar).empty();
    if (rest || (muster.find(L'*') == std::wstring::npos && Vorhanden(muster)))
        return kNull;
    return muster;
}

std::wstring OrdnerInhaltLoeschen(const std::wstring& pfad, bool erzwingen, bool fragen)
{
    // Sub-folders and their contents stay, since DateienLoeschen lists files only. It also asks
    // the question and reports failures, so neither is done here.
    std::wstring ordner = OrdnerVorhanden(pfad) ? pfad : OrdnerTeil(pfad);
    if (!OrdnerVorhanden(ordner))
        return kNull;
    return DateienLoeschen(qx::MitSchraegstrich(ordner) + L"*.*", erzwingen, fragen);
}

std::wstring OrdnerUmbenennen(const std::wstring& alt, const std::wstring& neu)
{
    // The closing backslash is removed so that the Windows folder itself is recognised, not just
    // paths below it. The text is looked for anywhere in alt, so with "C:\Windows" a folder
    // "C:\Windows.old" is refused too. If the folder cannot be determined, no rename is allowed.
    std::wstring windows = SystemordnerPfad(0);
    while (windows.ends_with(L'\\'))
        windows.pop_back();
    if (windows.empty() || qx::Klein(alt).find(qx::Klein(windows)) != std::wstring::npos)
        return kNull;
    // After the check below both paths end in a backslash: von gets it because it exists, nach
    // because it does not. The removal of exactly one character further down relies on this.
    const std::wstring von = OrdnerVorhanden(alt) ? qx::MitSchraegstrich(alt) : alt;
    const std::wstring nach = OrdnerVorhanden(neu) ? neu : qx::MitSchraegstrich(neu);
    if (!OrdnerVorhanden(von) || OrdnerVorhanden(nach) || qx::GleichOhneGross(von, nach))
        return kNull;
    const std::wstring vonOhne = von.substr(0, von.size() - 1);
    const std::wstring nachOhne = nach.ends_with(L'\\') ? nach.substr(0, nach.size() - 1) : nach;
    // MoveFileExW gets the paths without the closing backslash, the caller gets nach with it. As
    // no copying is allowed, the folder can only change its name or place on the same drive.
    return MoveFileExW(vonOhne.c_str(), nachOhne.c_str(), 0) ? nach : kNull;
}

std::wstring SicherungskopieMitDatum(const std::wstring& quelle, const std::wstring& unterordner,
                                     const std::wstring& format)
{
    const std::wstring ordner = OrdnerTeil(quelle) + unterordner + L"\\";
    // The results are ignored because an existing folder also makes the call fail. Whether the
    // backup worked is decided at the end by looking for the copy.
    CreateDirectoryW(OrdnerTeil(quelle).c_str(), nullptr);
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring endung = EndungTeil(quelle);
    // For "D:\A\b.txt" and the sub-folder "S" this gives "D:\A\S\~b.txt", the date text and
    // ".txt". The format must not produce characters that are forbidden in file names, such as a
    // colon.
    const std::wstring kopie = ordner + L"~" + DateinameTeil(quelle) + FormatDatum(Jetzt(), format) + L"." + endung;
    // An existing copy is not overwritten. If the format gives the same text twice, the earlier
    // copy stays and its path is returned.
    CopyFileW(quelle.c_str(), kopie.c_str(), TRUE);
    return Vorhanden(kopie) ? kopie : std::wstring();
}
