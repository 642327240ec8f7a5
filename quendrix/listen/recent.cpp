/*
 * Keeps remembered lists in numbered settings keys and turns them into menu items. Saving and
 * reading are separate paths: RecentSpeichern reads the keys from "Recent00" on and writes them
 * back compacted, while RecentMenueLesen starts at "Recent01" and builds captions. Both pass
 * through RecentVerdichten, so they agree on which copy of a value counts. A value placed in
 * "Recent00" is not seen by the menu until a compaction moves it on.
 */
#include "quendrix/listen/recent.h"

#include "common/runtime/einstellungen.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "quendrix/listen/atmenge.h"

namespace qx {

namespace {

// Taken display names start with this preset, so an empty name always counts as taken.
const std::wstring kNamenVorbelegung = L"@² ' Vorbelegung ";

std::wstring NamensTeil(const std::wstring& wert)
{
    const auto schnitt = wert.rfind(L'\\');
    return schnitt == std::wstring::npos ? wert : wert.substr(schnitt + 1);
}

// "  (C:) [NEU]" for D:\Neu\Bilder: the drive part and the upper-cased parent folder.
std::wstring Herkunft(const std::wstring& wert, const std::wstring& name)
{
    const std::wstring laufwerk = wert.substr(0, wert.find(L'\\'));
    // For E:\Fotos\Urlaub the name is taken out of the lower-cased value, leaving "e:\fotos\";
    // without the closing "\" the last part is "fotos", shown as "  (E:) [FOTOS]". If the "\"
    // stayed, the brackets would be empty.
    std::wstring rest = ErsetzenAlle(Klein(wert), Klein(name), L"");
    if (rest.ends_with(L'\\'))
        rest.pop_back();
    return L"  (" + laufwerk + L") [" + Gross(NamensTeil(rest)) + L"]";
}

}  // namespace

std::wstring RecentSchluessel(int nr)
{
    std::wstring zahl = std::to_wstring(nr);
    if (zahl.size() < 2)
        zahl.insert(0, 2 - zahl.size(), L'0');
    return L"Recent" + zahl;
}

std::vector<std::wstring> RecentVerdichten(const std::vector<std::wstring>& werte)
{
    std::vector<std::wstring> liste;
    AtMenge menge;
    for (const auto& wert : werte) {
        if (wert.empty() || menge.Enthaelt(wert))
            continue;
        menge.Hinzufuegen(wert);
        liste.push_back(wert);
    }
    return liste;
}

std::vector<RecentMenueEintrag> RecentMenueEintraege(const std::vector<std::wstring>& werte, bool ordnerliste,
                                                     const std::function<bool(const std::wstring&)>& vorhanden)
{
    std::vector<RecentMenueEintrag> eintraege;
    AtMenge namen(kNamenVorbelegung);
    for (const auto& wert : RecentVerdichten(werte)) {
        const std::wstring name = NamensTeil(wert);
        std::wstring anzeige = name;
        // The first entry of a name stays bare: D:\A\Bilder shows "Bilder", and a later
        // E:\B\bilder gets its origin added.
        if (namen.Enthaelt(name))
            anzeige += Herkunft(wert, name);
        else
            namen.Hinzufuegen(name);

        RecentMenueEintrag eintrag;
        eintrag.Wert = wert;
        // Numbered by the items already made, not by key: values in keys 1 and 3 with key 2 empty
        // become items 1 and 2.
        eintrag.Beschriftung = std::to_wstring(eintraege.size() + 1) + L". " + TextMitteKuerzenKlammer(anzeige, 25, false);
        if (ordnerliste) {
            std::wstring pfad = TextMitteKuerzenKlammer(wert, 20, false);
            if (!pfad.ends_with(L'\\'))
                pfad += L'\\';
            eintrag.Beschriftung += L"\t (" + pfad + L"..)";
        }
        eintrag.Vorhanden = vorhanden(wert);
        eintraege.push_back(std::move(eintrag));
    }
    return eintraege;
}

std::wstring RecentAbschnitt(int index)
{
    switch (index) {
    case 1: return L"Recent_Ordner";
    case 2: return L"Recent_Dateien";
    case 3: return L"Recent_Liste";
    default: return {};
    }
}

int RecentGrenze(int index)
{
    switch (index) {
    case 1:
    case 2: return 20;
    case 3: return static_cast<int>(GetSettingZahl(L"Optionen", L"RecentAnzahl", 12));
    default: return 0;
    }
}

void RecentListeVerdichten(const std::wstring& abschnitt, int anzahlSchluessel)
{
    std::vector<std::wstring> werte;
    for (int nr = 0; nr < anzahlSchluessel; ++nr)
        werte.push_back(GetSetting(abschnitt, RecentSchluessel(nr)));
    // Every key is read before the first is written, since writing "Recent01" early would lose a
    // value not yet read. B, A, B in "Recent00" to "Recent02" become B and A in "Recent01" and
    // "Recent02"; "Recent00" keeps B, and a further run gives the same order.
    const auto liste = RecentVerdichten(werte);
    for (size_t k = 0; k < liste.size(); ++k)
        SaveSetting(abschnitt, RecentSchluessel(static_cast<int>(k + 1)), liste[k]);
}

void RecentSpeichern(int index, int menuepunkte)
{
    const std::wstring abschnitt = RecentAbschnitt(index);
    if (!abschnitt.empty())
        RecentListeVerdichten(abschnitt, menuepunkte);
}

std::vector<RecentMenueEintrag> RecentMenueLesen(int index)
{
    const std::wstring abschnitt = RecentAbschnitt(index);
    if (abschnitt.empty())
        return {};
    std::vector<std::wstring> werte;
    const int grenze = RecentGrenze(index);
    for (int nr = 1; nr <= grenze; ++nr)
        werte.push_back(GetSetting(abschnitt, RecentSchluessel(nr)));
    // The same test serves all three lists, so either a file or a folder at that path enables the
    // item.
    return RecentMenueEintraege(werte, index == 1,
                                [](const std::wstring& wert) { return DateiVorhanden(wert) || OrdnerVorhanden(wert); });
}

}  // namespace qx
