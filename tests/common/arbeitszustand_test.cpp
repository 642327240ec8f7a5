/*
 * Checks the order in which named commands run while other work is going on. Befehl runs a command
 * at once when nothing is running and otherwise keeps it; Beginnen returns an object that marks
 * work as running for as long as it lives. Kept commands run when the outermost such object goes,
 * and each test records their order in lauf.
 */
#include "common/util/arbeitszustand.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

using qx::Arbeitszustand;

TEST(Arbeitszustand, EinBefehlLaeuftSofortWennNichtsLaeuftUndIstDannSelbstDieArbeit)
{
    Arbeitszustand zustand;
    std::vector<std::wstring> lauf;
    zustand.Befehl(L"laden", [&] {
        EXPECT_TRUE(zustand.Beschaeftigt());
        lauf.push_back(L"laden");
        // A command that comes while this one runs (a click let through by a loop) waits.
        zustand.Befehl(L"neu einlesen", [&] { lauf.push_back(L"neu einlesen"); });
        // Written after the inner Befehl has returned, so its place before "neu einlesen" proves
        // that the inner command was kept and not run on the spot.
        lauf.push_back(L"laden fertig");
    });
    EXPECT_EQ(lauf, (std::vector<std::wstring>{L"laden", L"laden fertig", L"neu einlesen"}));
    EXPECT_FALSE(zustand.Beschaeftigt());
}

TEST(Arbeitszustand, WartendeBefehleLaufenErstAmEndeDerAeusserstenArbeit)
{
    Arbeitszustand zustand;
    std::vector<std::wstring> lauf;
    {
        // The job ends with the variable, so the result has to be held by name; the closing brace
        // of the block is what lets the kept command run.
        const auto laden = zustand.Beginnen();
        {
            const auto filtern = zustand.Beginnen();  // the load's own filter
            zustand.Befehl(L"ordner", [&] { lauf.push_back(L"ordner"); });
        }
        EXPECT_TRUE(lauf.empty());
        EXPECT_TRUE(zustand.Beschaeftigt());
    }
    EXPECT_EQ(lauf, (std::vector<std::wstring>{L"ordner"}));
}

TEST(Arbeitszustand, DerNeuereBefehlGleichenNamensErsetztDenWartendenUndGehtNachHinten)
{
    Arbeitszustand zustand;
    std::vector<std::wstring> lauf;
    {
        const auto arbeit = zustand.Beginnen();
        zustand.Befehl(L"ordner", [&] { lauf.push_back(L"ordner A"); });
        zustand.Befehl(L"filter", [&] { lauf.push_back(L"filter"); });
        // Replacing moves the name to the back: the queue goes from "ordner A", "filter" to
        // "filter", "ordner B", and the next line makes it "ordner B", "filter 2".
        zustand.Befehl(L"ordner", [&] { lauf.push_back(L"ordner B"); });
        zustand.Befehl(L"filter", [&] { lauf.push_back(L"filter 2"); });
    }
    EXPECT_EQ(lauf, (std::vector<std::wstring>{L"ordner B", L"filter 2"}));
}

TEST(Arbeitszustand, WasWaehrendEinesNachgeholtenBefehlsKommtLaeuftNachIhm)
{
    Arbeitszustand zustand;
    // Declared outside the block because the commands write to it while arbeit is being destroyed.
    std::vector<std::wstring> lauf;
    {
        const auto arbeit = zustand.Beginnen();
        zustand.Befehl(L"erster", [&] {
            lauf.push_back(L"erster");
            // "zweiter" is still waiting at this point, so this command queues up behind it.
            zustand.Befehl(L"dritter", [&] { lauf.push_back(L"dritter"); });
            EXPECT_TRUE(zustand.Beschaeftigt());
        });
        zustand.Befehl(L"zweiter", [&] { lauf.push_back(L"zweiter"); });
    }
    EXPECT_EQ(lauf, (std::vector<std::wstring>{L"erster", L"zweiter", L"dritter"}));
    EXPECT_FALSE(zustand.Beschaeftigt());
}

// A job begun a few frames down that are left without ending it, as the platform leaves a
// timer's tick that failed inside a loop's message pump.
[[gnu::noinline]] void VerlasseneArbeit(Arbeitszustand& zustand, int tiefe)
{
    // Gives each level a frame of at least 256 bytes, so the job ends up well below the caller's
    // part of the stack.
    volatile char rahmen[256] = {};
    if (tiefe > 0) {
        VerlasseneArbeit(zustand, tiefe - 1);
    } else {
        // Placement new into raw bytes means that no destructor runs: the frame goes away while
        // zustand still counts the job.
        alignas(Arbeitszustand::Arbeit) unsigned char platz[sizeof(Arbeitszustand::Arbeit)];
        new (platz) Arbeitszustand::Arbeit(zustand);
    }
    // Touching the buffer after the call keeps the frame alive during it; a tail call could
    // otherwise reuse the frame.
    rahmen[0] = rahmen[1];
}

TEST(Arbeitszustand, EineVerlasseneArbeitHaeltKeinenBefehlAuf)
{
    Arbeitszustand zustand;
    VerlasseneArbeit(zustand, 8);
    // The left job still counts as busy until the next Befehl, which drops it and runs its command
    // at once.
    EXPECT_TRUE(zustand.Beschaeftigt());
    bool gelaufen = false;
    zustand.Befehl(L"ordner", [&] { gelaufen = true; });
    EXPECT_TRUE(gelaufen);
    EXPECT_FALSE(zustand.Beschaeftigt());

    // Inside a running job the left one is dropped with the job that started it.
    std::vector<std::wstring> lauf;
    {
        const auto laden = zustand.Beginnen();
        VerlasseneArbeit(zustand, 8);
        // Here laden is still alive further up the stack, so the command has to wait for it
        // despite the left job above.
        zustand.Befehl(L"ordner", [&] { lauf.push_back(L"ordner"); });
        EXPECT_TRUE(lauf.empty());
    }
    EXPECT_EQ(lauf, (std::vector<std::wstring>{L"ordner"}));
    EXPECT_FALSE(zustand.Beschaeftigt());
}

}  // namespace
