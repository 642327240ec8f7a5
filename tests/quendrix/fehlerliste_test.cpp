#include "quendrix/form1/fehlerliste.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Fehlerliste, LightFollowsTheLeadingErrorNumber)
{
    struct Fall {
        const wchar_t* meldung;
        const wchar_t* licht;
    };
    const Fall faelle[] = {
        {L"7 = Nicht genügend Speicher Liste", L"LEDROT"},
        {L"70 = Zugriff verweigert", L"LEDGELB"},
        {L"17 = Aktion nicht möglich", L"LEDGELB"},
        {L"Datei fehlt", L"LEDGELB"},
        {L"", L"LEDGELB"},
    };
    for (const Fall& fall : faelle) {
        std::wstring liste;
        EXPECT_EQ(fehlerliste::Anfuegen(liste, fall.meldung), fall.licht) << testing::PrintToString(std::wstring(fall.meldung));
        EXPECT_EQ(liste, std::wstring(fall.meldung) + L" _");
    }
}

TEST(Fehlerliste, AListLongerThan10000CharactersIsEmptiedFirst)
{
    std::wstring liste(10001, L'x');
    fehlerliste::Anfuegen(liste, L"53 = Datei nicht gefunden");
    EXPECT_EQ(liste, L"53 = Datei nicht gefunden _");

    std::wstring genau(10000, L'x');
    fehlerliste::Anfuegen(genau, L"neu");
    EXPECT_EQ(genau.size(), 10000u + 5u);
    EXPECT_EQ(genau.substr(10000), L"neu _");
}

TEST(Fehlerliste, ShownOneEntryPerLineUnderItsHeading)
{
    EXPECT_EQ(fehlerliste::Anzeigetext(L""), L"Fehlermeldungen:\r\n\r\n");
    std::wstring liste;
    fehlerliste::Anfuegen(liste, L"53 = Datei nicht gefunden c:\\a.txt");
    fehlerliste::Anfuegen(liste, L"76 = Pfad nicht gefunden");
    EXPECT_EQ(fehlerliste::Anzeigetext(liste),
              L"Fehlermeldungen:\r\n\r\n53 = Datei nicht gefunden c:\\a.txt\r\n76 = Pfad nicht gefunden\r\n");
}

}  // namespace
