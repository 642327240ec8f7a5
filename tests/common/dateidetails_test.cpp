/*
 * Runs DetailsLesen and Typnamen against real files in a temporary folder. A path that is no
 * ordinary file must come back with Vorhanden false, zero Bytes and no Typname. Typnamen is
 * created once per test, since sharing names between calls is part of what is checked.
 */
#include "common/util/dateidetails.h"

#include "tests/common/util_testhilfen.h"
#include "tests/support/dateigroesse.h"

#include <gtest/gtest.h>

namespace {

std::wstring DateiMitGroesse(const Testordner& ordner, const wchar_t* name, long long bytes)
{
    const std::wstring pfad = ordner / name;
    DateiMitGroesseAnlegen(pfad, bytes);
    return pfad;
}

TEST(Dateidetails, GroesseZeitUndTypEinerDatei)
{
    Testordner ordner;
    qx::Typnamen typen;
    // 5 GiB plus 7 is 5368709127; a size cut to its low 32 bits would come back as 1073741831.
    const long long gross = 5LL * 1024 * 1024 * 1024 + 7;  // past 32 bits
    const qx::Dateidetails details = qx::DetailsLesen(DateiMitGroesse(ordner, L"gross.bin", gross), typen);
    ASSERT_TRUE(details.Vorhanden);
    EXPECT_EQ(details.Bytes, static_cast<unsigned long long>(gross));
    EXPECT_NE(details.Geaendert.dwHighDateTime, 0u);
    ASSERT_TRUE(details.Typname);
}

TEST(Dateidetails, OrdnerUndFehlendeDateiSindNichtVorhanden)
{
    Testordner ordner;
    qx::Typnamen typen;
    const std::wstring faelle[] = {ordner.Ordner(L"unter"), ordner / L"fehlt.txt"};
    for (const auto& pfad : faelle) {
        const qx::Dateidetails details = qx::DetailsLesen(pfad, typen);
        EXPECT_FALSE(details.Vorhanden) << pfad.c_str();
        EXPECT_EQ(details.Bytes, 0u);
        EXPECT_FALSE(details.Typname);
    }
}

TEST(Dateidetails, TypnameEinmalJeEndungOhneRuecksichtAufGrossschreibung)
{
    Testordner ordner;
    qx::Typnamen typen;
    const auto a = typen.Von(ordner.Datei(L"a.txt"));
    const auto b = typen.Von(ordner.Datei(L"B.TXT"));
    const auto c = typen.Von(ordner.Datei(L"c.bmp"));
    // get() compares the pointers, not the texts: both spellings of the ending must share one
    // object.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
}

}  // namespace
