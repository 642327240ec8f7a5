#include "common/kit/befehle.h"

#include <unordered_map>

namespace kit {
namespace {

struct Tabelle {
    std::unordered_map<int, std::function<void()>> aktionen;
    int naechste = 0x1000;  // below are the ids of controls and dialogs
};

Tabelle& Befehle()
{
    static Tabelle tabelle;
    return tabelle;
}

Tastenkuerzel kuerzel = nullptr;

}  // namespace

int BefehlRegistrieren(std::function<void()> aktion)
{
    auto& tabelle = Befehle();
    if (tabelle.naechste >= 0xEFFF)  // ids are 16 bits; system commands start at 0xF000
        tabelle.naechste = 0x1000;
    while (tabelle.aktionen.count(tabelle.naechste))
        ++tabelle.naechste;
    const int id = tabelle.naechste++;
    tabelle.aktionen.emplace(id, std::move(aktion));
    return id;
}

void BefehlFreigeben(int id) { Befehle().aktionen.erase(id); }

bool BefehlAusfuehren(int id)
{
    auto& aktionen = Befehle().aktionen;
    auto it = aktionen.find(id);
    if (it == aktionen.end())
        return false;
    auto aktion = it->second;  // the action may release its own id
    if (aktion)
        aktion();
    return true;
}

void TastenkuerzelSetzen(Tastenkuerzel behandlung) { kuerzel = behandlung; }

bool TastenkuerzelAusfuehren(const MSG& msg) { return kuerzel && kuerzel(msg); }

}  // namespace kit
