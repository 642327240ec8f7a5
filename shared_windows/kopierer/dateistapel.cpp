/*
 * Carries out moves, copies, deletes and renames over two path lists paired by position, and finds
 * free names for targets already taken. DateienStapel splits both lists, lists the folders of the
 * first entries up front, then tests the pairs against those listings before it calls the file
 * layer. A failure is noted and the batch goes on. The functions that hand out free names work on
 * the caller's set of taken names, which grows with each name given.
 */
#include "shared_windows/kopierer/dateistapel.h"

#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/util/dateizugriff.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"

namespace qx {

namespace {

// Keeps the closing backslash, so a name can be appended directly and the length is the offset of
// the name: "C:\a\b.txt" gives "C:\a\". Empty without a backslash.
std::wstring Ordnerteil(const std::wstring& pfad)
{
    const std::size_t schnitt = pfad.rfind(L'\\');
    return schnitt == std::wstring::npos ? std::wstring() : pfad.substr(0, schnitt + 1);
}

// Name and extension at the name's last dot; no dot: the whole name and no extension.
std::pair<std::wstring, std::wstring> NameUndEndung(const std::wstring& name)
{
    const std::size_t punkt = name.rfind(L'.');
    if (punkt == std::wstring::npos)
        return {name, L""};
    // A closing dot gives an empty extension, so MitEndung drops it: "a." comes back as "a". A
    // name such as ".x" has an empty stem.
    return {name.substr(0, punkt), name.substr(punkt + 1)};
}

std::wstring MitEndung(const std::wstring& stamm, const std::wstring& endung)
{
    return endung.empty() ? stamm : stamm + L"." + endung;
}

}  // namespace

std::wstring Stapelwort(int modus)
{
    switch (modus) {
    case kVerschieben: return L"Verschieben/Umbenennen";
    case kKopieren: return L"Kopieren";
    case kLoeschen: return L"Löschen";
    default: return L"NeuerName";
    }
}

std::vector<std::wstring> StapelEintraege(const std::wstring& liste)
{
    std::wstring text;
    text.reserve(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Only the pair CR LF separates entries; a lone CR or LF stays part of the path.
        if (liste[i] == L'\r' && i + 1 < liste.size() && liste[i + 1] == L'\n') {
            text += L'\0';
            ++i;
        } else {
            text += liste[i];
        }
    }
    // One pass from the left: each pair of NULs becomes one.
    std::wstring einfach;
    einfach.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        einfach += text[i];
        if (text[i] == L'\0' && i + 1 < text.size() && text[i + 1] == L'\0')
            ++i;
    }
    std::vector<std::wstring> eintraege;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = einfach.find(L'\0', anfang)) != std::wstring::npos; anfang = ende + 1)
        eintraege.push_back(einfach.substr(anfang, ende - anfang));
    // Takes a last entry that has no NUL behind it. A properly closed list adds nothing here: "a",
    // NUL, "b", NUL, NUL has shrunk to "a", NUL, "b", NUL and gives two entries.
    if (anfang < einfach.size())
        eintraege.push_back(einfach.substr(anfang));
    return eintraege;
}

