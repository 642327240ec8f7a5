#include "common/util/listenschlange.h"

#include "common/kit/controls/sortierschluessel.h"

#include <algorithm>

namespace qx {

namespace {

std::string Schluessel(const std::wstring& text)
{
    kit::Sortierschluessel schluessel;
    schluessel.Anhaengen(text);
    schluessel.Abschliessen();
    return std::string(schluessel[0]);
}

bool Vor(const std::string& a, const std::string& b) { return kit::Sortierschluessel::Kleiner(a, b); }

}  // namespace

Listenschlange::Listenschlange(kit::ListBox& liste) : liste_(liste)
{
    if (liste_.Sorted)
        for (int i = 0; i < liste_.ListCount(); ++i)
            schluessel_.push_back(Schluessel(liste_.List(i)));
}

void Listenschlange::Hinzufuegen(const std::vector<std::wstring>& ordner)
{
    for (const std::wstring& o : ordner) {
        if (!liste_.Sorted) {
            liste_.AddItem(o);
            continue;
        }
        // After the entries that sort before or alike, as the sorted list puts it.
        std::string schluessel = Schluessel(o);
        const auto stelle = std::upper_bound(schluessel_.begin(), schluessel_.end(), schluessel, Vor);
        liste_.AddItem(o, static_cast<int>(stelle - schluessel_.begin()));
        schluessel_.insert(stelle, std::move(schluessel));
    }
}

bool Listenschlange::Nehmen(std::wstring& ordner)
{
    if (liste_.ListCount() == 0)
        return false;
    ordner = liste_.List(0);
    liste_.RemoveItem(0);
    if (!schluessel_.empty())
        schluessel_.erase(schluessel_.begin());
    return true;
}

}  // namespace qx
