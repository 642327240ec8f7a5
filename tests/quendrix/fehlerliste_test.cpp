#include "quendrix/form1/fehlerliste.h"

#include "tests/quendrix/hauptfenster_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The GDI objects the process holds, for comparing two moments. Wine answers
// GetGuiResources with 0; there the count is the negative of how many more objects the
// process can make before the system refuses, which grows by one with each object held.
long GdiObjekte()
{
    if (const DWORD anzahl = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<long>(anzahl);
    std::vector<HBITMAP> proben;
    while (proben.size() < 1000000)
        if (HBITMAP probe = CreateBitmap(1, 1, 1, 1, nullptr))
            proben.push_back(probe);
        else
            break;
    for (HBITMAP probe : proben)
        DeleteObject(probe);
    return -static_cast<long>(proben.size());
}

using FehlerlisteFenster = HauptfensterTest;

// Each entry sets the status light; the lights do not pile up as the entries do.
TEST_F(FehlerlisteFenster, DasLichtKostetKeinBildJeEintrag)
{
    Starten();
    form1->Fehlerliste(L"53 = Datei nicht gefunden erster");
    form1->Fehlerliste(L"7 = Nicht genügend Speicher erster");
    const long vorher = GdiObjekte();
    for (int i = 0; i < 1000; ++i) {
        const wchar_t* meldung = i % 2 ? L"7 = Nicht genügend Speicher " : L"53 = Datei nicht gefunden ";
        form1->Fehlerliste(meldung + std::to_wstring(i));
    }
    const long nachher = GdiObjekte();
    EXPECT_LE(nachher - vorher, 5) << "GDI objects before " << vorher << ", after " << nachher;
    EXPECT_TRUE(form1->StatusBar1().Panels(4).Picture());
}

}  // namespace

