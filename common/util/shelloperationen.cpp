/*
 * Turns path lists into planned shell file operations and checks the disk afterwards. Copy, move
 * and rename share one routine: it splits the lists, forms one target per source, swaps taken
 * targets for numbered names, runs the batch through the shell or file by file, and then reads the
 * folders again to judge the outcome. Deleting skips the planning but ends with the same kind of
 * check. The tests for existing paths run on sets of lower-case paths filled by folder walks, so a
 * set shows the disk as it was when its folder was read.
 */
#include "common/util/shelloperationen.h"

#include "common/util/dateizugriff.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>
#include <shellapi.h>

#include <unordered_set>

namespace {

using qx::Langform;
using qx::Shellart;

DWORD Attribute(const std::wstring& pfad) { return GetFileAttributesW(Langform(pfad).c_str()); }
bool IstOrdner(const std::wstring& pfad)
{
    const DWORD attribute = Attribute(pfad);
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY);
}

// The paths a and b become a NUL b NUL NUL, the form SHFileOperationW reads.
std::wstring Liste(const std::vector<std::wstring>& pfade)
{
    std::wstring liste;
    for (const std::wstring& pfad : pfade) {
        liste += pfad;
        liste += L'\0';
    }
    liste += L'\0';
    return liste;
}

// What the disk holds in the folders of some paths, each folder read once.
class Bestand {
public:
    // A snapshot: changes made on the disk after construction do not show, so a check after an
    // operation needs a new object.
    explicit Bestand(const std::vector<std::wstring>& pfade)
    {
        std::unordered_set<std::wstring> gelesen;
        for (const std::wstring& pfad : pfade)
            if (const std::wstring ordner = OrdnerTeil(pfad); gelesen.insert(qx::Klein(ordner)).second)
                menge_.OrdnerEinlesen(ordner);
    }
    bool Enthaelt(const std::wstring& pfad) const { return menge_.Enthaelt(pfad); }
    qx::Pfadmenge& Menge() { return menge_; }

private:
    qx::Pfadmenge menge_;
};

// An empty ziele gives a null pTo, as deleting needs. The two joined strings must live until the
// call returns, because the structure only points into them.
int ShellAufruf(UINT funktion, const std::vector<std::wstring>& quellen, const std::vector<std::wstring>& ziele,
                unsigned flags)
{
    const std::wstring von = Liste(quellen);
    const std::wstring nach = ziele.empty() ? std::wstring() : Liste(ziele);
    SHFILEOPSTRUCTW auftrag{};
    auftrag.wFunc = funktion;
    auftrag.pFrom = von.c_str();
    auftrag.pTo = ziele.empty() ? nullptr : nach.c_str();
    auftrag.fFlags = static_cast<FILEOP_FLAGS>(flags);
    int ergebnis = SHFileOperationW(&auftrag);
    if (auftrag.hNameMappings)
        SHFreeNameMappings(auftrag.hNameMappings);
    // The shell can return 0 although the user cancelled a part; only this flag tells, and it
    // becomes an error code so that callers need to look at one value.
    if (ergebnis == 0 && auftrag.fAnyOperationsAborted)
        ergebnis = ERROR_CANCELLED;
    return ergebnis;
}

// File by file with the platform's own calls, for paths the shell cannot take.
int Einzeln(Shellart art, const std::vector<std::wstring>& quellen, const std::vector<std::wstring>& ziele)
{
    // A failed entry does not stop the loop; the remaining ones are still tried, and the result is
    // nonzero once anything has failed.
    int ergebnis = 0;
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        const std::wstring von = Langform(quellen[i]);
        const std::wstring nach = Langform(ziele[i]);
        BOOL gelungen = FALSE;
        if (art == Shellart::Kopieren) {
            // CopyFileW copies single files only, so a folder is reported as too long a path
            // instead of being tried.
            if (IstOrdner(quellen[i])) {
                ergebnis = ERROR_FILENAME_EXCED_RANGE;
                continue;
            }
            gelungen = CopyFileW(von.c_str(), nach.c_str(), TRUE);
        } else {
            // Only a move may fall back to copy and delete across volumes; a rename must stay on
            // its volume. Neither replaces an existing target.
            gelungen = MoveFileExW(von.c_str(), nach.c_str(), art == Shellart::Verschieben ? MOVEFILE_COPY_ALLOWED : 0);
        }
        if (!gelungen && ergebnis == 0)
            ergebnis = static_cast<int>(GetLastError());
    }
    return ergebnis;
}

