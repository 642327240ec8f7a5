/*
 * Checks the dated heading of a generated list and the step that puts a finished file in the old
 * list's place, which must leave the old list alone when the new file is missing.
 */
#include "common/util/suchlistendatei.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

namespace {

TEST(Suchlistendatei, KopfMitTagUndUhrzeit)
{
    SYSTEMTIME zeit{};
    zeit.wYear = 2024;
    zeit.wMonth = 1;
    zeit.wDay = 1;
    // SYSTEMTIME carries the weekday as a field of its own, 1 for Monday, which matches the "Mo"
    // expected below.
    zeit.wDayOfWeek = 1;
    zeit.wHour = 9;
    zeit.wMinute = 5;
    EXPECT_EQ(qx::SuchlistenKopf(L"Zelqor", zeit), L"Suchmaschine: Zelqor  Liste automatisch erstellt am Mo 01.01.2024  09:05 Uhr");
}

TEST(Suchlistendatei, ErsetzenInEinemSchritt)
{
    Testordner ablage;
    const std::wstring liste = ablage.Datei(L"liste.txt", "alt");
    const std::wstring neu = ablage.Datei(L"liste.txt.tmp", "neu");
    ASSERT_TRUE(qx::SuchlisteErsetzen(neu, liste));
    EXPECT_EQ(Testordner::Inhalt(liste), "neu");
    EXPECT_EQ(Testordner::Inhalt(neu), "<fehlt>");
    // Without a written file the list stays as it is.
    EXPECT_FALSE(qx::SuchlisteErsetzen(neu, liste));
    EXPECT_EQ(Testordner::Inhalt(liste), "neu");
}

}  // namespace
