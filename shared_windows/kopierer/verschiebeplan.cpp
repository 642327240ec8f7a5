/*
 * Turns the marked rows of a pane into source and target pairs and afterwards compares the targets
 * on disk with them. Within a plan the source, target and size at one position belong together, so
 * they are added through Anfuegen. The sets of taken names are shared state: HauptPlan adds each
 * free name it hands out, so a later row with the same name gets a copy name instead of the same
 * target.
 */
#include "shared_windows/kopierer/verschiebeplan.h"

#include "common/util/dateizugriff.h"
#include "shared_windows/kopierer/dateistapel.h"

namespace qx {

namespace {

// Two paths a and b give a NUL b NUL NUL; an empty vector gives a single NUL.
std::wstring Liste(const std::vector<std::wstring>& pfade)
{
    std::wstring liste;
    for (const std::wstring& pfad : pfade)
        liste += pfad + L'\0';
    return liste + L'\0';
}

// The name as the folder spells it (A.TXT for a.txt); the name given when none is found.
std::wstring Schreibweise(const std::wstring& ordner, const std::wstring& name)
{
    WIN32_FIND_DATAW daten{};
    const HANDLE suche = FindFirstFileW(Langform(ordner + name).c_str(), &daten);
    if (suche == INVALID_HANDLE_VALUE)
        return name;
    FindClose(suche);
    return daten.cFileName;
}

}  // namespace

Vorzaehlung VorgangZaehlen(const std::vector<Markierte>& markiert, const std::wstring& zielordner,
                           const Pfadmenge& ziel)
{
    Vorzaehlung z;
    for (const Markierte& m : markiert) {
        if (m.Name.empty())
            continue;
        ++z.Anzahl;
        z.Namen += m.Name + L"\r\n";
        z.Summe += m.Bytes;
        if (ziel.Enthaelt(zielordner + m.Name)) {
            ++z.Klaenge;
            z.Klangnamen += m.Name + L"\r\n";
        }
    }
    return z;
}

void Stapelplan::Anfuegen(const std::wstring& quelle, const std::wstring& ziel, unsigned long long bytes)
{
    Quellen.push_back(quelle);
    Ziele.push_back(ziel);
    Bytes.push_back(bytes);
}

std::wstring Stapelplan::Quellliste() const { return Liste(Quellen); }
std::wstring Stapelplan::Zielliste() const { return Liste(Ziele); }

std::wstring Stapelplan::Groessenliste() const
{
    std::wstring liste;
    for (unsigned long long b : Bytes)
        liste += L" " + std::to_wstring(b) + L'\0';
    return liste + L'\0';
}

Stapelplan Stapelplan::Teil(const std::vector<std::size_t>& stellen) const
{
    Stapelplan teil;
    // Positions past the end are skipped, and the pairs come out in the order of the positions,
    // not of the plan.
    for (std::size_t i : stellen)
        if (i < Quellen.size())
            teil.Anfuegen(Quellen[i], Ziele[i], Bytes[i]);
    return teil;
}

Stapelplan DatumsPlan(const std::vector<Markierte>& markiert, const std::wstring& zielordner, Pfadmenge& ziel,
                      const std::function<std::wstring()>& stempel)
{
    Stapelplan plan;
    for (const Markierte& m : markiert) {
        if (m.Name.empty() || !ziel.Enthaelt(zielordner + m.Name))
            continue;
        // Both paths of the pair start from the spelling on disk, so the dated name keeps the
        // existing file's case, not that of the marked row.
        const std::wstring vorhanden = Schreibweise(zielordner, m.Name);
        const std::wstring neu = FreierDatumsname(zielordner, vorhanden, stempel(), ziel);
        // The size is that of the file already in the target, not of the marked source; a file
        // whose state cannot be read counts as 0.
        const auto stand = DateistandLesen(zielordner + vorhanden);
        plan.Anfuegen(zielordner + vorhanden, zielordner + neu, stand ? stand->Bytes : 0);
    }
    return plan;
}

Stapelplan HauptPlan(const std::vector<Markierte>& markiert, const std::wstring& quellordner,
                     const std::wstring& zielordner, const Pfadmenge& quelle, Pfadmenge& ziel)
{
    Stapelplan plan;
    for (const Markierte& m : markiert) {
        if (m.Name.empty() || !quelle.Enthaelt(quellordner + m.Name))
            continue;
        std::wstring name = m.Name;
        if (ziel.Enthaelt(zielordner + name))
            name = FreieKopie(zielordner, name, ziel);
        else
            ziel.Hinzufuegen(zielordner + name);
        plan.Anfuegen(quellordner + m.Name, zielordner + name, m.Bytes);
    }
    return plan;
}

Zielpruefung ZielePruefen(const Stapelplan& plan, const std::vector<std::size_t>& erledigt)
{
    Zielpruefung pruefung;
    std::vector<bool> bestaetigt(plan.Ziele.size(), false);
    for (std::size_t i : erledigt) {
        if (i >= plan.Ziele.size())
            continue;
        const auto stand = DateistandLesen(plan.Ziele[i]);
        // A carried out pair alone proves nothing: a target that is missing or has another size
        // stays unconfirmed and ends up in Offen.
        if (stand && stand->Bytes == plan.Bytes[i]) {
            bestaetigt[i] = true;
            pruefung.Bestaetigt.push_back(plan.Ziele[i]);
        }
    }
    // This also takes in the pairs that were not carried out at all, so each target lands in
    // Bestaetigt or in Offen.
    for (std::size_t i = 0; i < plan.Ziele.size(); ++i)
        if (!bestaetigt[i]) {
            const std::wstring& ziel = plan.Ziele[i];
            // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole text is
            // taken as the name.
            pruefung.Offen += ziel.substr(ziel.rfind(L'\\') + 1) + L'\0';
        }
    return pruefung;
}

}  // namespace qx