// One target per source: the list itself, or the sources' names in the one target folder
// (one source and a target that is no folder: that target).
bool ZieleBilden(const std::vector<std::wstring>& quellen, const std::vector<std::wstring>& zielliste, bool einzelZiele,
                 std::vector<std::wstring>& ziele)
{
    if (zielliste.empty())
        return false;
    // Sources and targets are paired by index, so differing counts make the whole request invalid.
    if (einzelZiele || zielliste.size() > 1) {
        ziele = zielliste;
        return ziele.size() == quellen.size();
    }
    const std::wstring& ziel = zielliste.front();
    if (quellen.size() == 1 && !IstOrdner(ziel)) {
        ziele = zielliste;
        return true;
    }
    // C:\a\x.txt and C:\b\y.txt with the target D:\z become D:\z\x.txt and D:\z\y.txt. With
    // several sources the single target is taken as a folder without asking the disk.
    ziele.clear();
    for (const std::wstring& quelle : quellen)
        ziele.push_back(qx::MitSchraegstrich(ziel) + DateinameTeil(quelle));
    return true;
}

// The added backslash keeps C:\ab from counting as inside C:\a. A path is not inside itself
// either, so copying a folder onto itself goes on to a numbered name. The disk is asked last, only
// when the text matches.
bool InnerhalbVon(const std::wstring& pfad, const std::wstring& ordner)
{
    const std::wstring innen = qx::Klein(pfad);
    const std::wstring aussen = qx::Klein(qx::MitSchraegstrich(ordner));
    return innen.starts_with(aussen) && IstOrdner(ordner);
}

int KopierenOderVerschieben(Shellart art, const std::wstring& quellen, const std::wstring& ziel, int& modus,
                            bool einzelZiele, std::vector<std::wstring>* benutzt = nullptr)
{
    // Settled before the first return, so the caller gets the corrected mode back even when
    // nothing is done.
    if (modus != 1)
        modus = 2;
    const std::vector<std::wstring> von = qx::Pfadliste(quellen);
    if (benutzt)
        benutzt->assign(von.size(), std::wstring());
    if (von.empty())
        return 0;
    std::vector<std::wstring> ziele;
    if (!ZieleBilden(von, qx::Pfadliste(ziel), einzelZiele, ziele))
        return ERROR_INVALID_PARAMETER;

    // A target the disk holds, or one an earlier source takes, gets a numbered name. A source
    // that is gone is left out (the shell would give up on all of them) and reported.
    Bestand belegt(ziele);
    const Bestand vorhanden(von);
    bool fehlt = false;
    std::vector<std::wstring> quellenGeplant, zieleGeplant;
    for (std::size_t i = 0; i < von.size(); ++i) {
        if (!vorhanden.Enthaelt(von[i])) {
            fehlt = true;
            continue;
        }
        // A move or rename onto itself has nothing to do. A copy onto itself goes on, finds its
        // target taken and gets a name such as a(1).txt.
        if (qx::GleichOhneGross(von[i], ziele[i]) && art != Shellart::Kopieren)
            continue;
        // Planning has not touched the disk yet, so this return drops the whole batch, including
        // sources already planned.
        if (InnerhalbVon(ziele[i], von[i]))
            return qx::kZielImQuellordner;
        std::wstring frei = ziele[i];
        if (belegt.Enthaelt(frei))
            frei = belegt.Menge().FreierPfad(OrdnerTeil(frei), DateinameTeil(frei));
        if (frei.empty())
            return ERROR_FILE_EXISTS;
        // Reserves the name for the rest of the batch: two sources called x.txt from different
        // folders get x.txt and x(1).txt.
        belegt.Menge().Hinzufuegen(frei);
        if (benutzt)
            (*benutzt)[i] = frei;
        quellenGeplant.push_back(von[i]);
        zieleGeplant.push_back(frei);
    }
    // Nothing is left to run: an error if a source was missing, success if the list held only
    // moves onto themselves.
    if (quellenGeplant.empty())
        return fehlt ? ERROR_FILE_NOT_FOUND : 0;

    // MAX_PATH counts the closing NUL, so 259 characters is the longest path that fits. One longer
    // path sends the whole batch through Einzeln.
    bool lang = false;
    for (std::size_t i = 0; i < quellenGeplant.size() && !lang; ++i)
        lang = quellenGeplant[i].size() >= MAX_PATH || zieleGeplant[i].size() >= MAX_PATH;
    int ergebnis = 0;
    if (lang) {
        ergebnis = Einzeln(art, quellenGeplant, zieleGeplant);
    } else {
        const UINT funktion = art == Shellart::Kopieren ? FO_COPY : art == Shellart::Verschieben ? FO_MOVE : FO_RENAME;
        ergebnis = ShellAufruf(funktion, quellenGeplant, zieleGeplant,
                               qx::ShellFlags(art, modus, quellenGeplant.size() > 1));
    }
    if (ergebnis != 0)
        return ergebnis;

    // The disk must show every target, and after a move or rename no source.
    const Bestand ankunft(zieleGeplant);
    for (const std::wstring& pfad : zieleGeplant)
        if (!ankunft.Enthaelt(pfad))
            return ERROR_CAN_NOT_COMPLETE;
    if (art != Shellart::Kopieren) {
        const Bestand rest(quellenGeplant);
        for (const std::wstring& pfad : quellenGeplant)
            if (rest.Enthaelt(pfad))
                return ERROR_CAN_NOT_COMPLETE;
    }
    // A missing source is reported only now, after the others have been handled, so this code can
    // come with finished work.
    return fehlt ? ERROR_FILE_NOT_FOUND : 0;
}

}  // namespace

