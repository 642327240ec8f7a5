/*
 * Tests how list rows are ordered by column, which arrow name belongs to a direction, and how the
 * newest of several files is found. The sorting tests fill one ListenModell with rows whose
 * details the test itself enters, call SpalteSortieren and read the names back from top to bottom.
 * One of them works out its expected order from the column texts or the byte counts and must do so
 * before the model is sorted. The search for the newest file uses real files, whose write times
 * are set beforehand.
 */
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/neueste.h"
#include "quendrix/detailliste/sortierung.h"
#include "quendrix/detailliste/spalten.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/zeitpunkt.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class Sortierung : public testing::Test {
protected:
    // Appends one row per entry, numbered from 1 in the order given. The list is not cleared
    // first, so a second call would add rows whose numbers start at 1 again.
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
            // The row is handed over to the model here, so its details have to be entered before
            // this line.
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
    // Ascending order by name, size, change time and number differs for these four rows, so
    // sorting by the wrong one of these columns shows up.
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
    // The list is not refilled between cases, so each sort starts from the order the last one
    // left. The folder case starts with b.txt on top and still expects A.jpg first, although the
    // rows share one folder.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << fall.spalte << ", order " << fall.reihenfolge);
        qx::SpalteSortieren(zeilen, fall.spalte, fall.reihenfolge);
        EXPECT_EQ(Namen(), fall.namen);
        EXPECT_TRUE(zeilen.Sorted());
    }
}

