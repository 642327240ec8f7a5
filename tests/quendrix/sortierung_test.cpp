#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/neueste.h"
#include "quendrix/detailliste/sortierung.h"
#include "quendrix/detailliste/spalten.h"
#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A row with its details read: size in bytes and the change time (UTC) as y, m, d, h, n.
struct Datei {
    const wchar_t* name;
    unsigned long long bytes;
    SYSTEMTIME geaendert;
    bool vorhanden = true;
};

SYSTEMTIME Zeit(WORD j, WORD m, WORD t, WORD h, WORD n, WORD s = 0) { return {j, m, 0, t, h, n, s, 0}; }

class Sortierung : public testing::Test {
protected:
    void Fuellen(const std::vector<Datei>& dateien)
    {
        const auto ordner = std::make_shared<const std::wstring>(L"C:\\Bilder\\");
        long long nummer = 0;
        for (const Datei& datei : dateien) {
            auto zeile = qx::Dateizeile(ordner, datei.name, ++nummer, L"");
            qx::Dateidetails details;
            details.Vorhanden = datei.vorhanden;
            details.Bytes = datei.bytes;
            SystemTimeToFileTime(&datei.geaendert, &details.Geaendert);
            qx::DetailsEintragen(*zeile, details, nummer, L"");
            zeilen.Hinzufuegen(std::move(zeile));
        }
    }

    std::vector<std::wstring> Namen() const
    {
        std::vector<std::wstring> namen;
        for (std::size_t i = 0; i < zeilen.Anzahl(); ++i)
            namen.push_back(zeilen[i].Text);
        return namen;
    }

    kit::ListenModell zeilen;
};

TEST_F(Sortierung, NachSpalteInBeideRichtungen)
{
    Fuellen({
        {L"b.txt", 10 * 1024, Zeit(2020, 5, 1, 12, 0)},
        {L"A.jpg", 2 * 1024, Zeit(2021, 1, 9, 8, 30)},
        {L"c.doc", 9 * 1024 * 1024, Zeit(2019, 12, 31, 23, 59)},
        {L"weg.txt", 0, Zeit(2000, 1, 1, 0, 0), false},
    });
    const struct {
        int spalte;
        int reihenfolge;
        std::vector<std::wstring> namen;
    } faelle[] = {
        {qx::kSpalteName, kit::lvwAscending, {L"A.jpg", L"b.txt", L"c.doc", L"weg.txt"}},
        {qx::kSpalteName, kit::lvwDescending, {L"weg.txt", L"c.doc", L"b.txt", L"A.jpg"}},
        // By bytes: 2 KB before 10 KB before 9 MB, although "10 KB" sorts before "2 KB" as text;
        // a file whose size is unknown first.
        {qx::kSpalteGroesse, kit::lvwAscending, {L"weg.txt", L"A.jpg", L"b.txt", L"c.doc"}},
        {qx::kSpalteGroesse, kit::lvwDescending, {L"c.doc", L"b.txt", L"A.jpg", L"weg.txt"}},
        // By "yyyy-mm-dd hh:nn": years and months in order; the "?" of the vanished file sorts
        // before digits as text.
        {qx::kSpalteGeaendert, kit::lvwAscending, {L"weg.txt", L"c.doc", L"b.txt", L"A.jpg"}},
        {qx::kSpalteGeaendert, kit::lvwDescending, {L"A.jpg", L"b.txt", L"c.doc", L"weg.txt"}},
        {qx::kSpalteNummer, kit::lvwAscending, {L"b.txt", L"A.jpg", L"c.doc", L"weg.txt"}},
        {qx::kSpalteOrdner, kit::lvwAscending, {L"A.jpg", L"b.txt", L"c.doc", L"weg.txt"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << fall.spalte << ", order " << fall.reihenfolge);
        qx::SpalteSortieren(zeilen, fall.spalte, fall.reihenfolge);
        EXPECT_EQ(Namen(), fall.namen);
        EXPECT_TRUE(zeilen.Sorted());
    }
}

TEST_F(Sortierung, NachDerGroesseZeigtDieSpalteWeiterKilobyte)
{
    Fuellen({{L"a", 10 * 1024, Zeit(2020, 1, 1, 0, 0)}, {L"b", 2 * 1024, Zeit(2020, 1, 1, 0, 0)}});
    qx::SpalteSortieren(zeilen, qx::kSpalteGroesse, kit::lvwAscending);
    EXPECT_EQ(zeilen[0].Spalte(qx::kSpalteGroesse), L"2 KB");
    EXPECT_EQ(zeilen[1].Spalte(qx::kSpalteGroesse), L"10 KB");
    // Sorting by name afterwards compares names as text again.
    qx::SpalteSortieren(zeilen, qx::kSpalteName, kit::lvwAscending);
    EXPECT_EQ(Namen(), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST(Sortierpfeil, ZeigtDieRichtung)
{
    EXPECT_STREQ(qx::Sortierpfeil(kit::lvwAscending), L"ICONPFEILUNTEN");
    EXPECT_STREQ(qx::Sortierpfeil(kit::lvwDescending), L"ICONPFEILOBEN");
    EXPECT_EQ(qx::Umgekehrt(kit::lvwAscending), kit::lvwDescending);
    EXPECT_EQ(qx::Umgekehrt(kit::lvwDescending), kit::lvwAscending);
}

TEST(NeuesteDatei, GroessteAenderungszeitUndBeiGleichstandDieErste)
{
    Testordner ordner;
    auto datei = [&](const wchar_t* name, SYSTEMTIME zeit) {
        const std::wstring pfad = ordner.Datei(name);
        FILETIME ft{};
        SystemTimeToFileTime(&zeit, &ft);
        HANDLE h = CreateFileW(pfad.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetFileTime(h, nullptr, nullptr, &ft);
        CloseHandle(h);
        return pfad;
    };
    const std::wstring alt = datei(L"alt.txt", Zeit(2019, 3, 1, 10, 0));
    const std::wstring neu1 = datei(L"neu1.txt", Zeit(2022, 6, 5, 14, 30, 7));
    const std::wstring neu2 = datei(L"neu2.txt", Zeit(2022, 6, 5, 14, 30, 7));
    const std::wstring mittel = datei(L"mittel.txt", Zeit(2022, 6, 5, 14, 30, 6));
    const struct {
        std::vector<std::wstring> pfade;
        std::wstring neueste;
    } faelle[] = {
        {{alt, neu1, neu2, mittel}, neu1},
        {{alt, neu2, neu1, mittel}, neu2},
        {{alt, mittel}, mittel},
        {{ordner / L"fehlt.txt", alt}, alt},
        {{ordner / L"fehlt.txt"}, L""},
        {{}, L""},
    };
    for (const auto& fall : faelle) {
        const qx::NeuesteSuche suche = qx::NeuesteDatei(fall.pfade, [] { return false; });
        EXPECT_EQ(suche.Pfad, fall.neueste);
        EXPECT_FALSE(suche.Angehalten);
    }
    EXPECT_TRUE(qx::NeuesteDatei({alt}, [] { return true; }).Angehalten);
}

}  // namespace