Stapelergebnis DateienStapel(const std::wstring& quellen, const std::wstring& ziele, int modus,
                             const Stapelrueckmeldung& rueckmeldung)
{
    Stapelergebnis ergebnis;
    const std::vector<std::wstring> von = StapelEintraege(quellen);
    const std::vector<std::wstring> nach = StapelEintraege(ziele);
    // Must come before von.front(), which needs at least one entry.
    if (von.empty())
        return ergebnis;
    const std::wstring quellordner = Ordnerteil(von.front());
    const std::wstring zielordner = nach.empty() ? std::wstring() : Ordnerteil(nach.front());
    if (rueckmeldung.Info)
        rueckmeldung.Info(Stapelwort(modus) + L". Bitte warten...  Abbruch mit [Esc]");

    Pfadmenge quellmenge, zielmenge;
    quellmenge.OrdnerEinlesen(quellordner);
    const bool einOrdner = GleichOhneGross(quellordner, zielordner);
    if (!einOrdner && modus != kLoeschen)
        zielmenge.OrdnerEinlesen(zielordner);
    // The listing is not updated during the batch, so a name freed by an earlier pair still counts
    // as taken: with b to c, then a to b in one folder, the second pair is skipped.
    const Pfadmenge& ziel = einOrdner ? quellmenge : zielmenge;

    const std::wstring anzahl = std::to_wstring(von.size());
    Dateizugriff& dateien = Dateien();
    for (std::size_t i = 0; i < von.size(); ++i) {
        if (rueckmeldung.Abbrechen && rueckmeldung.Abbrechen()) {
            ergebnis.Abgebrochen = true;
            break;
        }
        // Stands before the skips, so the bar also moves over skipped pairs: 25 pairs give steps
        // at 0, 10 and 20. A large file adds one more below.
        if (i % 10 == 0 && rueckmeldung.Fortschritt)
            rueckmeldung.Fortschritt();
        const std::wstring& s = von[i];
        const std::wstring t = i < nach.size() ? nach[i] : std::wstring();
        if (s.empty())
            continue;
        // A skipped pair appears neither in Erledigt nor in Fehler. A target list that is too
        // short gives empty targets, which skip the pair except when deleting.
        if (modus == kLoeschen ? !quellmenge.Enthaelt(s) : (t.empty() || ziel.Enthaelt(t)))
            continue;
        // The minimum keeps substr from throwing when a path is shorter than the first entry's
        // folder.
        const std::wstring name = s.substr(std::min(quellordner.size(), s.size()));
        const auto stand = DateistandLesen(s);
        const unsigned long long bytes = stand ? stand->Bytes : 0;
        if (bytes > 10000000 || i % 10 == 0) {
            std::wstring info = std::to_wstring(i) + L" von " + anzahl + L" Bitte warten... ";
            if (bytes > 10000000)
                info += FormatZahl(static_cast<double>(bytes) / 1000000, L"###,###0.0") + L" MB > ";
            if (rueckmeldung.Info)
                rueckmeldung.Info(info + name);
            if (bytes > 10000000 && rueckmeldung.Fortschritt)
                rueckmeldung.Fortschritt();
        }
        DWORD fehler = 0;
        switch (modus) {
        case kVerschieben: case kUmbenennen: fehler = dateien.Verschieben(s, t); break;
        case kKopieren: fehler = dateien.Kopieren(s, t); break;
        case kLoeschen: fehler = dateien.Loeschen(s); break;
        // Continues the for loop, so an unknown mode records nothing as done.
        default: continue;
        }
        if (fehler) {
            // The NUL is added as a single character; as a string literal it would append nothing.
            ergebnis.Fehler += s + L"-" + t + L", " + FehlerAusSystem(fehler).Beschreibung + L'\0';
            ergebnis.LetzterFehler = fehler;
        } else {
            ergebnis.Erledigt.push_back(i);
        }
    }
    return ergebnis;
}

std::wstring KopieName(const std::wstring& name, int j)
{
    auto [stamm, endung] = NameUndEndung(name);
    // Only the stem is cut, so the extension survives: "foto.jpg" with 2 becomes "foto Kopie
    // (2).jpg".
    if (stamm.size() > 230)
        stamm.resize(230);
    return MitEndung(stamm + L" Kopie (" + std::to_wstring(j) + L")", endung);
}

std::wstring DatumsName(const std::wstring& name, const std::wstring& stempel)
{
    const auto [stamm, endung] = NameUndEndung(name);
    return MitEndung(stamm + L" " + stempel, endung);
}

std::wstring FreieKopie(const std::wstring& ordner, const std::wstring& name, Pfadmenge& belegt)
{
    // The unchanged name is never a candidate. The folder must end in a backslash, since the name
    // is appended as it is.
    for (int j = 1;; ++j)
        if (std::wstring kandidat = KopieName(name, j); !belegt.Enthaelt(ordner + kandidat)) {
            belegt.Hinzufuegen(ordner + kandidat);
            return kandidat;
        }
}

std::wstring FreierDatumsname(const std::wstring& ordner, const std::wstring& name, const std::wstring& stempel,
                              Pfadmenge& belegt)
{
    const std::wstring datiert = DatumsName(name, stempel);
    // The dated name is split again at its last dot, so the copy number follows the stamp: "a
    // S.txt" becomes "a S Kopie (1).txt".
    if (belegt.Enthaelt(ordner + datiert))
        return FreieKopie(ordner, datiert, belegt);
    belegt.Hinzufuegen(ordner + datiert);
    return datiert;
}

std::wstring Systembereich(const std::wstring& ordner, const std::vector<std::wstring>& systemordner)
{
    if (ordner.empty())
        return {};
    const std::wstring klein = Klein(ordner);
    // Tested on the whole path before it is cut, or "C:\Windows\Temp\" would be reduced to
    // "C:\Windows\" and match.
    if (klein.find(L"\\temp\\") != std::wstring::npos || klein.find(L"\\tmp\\") != std::wstring::npos)
        return {};
    std::wstring ebene = ordner;
    if (const std::size_t wurzel = ebene.find(L":\\"); wurzel != std::wstring::npos) {
        // Starts behind the root's backslash: in "C:\Windows\System32\" the root is found at 1,
        // the search starts at 3 and finds 10, and 11 characters remain.
        const std::size_t naechster = ebene.find(L'\\', wurzel + 2);
        if (naechster != std::wstring::npos)
            ebene.resize(naechster + 1);
    }
    for (const std::wstring& system : systemordner)
        if (!system.empty() && GleichOhneGross(system, ebene))
            return ebene;
    return {};
}

}  // namespace qx
