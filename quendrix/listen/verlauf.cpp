/*
 * Moves addresses between the back and the forward list and prepares the drop-down entries. Both
 * lists work as stacks whose top is the last item, so a step back pops ListV onto ListZ and a step
 * forward does the reverse. The address returned by a step stays on ListV; once the caller's visit
 * has appended it again, ZweiteKopieEntfernen takes that copy off.
 */
#include "quendrix/listen/verlauf.h"

#include "common/util/texte.h"

namespace qx {

namespace {

// The earliest copy stays: A, B, a becomes A, B.
void OhneWiederholung(std::vector<std::wstring>& liste)
{
    std::wstring gesehen;
    std::vector<std::wstring> behalten;
    for (const std::wstring& eintrag : liste) {
        const std::wstring marke = Klein(eintrag) + L".";
        if (gesehen.find(marke) != std::wstring::npos)
            continue;
        gesehen += marke;
        if (!eintrag.empty())
            behalten.push_back(eintrag);
    }
    liste = std::move(behalten);
}

std::wstring OhneSchlussstrich(std::wstring adresse)
{
    if (!adresse.empty() && adresse.back() == L'\\')
        adresse.pop_back();
    return adresse;
}

}  // namespace

void Verlauf::Saeen(const std::vector<std::wstring>& neuesteZuerst)
{
    ListV.insert(ListV.end(), neuesteZuerst.rbegin(), neuesteZuerst.rend());
    Gesaet = true;
}

void Verlauf::Bereinigen()
{
    OhneWiederholung(ListV);
    OhneWiederholung(ListZ);
}

// From A, B, C the C goes to ListZ and B is returned. With A alone, A moves over too and the
// result is empty.
std::wstring Verlauf::Rueckwaerts()
{
    if (!ListV.empty()) {
        if (!ListV.back().empty())
            ListZ.push_back(ListV.back());
        ListV.pop_back();
    }
    return ListV.empty() ? L"" : ListV.back();
}

// With ListZ empty nothing moves and the current address comes back.
std::wstring Verlauf::Vorwaerts()
{
    if (!ListZ.empty()) {
        if (!ListZ.back().empty())
            ListV.push_back(ListZ.back());
        ListZ.pop_back();
    }
    return ListV.empty() ? L"" : ListV.back();
}

void Verlauf::ZweiteKopieEntfernen(const std::wstring& adresse)
{
    // Case and one closing "\" are ignored, so "C:\Bilder\" matches "c:\bilder". The size test
    // keeps a sole address.
    if (ListV.size() >= 2 && GleichOhneGross(OhneSchlussstrich(ListV.back()), OhneSchlussstrich(adresse)))
        ListV.pop_back();
}

std::wstring Sprunganzeige(const std::wstring& adresse)
{
    const std::size_t schnitt = adresse.rfind(L'\\');
    std::wstring anzeige = schnitt == std::wstring::npos ? adresse : adresse.substr(schnitt + 1);
    if (anzeige.empty())
        anzeige = adresse;
    if (anzeige.size() > 50)
        anzeige = anzeige.substr(0, 30) + L"..." + anzeige.substr(anzeige.size() - 20);
    return anzeige;
}

std::vector<Sprungeintrag> Sprungliste(const std::vector<std::wstring>& quelle, int anzahl,
                                       const std::function<bool(const std::wstring&)>& vorhanden)
{
    std::vector<std::wstring> gesammelt;
    for (auto it = quelle.rbegin(); it != quelle.rend() && gesammelt.size() <= static_cast<std::size_t>(anzahl); ++it)
        if (vorhanden(*it))
            gesammelt.push_back(*it);
    // The result has exactly anzahl entries, which must not be negative; places without an address
    // keep an empty Text.
    std::vector<Sprungeintrag> eintraege(static_cast<std::size_t>(anzahl));
    for (std::size_t k = 0; k < eintraege.size() && k < gesammelt.size(); ++k)
        eintraege[k] = {std::to_wstring(k + 1) + L". " + Sprunganzeige(gesammelt[k]), gesammelt[k]};
    return eintraege;
}

}  // namespace qx
