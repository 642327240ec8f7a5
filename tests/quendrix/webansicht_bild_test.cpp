/*
 * These tests check the path from the address of a picture in a web page to its pixels. They take
 * it in three stages: resolving the source text against the page's path, decoding a file scaled to
 * a box, and keeping decoded pictures in a small store. The decoding tests write their own picture
 * files into a test folder and read them back. The store's test is one long sequence in which each
 * expected decode count builds on the requests before it, so its steps cannot be reordered.
 */
#include "common/util/bildeingepasst.h"
#include "shared_windows/webansicht/bildadresse.h"
#include "shared_windows/webansicht/bildspeicher.h"
#include "tests/common/util_testhilfen.h"
#include "tests/quendrix/testbilder.h"

#include <gtest/gtest.h>

namespace {

TEST(Bildadresse, FindetDasBildWieEinBrowser)
{
    // Relative sources start from this page's folder, not from the page itself: "../a.jpg" drops
    // "Urlaub" and gives "C:\Fotos\a.jpg".
    const std::wstring seite = L"C:\\Fotos\\Urlaub\\seite.htm";
    struct Fall {
        const wchar_t* quelle;
        const wchar_t* pfad;
    } faelle[] = {
        {L"a.jpg", L"C:\\Fotos\\Urlaub\\a.jpg"},
        {L"bilder/a.jpg", L"C:\\Fotos\\Urlaub\\bilder\\a.jpg"},
        {L"../a.jpg", L"C:\\Fotos\\a.jpg"},
        {L"./../../a.jpg", L"C:\\a.jpg"},
        {L"../../../../a.jpg", L"C:\\a.jpg"},  // never above the drive
        {L"/Web/a.jpg", L"C:\\Web\\a.jpg"},
        {L"file:///D:/Web/a.jpg", L"D:\\Web\\a.jpg"},
        {L"FILE:///D:\\Web\\a.jpg", L"D:\\Web\\a.jpg"},
        {L"file://D:\\Web\\a.jpg", L"D:\\Web\\a.jpg"},
        {L"file://server/teil/a.jpg", L"\\\\server\\teil\\a.jpg"},
        {L"D:\\Web\\a.jpg", L"D:\\Web\\a.jpg"},
        {L"\\\\server\\teil\\a.jpg", L"\\\\server\\teil\\a.jpg"},
        // The album writer's escapes: "#" as "%23", "%" as "%25".
        {L"file:///C:\\Fotos\\Nr%231 100%25.jpg", L"C:\\Fotos\\Nr#1 100%.jpg"},
        {L"Nr%231.jpg", L"C:\\Fotos\\Urlaub\\Nr#1.jpg"},
        {L"gr%C3%BCn.jpg", L"C:\\Fotos\\Urlaub\\gr\u00fcn.jpg"},
        {L"gr%FCn.jpg", L"C:\\Fotos\\Urlaub\\gr\u00fcn.jpg"},
        {L"50%zz.jpg", L"C:\\Fotos\\Urlaub\\50%zz.jpg"},  // no escape: kept
        // An unescaped "#" or "?" ends an address, not a plain path.
        {L"a.jpg#oben", L"C:\\Fotos\\Urlaub\\a.jpg"},
        {L"a.jpg?x=1", L"C:\\Fotos\\Urlaub\\a.jpg"},
        {L"file:///C:/a.jpg#x", L"C:\\a.jpg"},
        {L"C:\\Fotos\\Nr#1.jpg", L"C:\\Fotos\\Nr#1.jpg"},
        {L"http://x.test/a.jpg", L""},
        {L"https://x.test/a.jpg", L""},
        {L"", L""},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(qx::BildpfadAufloesen(seite, fall.quelle), fall.pfad) << fall.quelle;
}

TEST(Bildeingepasst, VerkleinertBeimLesenUndVergroessertNie)
{
    // One factor serves both sides, the smaller of the two ratios: 6000 x 4000 in 600 x 600
    // shrinks by ten to 600 x 400. A side never falls below 1: 1000 x 10 in 50 x 50 would be half
    // a pixel high and becomes 50 x 1.
    const struct Fall {
        int b, h, boxB, boxH, erwartetB, erwartetH;
    } faelle[] = {
        {6000, 4000, 600, 600, 600, 400}, {4000, 6000, 600, 600, 400, 600}, {100, 50, 600, 600, 100, 50},
        {1000, 10, 50, 50, 50, 1},        {0, 0, 50, 50, 1, 1},
    };
    for (const Fall& f : faelle) {
        const SIZE s = qx::Eingepasst(f.b, f.h, f.boxB, f.boxH);
        EXPECT_EQ(s.cx, f.erwartetB) << f.b << "x" << f.h;
        EXPECT_EQ(s.cy, f.erwartetH) << f.b << "x" << f.h;
    }
    Testordner ordner;
    ASSERT_TRUE(testbilder::Jpeg(ordner / L"gross.jpg", 1200, 800));
    // 1200 x 800 in a 300 box shrinks by four to 300 x 200. The buffer holds one element per
    // pixel, with no padding between rows.
    const auto bild = qx::BilddateiEingepasst(ordner / L"gross.jpg", 300, 300);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->Breite, 300);
    EXPECT_EQ(bild->Hoehe, 200);
    EXPECT_EQ(bild->Pixel.size(), 300u * 200u);
}

// Damaged files decode to nothing, scaled or whole, and never crash.
TEST(Bildeingepasst, BeschaedigteDateienGebenKeinBild)
{
    Testordner ordner;
    ASSERT_TRUE(testbilder::Jpeg(ordner / L"kurz.jpg", 200, 200));
    testbilder::Kuerzen(ordner / L"kurz.jpg", 300);
    ordner.Datei(L"leer.jpg", "");
    // The header announces 3.6 billion pixels, more than a signed 32-bit count can hold, so the
    // size has to be refused and not multiplied out carelessly.
    testbilder::BmpKopfOhnePixel(ordner / L"riesig.bmp", 60000, 60000);
    ordner.Datei(L"text.bmp", "Das ist kein Bild.");
    for (const wchar_t* name : {L"kurz.jpg", L"leer.jpg", L"riesig.bmp", L"text.bmp", L"fehlt.jpg"}) {
        const std::wstring pfad = ordner / name;
        EXPECT_FALSE(qx::BilddateiVoll(pfad)) << name;
        const auto klein = qx::BilddateiEingepasst(pfad, 200, 200);
        // A truncated JPEG may decode its first rows grey on some platforms; it must not crash.
        if (std::wstring(name) != L"kurz.jpg")
            EXPECT_FALSE(klein) << name;
    }
}

TEST(Bildspeicher, DekodiertJedeDateiUndGroesseEinmal)
{
    Testordner ordner;
    testbilder::Bmp(ordner / L"a.bmp", 400, 200, 0x3366CC);
    testbilder::Bmp(ordner / L"b.bmp", 40, 20, 0x3366CC);
    ordner.Datei(L"kaputt.bmp", "kein Bild");
    // Two places only; the eviction further down depends on this number.
    qx::Bildspeicher speicher(2);

    auto a = speicher.Holen(ordner / L"a.bmp", 100, 100);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Breite, 100);
    EXPECT_EQ(a->Hoehe, 50);
    EXPECT_EQ(a->Pixel[0], 0x3366CCu);
    EXPECT_EQ(speicher.Holen(ordner / L"A.BMP", 100, 100), a) << "the same file, any case: no second decode";
    EXPECT_EQ(speicher.Dekodiert(), 1u);
    EXPECT_NE(speicher.Holen(ordner / L"a.bmp", 200, 200), a) << "another view size decodes again";
    EXPECT_EQ(speicher.Dekodiert(), 2u);

