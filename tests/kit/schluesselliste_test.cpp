/*
 * Tests an owning list whose entries can be reached by position, by key or by address. Positions
 * count from 1, and 0 is the answer for an entry that is not in the list. Lookup failures come in
 * two kinds: Suchen, Stelle and Entfernen report them through their return value, while the call
 * operator throws.
 */
#include "common/kit/controls/schluesselliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Eintrag {
    std::wstring key;
    const std::wstring& Key() const { return key; }
};

// Joins the keys in iteration order. The comma depends on text being non-empty, so an empty key at
// the front would leave no trace in the result.
std::wstring Reihenfolge(const kit::Schluesselliste<Eintrag>& liste)
{
    std::wstring text;
    for (const auto& eintrag : liste)
        text += (text.empty() ? L"" : L",") + eintrag->key;
    return text;
}

TEST(Schluesselliste, EinfuegenVorDerStelleSonstAmEnde)
{
    struct Fall {
        int stelle;
        const wchar_t* erwartet;
    };
    // With three entries, 1 to 3 insert before the entry at that position; 0, -1 and 4 name no
    // entry and append.
    const Fall faelle[] = {
        {0, L"a,b,c,neu"}, {1, L"neu,a,b,c"}, {3, L"a,b,neu,c"}, {4, L"a,b,c,neu"}, {-1, L"a,b,c,neu"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stelle);
        kit::Schluesselliste<Eintrag> liste("entry");
        for (const wchar_t* key : {L"a", L"b", L"c"})
            liste.Einfuegen(0, std::make_unique<Eintrag>(Eintrag{key}));
        Eintrag& neu = liste.Einfuegen(f.stelle, std::make_unique<Eintrag>(Eintrag{L"neu"}));
        EXPECT_EQ(Reihenfolge(liste), f.erwartet);
        // Goes from address to position and back, which must end at the same object.
        EXPECT_EQ(&liste(liste.Stelle(&neu)), &neu);
    }
}

TEST(Schluesselliste, SchluesselOhneGrossKleinUndLeerNennenNichts)
{
    kit::Schluesselliste<Eintrag> liste("entry");
    // An entry without a key is accepted, but it can be reached by position or address alone.
    Eintrag& ohne = liste.Einfuegen(0, std::make_unique<Eintrag>(Eintrag{L""}));
    Eintrag& datum = liste.Einfuegen(0, std::make_unique<Eintrag>(Eintrag{L"Datum"}));
    Eintrag& umlaut = liste.Einfuegen(0, std::make_unique<Eintrag>(Eintrag{L"Größe"}));

    EXPECT_EQ(liste.Suchen(L"DATUM"), &datum);
    EXPECT_EQ(liste.Suchen(L"größe"), &umlaut);
    // The whole key has to match, not just its beginning.
    EXPECT_EQ(liste.Suchen(L"Dat"), nullptr);
    EXPECT_EQ(liste.Suchen(L""), nullptr) << "an empty key names no entry, not the one without a key";
    EXPECT_EQ(liste.Stelle(&ohne), 1);
    EXPECT_THROW(liste(L"Fehlt"), std::out_of_range);
    // 0 and 4 are the nearest positions outside the valid 1 to 3.
    EXPECT_THROW(liste(0), std::out_of_range);
    EXPECT_THROW(liste(4), std::out_of_range);
}

TEST(Schluesselliste, EntfernenNurAnEinerStelleDieEsGibt)
{
    kit::Schluesselliste<Eintrag> liste("entry");
    for (const wchar_t* key : {L"a", L"b", L"c"})
        liste.Einfuegen(0, std::make_unique<Eintrag>(Eintrag{key}));
    // Has the same key as an entry in the list, so Stelle must compare addresses and not keys to
    // return 0.
    const Eintrag fremd{L"b"};

    EXPECT_FALSE(liste.Entfernen(0));
    EXPECT_FALSE(liste.Entfernen(4));
    EXPECT_EQ(liste.Stelle(&fremd), 0) << "an entry of another list has no place here";
    EXPECT_TRUE(liste.Entfernen(2));
    // The later entries close the gap: "c" moves from 3 to 2.
    EXPECT_EQ(Reihenfolge(liste), L"a,c");
    EXPECT_EQ(liste.Suchen(L"b"), nullptr);
    liste.Leeren();
    EXPECT_EQ(liste.Count(), 0);
}

}  // namespace