namespace qx {

// Several targets in mode 2 give 0x0001 | 0x0028 | 0x0280 = 0x02A9; a single target in mode 1
// gives 0x0028.
unsigned ShellFlags(Shellart art, int modus, bool mehrereZiele)
{
    const bool zwei = modus != 1;
    switch (art) {
    case Shellart::Kopieren:
    case Shellart::Verschieben:
    case Shellart::Umbenennen:
        return (mehrereZiele ? 0x0001u : 0u) | 0x0028u | (zwei ? 0x0280u : 0u);
    case Shellart::Loeschen:
        return zwei ? 0x00C0u : 0x0040u;
    }
    return 0;
}

std::vector<std::wstring> Pfadliste(const std::wstring& liste)
{
    std::vector<std::wstring> pfade;
    std::size_t anfang = 0;
    while (anfang < liste.size()) {
        std::size_t ende = liste.find(L'\0', anfang);
        if (ende == std::wstring::npos)
            ende = liste.size();
        std::wstring pfad = liste.substr(anfang, ende - anfang);
        // A drive root keeps its backslash, since "C:" alone means the current folder of that
        // drive.
        if (pfad.ends_with(L'\\') && !(pfad.size() == 3 && pfad[1] == L':'))
            pfad.pop_back();
        if (!pfad.empty())
            pfade.push_back(std::move(pfad));
        anfang = ende + 1;
    }
    return pfade;
}

std::wstring NummerierterName(const std::wstring& name, int j)
{
    const std::size_t punkt = name.rfind(L'.');
    const std::wstring nummer = L"(" + std::to_wstring(j) + L")";
    // For j = 2, a.b.txt becomes a.b(2).txt. The number goes in before any shortening, so with an
    // ordinary extension it stays in the kept tail and candidates remain distinct.
    std::wstring kandidat =
        punkt == std::wstring::npos ? name + nummer : name.substr(0, punkt) + nummer + name.substr(punkt);
    if (kandidat.size() > 230)
        kandidat = TextMitteKuerzenKlammer(kandidat, 110, true);
    return kandidat;
}

void Pfadmenge::Hinzufuegen(const std::wstring& pfad) { pfade_.insert(Klein(pfad)); }

bool Pfadmenge::Enthaelt(const std::wstring& pfad) const { return pfade_.contains(Klein(pfad)); }

bool Pfadmenge::OrdnerEinlesen(const std::wstring& ordner, const std::function<bool()>& weiter)
{
    const std::wstring basis = MitSchraegstrich(ordner);
    WIN32_FIND_DATAW eintrag;
    const HANDLE suche = FindFirstFileExW(Langform(basis + L"*").c_str(), FindExInfoBasic, &eintrag,
                                          FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // A folder that cannot be listed counts as fully read without entries, so its paths test as
    // absent.
    if (suche == INVALID_HANDLE_VALUE)
        return true;
    bool vollstaendig = true;
    std::size_t gelesen = 0;
    do {
        const std::wstring_view name = eintrag.cFileName;
        if (name != L"." && name != L"..")
            pfade_.insert(Klein(basis + eintrag.cFileName));
        // The count moves only when weiter is given. After a stop the entries read so far stay in
        // the set.
        if (weiter && ++gelesen % 300 == 0 && !weiter())
            vollstaendig = false;
    } while (vollstaendig && FindNextFileW(suche, &eintrag));
    FindClose(suche);
    return vollstaendig;
}

std::wstring Pfadmenge::FreierPfad(const std::wstring& ordner, const std::wstring& name) const
{
    const std::wstring basis = MitSchraegstrich(ordner);
    if (!Enthaelt(basis + name))
        return basis + name;
    for (int j = 1; j <= 100000; ++j)
        if (std::wstring kandidat = basis + NummerierterName(name, j); !Enthaelt(kandidat))
            return kandidat;
    return {};
}

}  // namespace qx

std::wstring DoppelNullListe(const std::wstring& text)
{
    // Built with a count because a literal of NULs would be read as an empty string.
    if (text.ends_with(std::wstring(2, L'\0')))
        return text;
    return text + std::wstring(text.ends_with(L'\0') ? 1 : 2, L'\0');
}

int ShellKopieren(const std::wstring& quellen, const std::wstring& ziel, int& modus, bool einzelZiele,
                  std::vector<std::wstring>* kopien)
{
    return KopierenOderVerschieben(Shellart::Kopieren, quellen, ziel, modus, einzelZiele, kopien);
}

int ShellVerschieben(const std::wstring& quellen, const std::wstring& ziel, int& modus, bool einzelZiele)
{
    return KopierenOderVerschieben(Shellart::Verschieben, quellen, ziel, modus, einzelZiele);
}

int ShellUmbenennen(const std::wstring& quelle, const std::wstring& ziel, int& modus)
{
    // Repeated here because the early return below never reaches the shared routine.
    if (modus != 1)
        modus = 2;
    if (quelle.empty() || quelle.find_first_of(L"*?") != std::wstring::npos)
        return 0;
    // With einzelZiele true, a target that is an existing folder is taken as the new name itself,
    // not as a place to put the source into.
    return KopierenOderVerschieben(Shellart::Umbenennen, quelle, ziel, modus, true);
}

int InPapierkorbLoeschen(const std::wstring& pfade, int& modus)
{
    if (modus != 1)
        modus = 2;
    const std::vector<std::wstring> liste = qx::Pfadliste(pfade);
    if (liste.empty())
        return 0;
    const int ergebnis = ShellAufruf(FO_DELETE, liste, {}, qx::ShellFlags(Shellart::Loeschen, modus, false));
    // The disk decides: every path gone is success whatever the shell said, one left is not.
    const Bestand rest(liste);
    // Paths that were gone before the call also count as deleted. If one remains, the shell's own
    // code is preferred, and a shell success turns into ERROR_CAN_NOT_COMPLETE.
    for (const std::wstring& pfad : liste)
        if (rest.Enthaelt(pfad))
            return ergebnis != 0 ? ergebnis : ERROR_CAN_NOT_COMPLETE;
    return 0;
}

bool PapierkorbVoll()
{
    // The size must be set before the call. The null drive asks for all drives together, and a
    // failed query counts as empty.
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    return SUCCEEDED(SHQueryRecycleBinW(nullptr, &info)) && info.i64NumItems > 0;
}
