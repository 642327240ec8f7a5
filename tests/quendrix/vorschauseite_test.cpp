#include "common/util/textdateien.h"
#include "quendrix/seiten/vorschauseite.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/golden.h"

#include <gtest/gtest.h>

namespace {

TEST(Vorschauseite, GleichtDerVorlageByteFuerByte)
{
    Testordner ordner;
    const std::wstring seite = ordner / L"seite.html";
    ASSERT_FALSE(TextdateiSchreiben(seite, qx::VorschauseiteText(L"C:\\Fixture\\Foto Ä.JPG"), true).empty());
    EXPECT_EQ(Testordner::Inhalt(seite), Testordner::Inhalt(qxtest::GoldenPfad(L"vorschauseite_foto.html")));
}

TEST(Vorschauseite, LinkDekodiertUndKleinBildquelleUnveraendert)
{
    const std::wstring text = qx::VorschauseiteText(L"D:\\Bilder%20Alt\\Katze%E4.PNG");
    EXPECT_NE(text.find(L"href=\"d:\\bilder alt\\katzeä.png\""), std::wstring::npos);
    EXPECT_NE(text.find(L"<img src=\"D:\\Bilder%20Alt\\Katze%E4.PNG\""), std::wstring::npos);
    EXPECT_NE(text.find(L"alt=\"Katze%E4.PNG mehr / re. Maustaste Menü\""), std::wstring::npos);
}

}  // namespace
