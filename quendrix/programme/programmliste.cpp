/*
 * Turns the stored paths of the program slots into menu entries and their captions.
 * Programmplaetze walks the paths in slot order, fills gaps with the default names and marks base
 * names that it has already met, so an entry's text depends on the slots before it.
 */
#include "quendrix/programme/programmliste.h"

#include "common/util/pfade.h"

#include <iterator>

namespace qx {

namespace {

// The name of the folder that holds the file: "Office12" for C:\Office12\WINWORD.EXE,
// "C:" for C:\x.exe; empty for a bare name.
std::wstring HaltenderOrdner(const std::wstring& pfad)
{
    std::wstring ordner = OrdnerTeil(pfad);
    // The trailing separator has to go, or no name would be left behind it for DateinameTeil.
    if (!ordner.empty())
        ordner.pop_back();
    return DateinameTeil(ordner);
}

}  // namespace

std::wstring ProgrammVorgabe(int platz)
{
    static const wchar_t* const vorgaben[] = {L"Winword", L"Wordpad", L"Winword", L"Excel", L"Pbrush", L"Kodakimg"};
    if (platz < 1 || platz > static_cast<int>(std::size(vorgaben)))
        return {};
    return vorgaben[platz - 1];
}

std::vector<Programmplatz> Programmplaetze(const std::vector<std::wstring>& pfade)
{
    std::vector<Programmplatz> plaetze;
    std::wstring gesehen;  // the base names shown so far, each followed by "."
    for (const auto& pfad : pfade) {
        // The slot number comes from the entries made so far, so an empty slot must be pushed too;
        // skipping one would shift the numbers of those after it.
        const int platz = static_cast<int>(plaetze.size()) + 1;
        Programmplatz eintrag;
        if (!pfad.empty()) {
            eintrag.Text = DateinameTeil(pfad) + L"  [" + HaltenderOrdner(pfad) + L"]";
            eintrag.Tag = pfad;
        } else {
            eintrag.Text = eintrag.Tag = ProgrammVorgabe(platz);
        }
        // An empty base name would be found in any text, so blank slots stay out of the test.
        if (!eintrag.Text.empty()) {
            const std::wstring basis = NameOhneEndung(eintrag.Tag);
            // With slots 1 to 3 empty, slot 3 becomes "Winword [**]", since slot 1 already brought
            // "Winword".
            if (gesehen.find(basis) != std::wstring::npos)
                eintrag.Text += L" [**]";
            gesehen += basis + L".";
        }
        plaetze.push_back(std::move(eintrag));
    }
    return plaetze;
}

std::wstring ProgrammBeschriftung(int platz, const std::wstring& text)
{
    return L"&" + std::to_wstring(platz) + L". " + text;
}

std::wstring MerkplatzBeschriftung(int platz, const std::wstring& text)
{
    return L"> " + ProgrammBeschriftung(platz, text.empty() ? L"LEER" : text) + L"...";
}

}  // namespace qx
