/*
 * Writes icon and bitmap files from generated pictures and checks them from two sides: by their
 * exact lengths and bytes, and by loading them again through the platform. The file cases work in
 * a Testordner of their own, turn a picture into a handle that Bitmap owns and pass that handle to
 * the writing functions. MitEcke gives a picture a corner of one colour, which becomes the
 * transparent area of an icon. The last cases take icons out of a program file, with or without
 * the scripted picker.
 */
#include "tests/common/util_testhilfen.h"
#include "tests/native/ikon_testbilder.h"
#include "zelqor/ikon/iconformat.h"
#include "tests/support/scripted_dialogs.h"
#include "zelqor/ikon/plattform/iconausdatei.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelqor;

namespace {

// A picture as a bitmap the test owns.
struct Bitmap {
    explicit Bitmap(const ikon::Pixelbild& bild) : handle(PixelAlsBitmap(bild)) {}
    ~Bitmap() { DeleteObject(handle); }
    // Copying is barred because two owners would delete the same handle.
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    HBITMAP handle;
};

// Fills the upper left quarter: with n = 32 that is x and y from 0 to 15. The rest keeps the test
// photo.
ikon::Pixelbild MitEcke(int n, uint32_t ecke)
{
    auto bild = ikon_test::FotoTestbild(n);
    for (int y = 0; y < n / 2; ++y)
        for (int x = 0; x < n / 2; ++x)
            bild.at(x, y) = ecke;
    return bild;
}

// Unsigned bytes, so that a value such as 255 compares as 255 and not as -1.
std::vector<uint8_t> Bytes(const std::wstring& pfad)
{
    const std::string inhalt = Testordner::Inhalt(pfad);
    return {inhalt.begin(), inhalt.end()};
}

// Red and blue are equal, so the value reads the same as a pixel and as a COLORREF; RGB(255, 0,
// 255) is the same number.
constexpr uint32_t MAGENTA = 0x00FF00FF;

TEST(IconDateiSchreiben, SchreibtUndDiePlattformMachtEinIconDaraus)
{
    Testordner ordner;
    struct Fall {
        int n, tiefe;
        // 62 bytes of headers, the palette, the pixel rows and the mask rows, each row filled up
        // to a multiple of 4 bytes. For 32 at 8 bit: 62 + 1024 + 1024 + 128 = 2238; for 48 at 32
        // bit, without a palette: 62 + 9216 + 48 * 8 = 9662.
        size_t laenge;
        const wchar_t* name;
    } faelle[] = {{32, 8, 2238, L"a.ico"}, {16, 4, 318, L"b.ICO"}, {48, 32, 9662, L"c.Ico"}, {24, 1, 262, L"d.ico"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.n << " px, " << fall.tiefe << " Bit");
        Bitmap bitmap(MitEcke(fall.n, MAGENTA));
        const std::wstring pfad = ordner / fall.name;
        ASSERT_TRUE(IconDateiSchreiben(bitmap.handle, pfad, fall.n, fall.tiefe, RGB(255, 0, 255), true));
        EXPECT_EQ(Bytes(pfad).size(), fall.laenge);
        const IconBild icon = IconDateiLesen(pfad, RGB(255, 255, 255));
        ASSERT_TRUE(icon) << "the extension is compared without case";
        EXPECT_EQ(icon.Breite(), fall.n);
        // Drawn over blue: the transparent corner shows blue, the rest does not.
        const auto gezeichnet = BitmapPixel(IconAlsBild(icon, fall.n, fall.n, RGB(0, 0, 255)).Handle());
        ASSERT_TRUE(gezeichnet);
        EXPECT_EQ(gezeichnet->at(0, 0) & 0xFFFFFF, 0x0000FFu);
        EXPECT_NE(gezeichnet->at(fall.n - 1, fall.n - 1) & 0xFFFFFF, 0x0000FFu);
    }
}

TEST(IconDateiSchreiben, UnuebersetzbareFarbeLaesstAllesDeckend)
{
    Testordner ordner;
    Bitmap bitmap(MitEcke(8, MAGENTA));
    const std::wstring pfad = ordner / L"x.ico";
    // System colour number 0xFF does not exist.
    ASSERT_TRUE(IconDateiSchreiben(bitmap.handle, pfad, 8, 32, 0x800000FF, true));
    const auto datei = Bytes(pfad);
    // A mask row of 8 pixels takes one byte, filled up to 4. The pixels start at byte 62 and the
    // fourth byte of each is its alpha, which the loop expects to be 255 in the magenta corner
    // too.
    ASSERT_EQ(datei.size(), 62u + 8 * 8 * 4 + 8 * 4);
    for (size_t p = 62; p < 62 + 256; p += 4)
        EXPECT_EQ(datei[p + 3], 255) << p;
}

TEST(IconDateiSchreiben, OhneBildBleibtDieDateiWieSieWar)
{
    Testordner ordner;
    const std::wstring pfad = ordner.Datei(L"alt.ico", "alt");
    // The bitmap has to be refused before the file is opened for writing, or the old content would
    // be lost.
    EXPECT_FALSE(IconDateiSchreiben(nullptr, pfad, 16, 8, RGB(0, 0, 0), true));
    EXPECT_EQ(Testordner::Inhalt(pfad), "alt");
}

TEST(IconDateiLesen, KeinBildFuerFehlendeFremdeOderSchlechteDateien)
{
    Testordner ordner;
    Bitmap bitmap(MitEcke(16, MAGENTA));
    const std::wstring gut = ordner / L"gut.ico";
    ASSERT_TRUE(IconDateiSchreiben(bitmap.handle, gut, 16, 4, RGB(255, 0, 255), true));
    const std::string bytes = Testordner::Inhalt(gut);
    std::string zwei = bytes;
    // Byte 4 is the low byte of the image count in the icon header; the rest of the file stays as
    // in the good one.
    zwei[4] = 2;
    EXPECT_FALSE(IconDateiLesen(ordner / L"fehlt.ico", 0));
    EXPECT_FALSE(IconDateiLesen(ordner.Datei(L"gut.cur", bytes), 0));
    EXPECT_FALSE(IconDateiLesen(ordner.Datei(L"zwei.ico", zwei), 0));
    EXPECT_FALSE(IconDateiLesen(ordner.Datei(L"leer.ico", ""), 0));
    EXPECT_TRUE(IconDateiLesen(gut, 0));
}

TEST(IconDateiLesen, ZweiunddreissigBitBrauchtEineUebersetzbareFarbe)
{
    Testordner ordner;
    Bitmap bitmap(MitEcke(16, MAGENTA));
    const std::wstring pfad = ordner / L"z.ico";
    ASSERT_TRUE(IconDateiSchreiben(bitmap.handle, pfad, 16, 32, RGB(255, 0, 255), true));
    // Reading a 32 bit icon refuses a colour that cannot be translated, while writing accepts it
    // and leaves the pixels opaque.
    EXPECT_FALSE(IconDateiLesen(pfad, 0x800000FF));
    EXPECT_TRUE(IconDateiLesen(pfad, 0x80000005));  // the window colour
}

TEST(BitmapSchreiben, LaengenTabelleUndFehler)
{
    Testordner ordner;
    Bitmap bitmap(ikon_test::FotoTestbild(10));
    const std::wstring vier = ordner / L"24.bmp", eins = ordner / L"1.bmp", zwei = ordner / L"2.bmp";
    // A row of 10 pixels at 24 bit is 30 bytes, filled up to 32: 58 + 10 * 32 = 378. At 1 bit it
    // is 2 bytes, filled up to 4: 62 + 10 * 4 = 102.
    EXPECT_EQ(BitmapSchreiben(bitmap.handle, 24, vier), 378);
    EXPECT_EQ(Bytes(vier).size(), 378u);
    EXPECT_EQ(BitmapSchreiben(bitmap.handle, 1, eins), 102);
    EXPECT_EQ(Bytes(eins).size(), 102u);
    // A depth of 2 is refused with -1 and leaves no file, as against 0 when there is no bitmap.
    EXPECT_EQ(BitmapSchreiben(bitmap.handle, 2, zwei), -1);
    EXPECT_EQ(GetFileAttributesW(zwei.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(BitmapSchreiben(nullptr, 24, zwei), 0);
}

TEST(BitmapSchreiben, EinBitMitPaletteLaedtInDenFarbenDerPalette)
{
    Testordner ordner;
    ikon::Pixelbild bild(10, 10, 0x00FFFFFF);
    bild.at(3, 4) = 0;
    Bitmap bitmap(bild);
    const std::wstring pfad = ordner / L"rotgelb.bmp";
    // Entry 0 colours the black pixels and entry 1 the white ones, so the single black pixel at
    // (3, 4) loads as red on yellow.
    const std::vector<COLORREF> rotGelb = {RGB(255, 0, 0), RGB(255, 255, 0)};
    ASSERT_EQ(BitmapSchreiben(bitmap.handle, 1, pfad, &rotGelb), 102);
    const kit::Bild geladen = BildDateiLaden(pfad);
    const auto pixel = BitmapPixel(geladen.Handle());
    ASSERT_TRUE(pixel);
    EXPECT_EQ(pixel->at(3, 4) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixel->at(0, 0) & 0xFFFFFF, 0xFFFF00u);
}

TEST(BildDateiLaden, BitmapIconUndFremdes)
{
    Testordner ordner;
    Bitmap bitmap(MitEcke(16, MAGENTA));
    const std::wstring ico = ordner / L"bild.ico", bmp = ordner / L"bild.bmp";
    ASSERT_TRUE(IconDateiSchreiben(bitmap.handle, ico, 16, 24, RGB(255, 0, 255), true));
    ASSERT_GT(BitmapSchreiben(bitmap.handle, 24, bmp), 0);
    const auto ausBitmap = BitmapPixel(BildDateiLaden(bmp).Handle());
    ASSERT_TRUE(ausBitmap);
    EXPECT_EQ(ausBitmap->at(0, 0) & 0xFFFFFF, MAGENTA);
    const auto ausIcon = BitmapPixel(BildDateiLaden(ico).Handle());
    ASSERT_TRUE(ausIcon);
    EXPECT_EQ(ausIcon->breite, 16);
    // The transparent corner is drawn over the button face.
    EXPECT_EQ(ausIcon->at(0, 0) & 0xFFFFFF, ikon::RotBlauTauschen(GetSysColor(COLOR_BTNFACE)));
    EXPECT_FALSE(BildDateiLaden(ordner.Datei(L"text.jpg", "kein Bild")));
    EXPECT_FALSE(BildDateiLaden(ordner / L"fehlt.png"));
}

}  // namespace

namespace {

std::wstring Notepad()
{
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    return std::wstring(windows) + L"\\notepad.exe";
}

TEST(IconAusDatei, DerWaehlerGibtDateiUndIndexZurueck)
{
    ScriptedDialogs dialoge;
    std::wstring pfad = L"C:\\nicht\\da.exe";
    int index = 3;
    // The picker must be offered the path and index passed in, even though that file does not
    // exist; both variables then take over the choice.
    dialoge.Erwarte(IconFrage{pfad, 3}, IconAuswahl{Notepad(), 0});
    const auto icons = IconAusDatei(pfad, index, IconGroesse::Beide, true);
    ASSERT_TRUE(icons);
    EXPECT_EQ(pfad, Notepad());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(icons->gross.Breite(), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(icons->klein.Breite(), GetSystemMetrics(SM_CXSMICON));
    EXPECT_TRUE(icons->gross && icons->klein);
}

TEST(IconAusDatei, AbbruchUndDateienOhneIconGebenNichts)
{
    ScriptedDialogs dialoge;
    std::wstring pfad = Notepad();
    int index = 0;
    dialoge.Erwarte(IconFrage{}, std::nullopt);
    EXPECT_FALSE(IconAusDatei(pfad, index, IconGroesse::Gross, true));
    EXPECT_EQ(pfad, Notepad()) << "Cancel leaves the file as it was";

    struct Fall {
        std::wstring pfad;
        int index;
        IconGroesse groesse;
        bool erwartet;
    } faelle[] = {
        {Notepad(), 0, IconGroesse::Gross, true},
        {Notepad(), 0, IconGroesse::Klein, true},
        {Notepad(), 0, IconGroesse::Beide, true},
        {L"C:\\nicht\\da.exe", 0, IconGroesse::Beide, false},
    };
    // Not const, since IconAusDatei takes path and index by reference. No picker is queued here:
    // with false as the last argument the icons come straight from the file.
    for (auto& fall : faelle) {
        const auto icons = IconAusDatei(fall.pfad, fall.index, fall.groesse, false);
        EXPECT_EQ(bool(icons), fall.erwartet) << fall.index;
        if (icons) {
            EXPECT_EQ(bool(icons->gross), fall.groesse != IconGroesse::Klein);
            EXPECT_EQ(bool(icons->klein), fall.groesse != IconGroesse::Gross);
        }
    }
}

}  // namespace
