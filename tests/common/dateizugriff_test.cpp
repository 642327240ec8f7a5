/*
 * Checks copying, moving and deleting on real files, where a result of 0 means success and any
 * other value is an error. One test takes calls that must fail and compares both files with their
 * state before; the other runs a copy, a move and a deletion that must succeed, each building on
 * the last.
 */
#include "common/util/dateizugriff.h"

#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A failed copy or move leaves every file that was there as it was: the target a user
// already has is never removed, whatever made the call fail.
TEST(Dateizugriff, FehlschlagLaesstVorhandeneDateienStehen)
{
    struct Fall {
        const char* name;
        bool quelle;  // the source exists
        bool ziel;    // a file of the target's name exists
        bool verschieben;
    };
    const Fall faelle[] = {
        {"Kopie auf vorhandenes Ziel", true, true, false},
        {"Kopie ohne Quelle auf vorhandenes Ziel", false, true, false},
        {"Kopie ohne Quelle", false, false, false},
        {"Verschieben auf vorhandenes Ziel", true, true, true},
        {"Verschieben ohne Quelle auf vorhandenes Ziel", false, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new folder for each case, so no file from an earlier case can decide the outcome.
        const Testordner ordner;
        const std::wstring quelle = ordner / L"quelle.txt";
        const std::wstring ziel = ordner / L"ziel.txt";
        if (f.quelle)
            ordner.Datei(L"quelle.txt", "neu");
        if (f.ziel)
            ordner.Datei(L"ziel.txt", "vorher");
        qx::Dateizugriff& dateien = qx::Dateien();
        const DWORD fehler = f.verschieben ? dateien.Verschieben(quelle, ziel) : dateien.Kopieren(quelle, ziel);
        EXPECT_NE(fehler, 0u);
        // The state after the failure must equal the state before: a failed move may not take the
        // source away, and a failed copy may not leave a new target behind.
        EXPECT_EQ(Vorhanden(quelle), f.quelle);
        if (f.quelle) {
            EXPECT_EQ(Testordner::Inhalt(quelle), "neu");
        }
        EXPECT_EQ(Vorhanden(ziel), f.ziel);
        if (f.ziel) {
            EXPECT_EQ(Testordner::Inhalt(ziel), "vorher");
        }
    }
}

TEST(Dateizugriff, KopiertVerschiebtUndLoeschtAuchSchreibgeschuetzt)
{
    const Testordner ordner;
    const std::wstring quelle = ordner.Datei(L"ä & #.txt", "Inhalt");
    // DeleteFileW refuses a read-only file, so Loeschen has to get past the attribute. It is set
    // before the copy, so copying must cope with a read-only source as well.
    SetFileAttributesW(quelle.c_str(), FILE_ATTRIBUTE_READONLY);
    qx::Dateizugriff& dateien = qx::Dateien();
    ASSERT_EQ(dateien.Kopieren(quelle, ordner / L"kopie.txt"), 0u);
    EXPECT_EQ(Testordner::Inhalt(ordner / L"kopie.txt"), "Inhalt");
    ASSERT_EQ(dateien.Verschieben(ordner / L"kopie.txt", ordner / L"weiter.txt"), 0u);
    EXPECT_FALSE(Vorhanden(ordner / L"kopie.txt"));
    EXPECT_EQ(Testordner::Inhalt(ordner / L"weiter.txt"), "Inhalt");
    EXPECT_EQ(dateien.Loeschen(quelle), 0u);
    EXPECT_FALSE(Vorhanden(quelle));
}

}  // namespace
