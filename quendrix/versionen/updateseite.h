#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendrix {

// A version reduced to three numbers: build is the sum of the third and fourth number.
struct Versionsnummer {
    long long Major = 0;
    long long Minor = 0;
    long long Build = 0;
    bool operator==(const Versionsnummer&) const = default;
};

// Blanks are ignored; missing or unreadable numbers count 0 ("1.00.0574" is 1.0.574).
Versionsnummer VersionReduzieren(const std::wstring& text);
// "1.0.574".
std::wstring VersionText(const Versionsnummer& version);

// F x (100 x major difference + 10 x minor difference) + build difference, F being 10 to
// the power of the number of digits of the listed build. No value when a step leaves the
// range of the number (absurd versions).
std::optional<long long> Versionsdifferenz(const Versionsnummer& gelistet, const Versionsnummer& vorhanden);

// The bare version of a version line "Produktversion: 1.0.0": the text after its first
// blank without blanks and line ends.
std::wstring VersionAusZeile(const std::wstring& zeile);

// A record "==name=exe=version" of the update page.
struct Updateeintrag {
    std::wstring Name;
    std::wstring Exe;
    std::wstring Version;
    bool operator==(const Updateeintrag&) const = default;
};

// The records of the page in order, at most 10000. Records whose name or executable hold
// "\", "/", ":" or ".." are left out: they would lead outside the program root.
std::vector<Updateeintrag> Updateeintraege(const std::wstring& seite);

// What the rewrite of the page needs to know of the machine.
struct Updateumgebung {
    std::wstring Produktname;     // the running program's
    std::wstring Programmwurzel;  // the program-files folder, with "\"
    std::wstring Tempordner;      // the private temp folder, with "\"
    std::wstring Programmordner;  // the running program's folder, without "\"
    std::wstring Programmdatei;   // the running executable's path
    Versionsnummer Laufend;       // the running program's major, minor and revision
    std::wstring Jetzt;           // "ddd dd.mm.yyyy hh:nn:ss"
    std::wstring Archivname;      // "quendrix_entpacken_.zip"
    std::wstring Archivdatum;     // its date "ddd dd.mm.yyyy"; empty when it is not in the temp folder
    // The installed executable of a listed program; empty when there is none.
    std::function<std::wstring(const std::wstring& name, const std::wstring& exe)> InstallierteDatei;
    // The version line of a program file.
    std::function<std::wstring(const std::wstring& pfad)> Versionszeile;
};

struct Updateergebnis {
    std::wstring Seite;
    long long Differenz = 0;  // the running program's; 0 when no record names it
};

// The page with the installed versions, links and differences filled in (in one pass over
// the page), and "@@@" replaced with the summary about the running program. A record whose
// difference leaves the number's range counts as one without version. No value when the
// page does not name the product.
std::optional<Updateergebnis> UpdateseiteUmschreiben(const std::wstring& seite, const Updateumgebung& umgebung);

// The page shown after a failed download: a notice at its top that the check of jetzt
// failed and when the page shown was downloaded (geladenAm). The notice of an earlier
// failure is replaced, keeping the date it named.
std::wstring MitFehlgeschlagenerPruefung(const std::wstring& seite, const std::wstring& jetzt,
                                         const std::wstring& geladenAm);

}  // namespace quendrix