    // The first request tries the file and raises the count to 3; the second finds the stored
    // failure. That failure takes a place too, and as the third entry it pushes out "a" at 100 x
    // 100.
    EXPECT_FALSE(speicher.Holen(ordner / L"kaputt.bmp", 100, 100));
    EXPECT_FALSE(speicher.Holen(ordner / L"kaputt.bmp", 100, 100));
    EXPECT_EQ(speicher.Dekodiert(), 3u) << "an undecodable file is kept as such";
    EXPECT_FALSE(speicher.Holen(ordner / L"fehlt.bmp", 100, 100));
    EXPECT_EQ(speicher.Dekodiert(), 3u) << "a missing file is not decoded";

    // Two places: "a" at 100 x 100 has gone; a rewritten file is decoded again.
    speicher.Holen(ordner / L"a.bmp", 100, 100);
    EXPECT_EQ(speicher.Dekodiert(), 4u);
    testbilder::Bmp(ordner / L"a.bmp", 300, 300, 0x00FF00);
    // Path and box are the same as in the request before, so only the changed file can cause the
    // new decode. The old picture was 50 high, the square one fills the box with 100.
    const auto neu = speicher.Holen(ordner / L"a.bmp", 100, 100);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Hoehe, 100);
    EXPECT_EQ(neu->Pixel[0], 0x00FF00u);
}

}  // namespace
