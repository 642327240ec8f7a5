/*
 * Turns counts, file times and stored history records into the captions, comparison results and
 * path sets the copier shows. None of the functions keeps state between calls. A comparison runs
 * in three steps: one listing per folder fills a map of times, a name is looked up in both maps,
 * and the result becomes a picture key. Names are lower-cased both when stored and when looked up,
 * so the two steps must keep using the same conversion.
 */
#include "shared_windows/kopierer/markierung.h"

#include "common/runtime/format.h"
#include "common/util/ordnerlauf.h"
#include "common/util/texte.h"

#include <cmath>
#include <unordered_set>

namespace qx {

std::wstring MarkiertText(long long markiert, long long gelistet, long long alle, unsigned long long bytes)
{
    std::wstring hinweis;
    if (markiert == 0)
        hinweis = L" Datei(en) auswählen";
    if (gelistet == 0)
        hinweis = L" Filter ändern";
    if (alle == 0)
        hinweis = L" Ordner ändern";
    // Megabytes are decimal here (divided by 1000 twice) and rounded to two places before
    // formatting: 1234567 bytes give 123.4567, then 123, then 1.23.
    const double mb = std::round(static_cast<double>(bytes) / 1000.0 / 1000.0 * 100.0) / 100.0;
    return L"Markiert: " + std::to_wstring(markiert) + L" von " + std::to_wstring(alle) + L" Datei(en) =" + hinweis +
           L" " + FormatZahl(mb, L"###,###0.0") + L" MB";
}

Dateizeiten DateizeitenLesen(const std::wstring& ordner)
{
    Dateizeiten zeiten;
    OrdnerAuflisten(ordner, L"*", false, [&](const WIN32_FIND_DATAW& eintrag) {
        if (!IstOrdner(eintrag))
            zeiten.emplace(Klein(eintrag.cFileName), eintrag.ftLastWriteTime);
        return true;
    });
    return zeiten;
}

Zeitvergleich DateizeitVergleichen(const Dateizeiten& eigene, const Dateizeiten& andere, const std::wstring& name)
{
    const std::wstring schluessel = Klein(name);
    const auto hier = eigene.find(schluessel);
    const auto dort = andere.find(schluessel);
    // A name missing from either map ends here as Aelter; without this test the next line would
    // dereference an end iterator.
    if (hier == eigene.end() || dort == andere.end())
        return Zeitvergleich::Aelter;
    // The comparison has no tolerance, so a single 100-nanosecond tick decides: 10:00 here against
    // 10:05 there gives -1 and so Aelter.
    const LONG vergleich = CompareFileTime(&hier->second, &dort->second);
    return vergleich < 0 ? Zeitvergleich::Aelter : vergleich == 0 ? Zeitvergleich::Gleich : Zeitvergleich::Neuer;
}

const wchar_t* Vergleichsbild(Zeitvergleich vergleich)
{
    switch (vergleich) {
    case Zeitvergleich::Aelter: return L"ALT";
    case Zeitvergleich::Gleich: return L"GLEICH";
    case Zeitvergleich::Neuer: break;
    }
    return L"NEU";
}

std::vector<std::wstring> Verlaufssaetze(const std::vector<std::pair<std::wstring, std::wstring>>& werte)
{
    std::vector<std::wstring> saetze;
    std::unordered_set<std::wstring> gesehen;
    // The insert stands last in the condition, so skipped values never enter the set. "A|x"
    // followed by "a|X" keeps only the first, in its original spelling.
    for (const auto& [schluessel, wert] : werte)
        if (!wert.empty() && Klein(schluessel) != L"recent00" && gesehen.insert(Klein(wert)).second)
            saetze.push_back(wert);
    return saetze;
}

std::wstring Verlaufsmenuetext(int i, const std::wstring& satz)
{
    std::vector<std::wstring> f = Teilen(satz, satz.find(L'|') == std::wstring::npos ? L"@" : L"|");
    // Fields 0, 1 and 4 are read below; padding to five keeps those indexes valid for a record
    // with fewer parts, which then shows blanks.
    f.resize(std::max<size_t>(f.size(), 5));
    const auto name = [](const std::wstring& ordner) { return TextTeil(ordner, L"\\", -1).value_or(L""); };
    return std::to_wstring(i) + L". Markierungen: " + f[0] + L"   " + name(f[1]) + L" <> " + name(f[4]) + L"\t" +
           TextMitteKuerzen(f[1], 20) + L" - " + TextMitteKuerzen(f[4], 20);
}

Pfadmenge PfadlistenMenge(const std::wstring& liste)
{
    Pfadmenge menge;
    for (const std::wstring& pfad : Pfadliste(liste))
        menge.Hinzufuegen(pfad);
    return menge;
}

}  // namespace qx
