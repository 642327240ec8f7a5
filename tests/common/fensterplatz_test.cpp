/*
 * Checks how the stored window settings become a start place, for a screen of 20000 by 15000 and a
 * default size of 12000 by 12000. Each row fills a store of its own with texts, asks for the place
 * once and compares the result.
 */
#include "common/util/fensterplatz.h"

#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

namespace {

// A nullptr member is not stored at all. Members left out of an initializer are nullptr, so {}
// stands for an empty store and {L"1"} for the switch alone.
struct Gespeichert {
    const wchar_t* einschalten;
    const wchar_t* links;
    const wchar_t* oben;
    const wchar_t* breite;
    const wchar_t* hoehe;
};

void Speichern(const Gespeichert& g)
{
    // The keys ending in Rechts and Unten hold the width and the height, not the right and lower
    // edges.
    const std::pair<const wchar_t*, const wchar_t*> werte[] = {{L"FensterPositionEinschalten", g.einschalten},
                                                              {L"FensterPosLinks", g.links},
                                                              {L"FensterPosOben", g.oben},
                                                              {L"FensterPosRechts", g.breite},
                                                              {L"FensterPosUnten", g.hoehe}};
    for (const auto& [schluessel, wert] : werte)
        if (wert)
            SaveSetting(L"Optionen", schluessel, wert);
}

TEST(Fensterplatz, FromTheStoredSettings)
{
    struct Fall {
        const char* name;
        Gespeichert gespeichert;
        qx::Fensterplatz erwartet;
    };
    // A window that reaches beyond the screen is moved and keeps its size: 3000 + 25000 is more
    // than 20000, so left becomes -5000. In the same way 4000 + 14000 exceeds 15000, so top
    // becomes 1000.
    const Fall faelle[] = {
        {"empty store", {}, {false, 0, 0, 12000, 12000}},
        {"switched off keeps the default place", {L"0", L"500", L"600", L"7000", L"8000"}, {false, 0, 0, 12000, 12000}},
        {"stored place", {L"1", L"500", L"600", L"9000", L"10000"}, {false, 500, 600, 9000, 10000}},
        {"-1 maximises whatever the rest holds", {L"1", L"-1", L"600", L"90000", L"90000"}, {true, -1, 0, 12000, 12000}},
        {"wider than the screen moves left", {L"1", L"3000", L"0", L"25000", L"9000"}, {false, 20000 - 25000, 0, 25000, 9000}},
        {"lower than the screen moves up", {L"1", L"0", L"4000", L"9000", L"14000"}, {false, 0, 15000 - 14000, 9000, 14000}},
        {"switched on with nothing stored", {L"1"}, {false, 0, 0, 12000, 12000}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Made anew for each row, so a setting left out in one row is not found from the row
        // before.
        EigeneEinstellungen einstellungen;
        Speichern(fall.gespeichert);
        const qx::Fensterplatz platz = qx::FensterplatzAusEinstellungen(20000, 15000, 12000, 12000);
        EXPECT_EQ(platz.maximiert, fall.erwartet.maximiert);
        // For a maximised window the other numbers do not matter, so those in its row are not
        // compared.
        if (!platz.maximiert) {
            EXPECT_EQ(platz.left, fall.erwartet.left);
            EXPECT_EQ(platz.top, fall.erwartet.top);
            EXPECT_EQ(platz.width, fall.erwartet.width);
            EXPECT_EQ(platz.height, fall.erwartet.height);
        }
    }
}

}  // namespace