TEST_F(Sortierung, ZahlenStattTextenGebenDieReihenfolgeDerTexte)
{
    // Sizes, dates, numbers and ranks sort by numbers the rows give without making their
    // texts: the order must be the one of the texts as the platform compares them (of the
    // byte counts as numbers), with unread and vanished files, times a second apart within
    // a minute and across one, and a date past the year 9999, whose text has five digits.
    FILETIME jahr10000{};
    // A FILETIME counts steps of 100 ns from the year 1601. The first number is the start of the
    // year 10000, the second adds 3600 s * 10,000,000 = one hour. The sum is then split into its
    // two 32-bit halves.
    const ULONGLONG wert = 2650467744000000000ULL + 36000000000ULL;
    jahr10000.dwLowDateTime = static_cast<DWORD>(wert);
    jahr10000.dwHighDateTime = static_cast<DWORD>(wert >> 32);
    const auto ordner = std::make_shared<const std::wstring>(L"C:\\Bilder\\");
    // Rows a, e and h fall into the same minute and c into the next, so three rows share one
    // change time text. Likewise b and g share rank 0, and d and f rank 3: these ties test that
    // equal rows keep their order.
    const struct {
        const wchar_t* name;
        int zustand;  // 0 details read, 1 not read, 2 vanished
        unsigned long long bytes;
        SYSTEMTIME zeit;
        long long rang;
    } dateien[] = {
        {L"a", 0, 10 * 1024, Zeit(2020, 5, 1, 12, 0, 59), 7},
        {L"b", 1, 0, Zeit(2020, 1, 1, 0, 0), 0},
        {L"c", 0, 2 * 1024, Zeit(2020, 5, 1, 12, 1, 0), 100000000000LL},
        {L"d", 2, 0, Zeit(2000, 1, 1, 0, 0), 3},
        {L"e", 0, 10 * 1024 + 1, Zeit(2020, 5, 1, 12, 0, 1), 12},
        {L"f", 0, 9000000000ULL, Zeit(1999, 12, 31, 23, 59, 30), 3},
        {L"g", 1, 0, Zeit(2020, 1, 1, 0, 0), 0},
        {L"h", 0, 0, Zeit(2020, 5, 1, 12, 0, 0), 1},
    };
    // Rebuilds the list from nothing, because ties are settled by the fill order and an earlier
    // sort would have changed it.
    const auto fuellen = [&](bool mitJahr10000) {
        zeilen.Leeren();
        long long nummer = 0;
        for (const auto& datei : dateien) {
            auto zeile = qx::Dateizeile(ordner, datei.name, 0, L"");
            ++nummer;
            if (datei.zustand != 1) {
                qx::Dateidetails details;
                details.Vorhanden = datei.zustand == 0;
                details.Bytes = datei.bytes;
                SystemTimeToFileTime(&datei.zeit, &details.Geaendert);
                // For rows 1 to 8 the formula gives 7, 5, 3, 1, 8, 6, 4, 2, so number order
                // differs from fill order. The unread rows b and g skip this call and have just
                // the 0 passed to Dateizeile.
                qx::DetailsEintragen(*zeile, details, (nummer * 7) % 9, L"");
            }
            zeile->Rangzahl = datei.rang;
            zeilen.Hinzufuegen(std::move(zeile));
        }
        // Nothing has been sorted since the fill, so index 0 is row a.
        if (mitJahr10000)
            zeilen.Aendern(zeilen[0], [&](kit::Zeile& z) { static_cast<qx::Detailzeile&>(z).Details.Geaendert = jahr10000; });
    };
    // Strictly less: equal texts give false both ways, as stable_sort requires of its comparison.
    const auto textVorher = [](const std::wstring& a, const std::wstring& b) {
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size())) == CSTR_LESS_THAN;
    };
    for (const bool mitJahr10000 : {false, true})
        for (const int spalte : {qx::kSpalteGroesse, qx::kSpalteGeaendert, qx::kSpalteNummer, qx::kSpalteRang})
            for (const int reihenfolge : {kit::lvwAscending, kit::lvwDescending}) {
                SCOPED_TRACE(testing::Message() << "column " << spalte << ", order " << reihenfolge << ", year 10000 "
                                                << mitJahr10000);
                fuellen(mitJahr10000);
                struct Erwartet {
                    std::wstring name;
                    std::wstring text;
                    // Points into the model, so it is read before SpalteSortieren reorders the
                    // rows.
                    const qx::Detailzeile* zeile;
                };
                std::vector<Erwartet> erwartet;
                for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
                    const auto& z = static_cast<const qx::Detailzeile&>(zeilen[i]);
                    erwartet.push_back({z.Text, z.Spalte(spalte), &z});
                }
                // Descending swaps the two arguments instead of reversing the result, so ties keep
                // the fill order in both directions: a, e, h with their common minute stay a, e,
                // h.
                std::stable_sort(erwartet.begin(), erwartet.end(), [&](const Erwartet& x, const Erwartet& y) {
                    const Erwartet& a = reihenfolge == kit::lvwAscending ? x : y;
                    const Erwartet& b = reihenfolge == kit::lvwAscending ? y : x;
                    if (spalte != qx::kSpalteGroesse)
                        return textVorher(a.text, b.text);
                    const auto bytes = [](const qx::Detailzeile& z) {
                        // An unknown size counts as -1 and so comes before h, whose 0 bytes are a
                        // known size.
                        return z.DetailsGelesen && z.Details.Vorhanden ? static_cast<long double>(z.Details.Bytes) : -1.0L;
                    };
                    return bytes(*a.zeile) < bytes(*b.zeile);
                });
                std::vector<std::wstring> namen;
                for (const Erwartet& e : erwartet)
                    namen.push_back(e.name);
                qx::SpalteSortieren(zeilen, spalte, reihenfolge);
                EXPECT_EQ(Namen(), namen);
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
    // The size sort left b on top, so this order proves that the name sort moved the rows.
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
        // The two null pointers leave creation and access time alone; just the last write time is
        // set.
        SetFileTime(h, nullptr, nullptr, &ft);
        CloseHandle(h);
        return pfad;
    };
    const std::wstring alt = datei(L"alt.txt", Zeit(2019, 3, 1, 10, 0));
    const std::wstring neu1 = datei(L"neu1.txt", Zeit(2022, 6, 5, 14, 30, 7));
    const std::wstring neu2 = datei(L"neu2.txt", Zeit(2022, 6, 5, 14, 30, 7));
    const std::wstring mittel = datei(L"mittel.txt", Zeit(2022, 6, 5, 14, 30, 6));
    // The first two cases swap neu1 and neu2, which have the same time, so the place in the list
    // decides and not the name. A missing file is passed over, and if no file remains the path is
    // empty.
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
    // The callback is asked whether to stop. After a yes the flag must be set, which tells a
    // stopped search from one that ran to its end.
    EXPECT_TRUE(qx::NeuesteDatei({alt}, [] { return true; }).Angehalten);
}

}  // namespace
