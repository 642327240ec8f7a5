/*
 * Keeps a walk's waiting folders in a multimap whose first entry is the next to visit. Einreihen
 * computes a sort key for a sorted list and an empty key otherwise, so in an unsorted list
 * insertion order alone decides.
 */
#include "common/util/listenschlange.h"

#include "common/kit/controls/sortierschluessel.h"

namespace qx {

namespace {

std::string Schluessel(const std::wstring& text)
{
    kit::Sortierschluessel schluessel;
    schluessel.Anhaengen(text);
    schluessel.Abschliessen();
    return std::string(schluessel[0]);
}

}  // namespace

bool Listenschlange::Vor::operator()(std::string_view a, std::string_view b) const
{
    return kit::Sortierschluessel::Kleiner(a, b);
}

// sortiert_ has to be set before the body runs, because Einreihen reads it for each entry taken
// over.
Listenschlange::Listenschlange(kit::ListBox& liste) : sortiert_(liste.Sorted)
{
    for (int i = 0; i < liste.ListCount(); ++i)
        Einreihen(liste.List(i));
    liste.Clear();
}

void Listenschlange::Einreihen(const std::wstring& ordner)
{
    // A multimap puts a key after the equal ones it holds.
    wartend_.emplace(sortiert_ ? Schluessel(ordner) : std::string(), ordner);
}

void Listenschlange::Hinzufuegen(const std::vector<std::wstring>& ordner)
{
    for (const std::wstring& o : ordner)
        Einreihen(o);
}

bool Listenschlange::Nehmen(std::wstring& ordner)
{
    if (wartend_.empty())
        return false;
    auto erster = wartend_.begin();
    ordner = std::move(erster->second);
    wartend_.erase(erster);
    return true;
}

}  // namespace qx
