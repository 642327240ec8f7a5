/*
 * These tests check how clipboard content is turned into pictures and text and how the clipboard
 * window shows it. The first half builds bitmaps and a metafile in memory, hands them to the
 * conversion functions and reads size and pixels back from the result. The second half puts chosen
 * formats on the real clipboard, lets the window read them and looks at its label, picture and
 * text boxes. The clipboard is shared by the whole desktop, so a helper empties it before and
 * after each window test.
 */
#include "common/kit/fenster.h"
#include "shared_windows/zwischenablage/ablageinhalt.h"
#include "shared_windows/zwischenablage/form2_zablage.h"
#include "tests/support/recording_starter.h"
#include "tests/support/testhost.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// A packed device-independent bitmap: header, then the given colour table or masks, then rows.
struct Dib {
    // Size, one plane and no compression are preset; width, height and bit depth start at 0 and
    // must be set by each test.
    BITMAPINFOHEADER kopf{sizeof(BITMAPINFOHEADER), 0, 0, 1, 0, BI_RGB};
    std::vector<std::uint32_t> tabelle;
    std::vector<std::uint8_t> pixel;

    // Joins the parts without a gap and checks nothing, so a test can also produce data that
    // contradicts its header. The picture of Farbig gives 40 bytes of header, no table and 16
    // bytes of pixels, 56 in all.
    std::string Bytes() const
    {
        std::string b(reinterpret_cast<const char*>(&kopf), sizeof kopf);
        b.append(reinterpret_cast<const char*>(tabelle.data()), tabelle.size() * 4);
        b.append(reinterpret_cast<const char*>(pixel.data()), pixel.size());
        return b;
    }
};

// 2 x 2 pixels, 24 bit, bottom-up: lower row blue, green; upper row red, white.
Dib Farbig()
{
    Dib d;
    d.kopf.biWidth = 2;
    d.kopf.biHeight = 2;
    d.kopf.biBitCount = 24;
    // A pixel is stored as blue, green, red, and each row is filled up to a multiple of four
    // bytes: 2 x 3 = 6 becomes 8.
    d.pixel = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0,  // blue, green, padding
               0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};  // red, white, padding
    return d;
}

// The pixel at x, y (top down) of a bitmap, as a COLORREF; 1 when it cannot be read.
COLORREF Punkt(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, bitmap);
    // SelectObject gives null for a bitmap it cannot select. The fallback 1 is a nearly black red
    // that no test here expects, so it cannot pass for a right pixel.
    const COLORREF farbe = alt ? GetPixel(dc, x, y) : 1;
    // The bitmap has to leave the device context again, because the callers delete it and a
    // selected bitmap cannot be deleted.
    SelectObject(dc, alt);
    DeleteDC(dc);
    return farbe;
}

SIZE Groesse(HBITMAP bitmap)
{
    // Zeroed first, so a handle that cannot be read gives 0 x 0.
    BITMAP b{};
    GetObjectW(bitmap, sizeof b, &b);
    return {b.bmWidth, b.bmHeight};
}

TEST(Ablageinhalt, Bildbeschriftung)
{
    struct Fall {
        SIZE groesse;
        const wchar_t* text;
    };
    // A size of 0 x 0 stands for no picture and leaves the bare word; otherwise two spaces precede
    // the numbers.
    for (const Fall& f : {Fall{{0, 0}, L"Bild"}, Fall{{640, 480}, L"Bild  640 x 480 Pixel"}, Fall{{1, 1}, L"Bild  1 x 1 Pixel"}})
        EXPECT_EQ(qx::Bildbeschriftung(f.groesse), f.text);
}

TEST(Ablageinhalt, GueltigeDibsWerdenGelesen)
{
    struct Fall {
        const char* name;
        Dib dib;
        SIZE groesse;
        POINT ort;
        COLORREF farbe;
    };
    Dib oben = Farbig();
    // The bytes stay the same and only the sign changes: the first stored row, blue and green, is
    // now the top one.
    oben.kopf.biHeight = -2;  // top-down: the red row is now the lower one
    Dib palette;
    palette.kopf.biWidth = 3;
    palette.kopf.biHeight = 1;
    palette.kopf.biBitCount = 8;
    // Two colours are declared, so the pixels begin at byte 40 + 2 x 4 = 48. A reader that assumed
    // the full 256 entries would look past the end of the data.
    palette.kopf.biClrUsed = 2;
    palette.tabelle = {0x000000, 0x00FF8000};  // black, orange (as RGBQUAD: blue low)
    // Three indices of one byte and one byte of padding; the 1 in the middle selects orange, which
    // the case checks at x = 1.
    palette.pixel = {0, 1, 0, 0};
    Dib masken;
    masken.kopf.biWidth = 1;
    masken.kopf.biHeight = 1;
    masken.kopf.biBitCount = 32;
    masken.kopf.biCompression = BI_BITFIELDS;
    // With BI_BITFIELDS three masks for red, green and blue follow the header in place of a colour
    // table.
    masken.tabelle = {0x00FF0000, 0x0000FF00, 0x000000FF};
    // Read as a little-endian number this is 0x00102040, from which the masks take red 0x10, green
    // 0x20 and blue 0x40.
    masken.pixel = {0x40, 0x20, 0x10, 0};
    const Fall faelle[] = {
        {"24 Bit von unten", Farbig(), {2, 2}, {0, 0}, RGB(255, 0, 0)},
        {"24 Bit von unten, unten links", Farbig(), {2, 2}, {0, 1}, RGB(0, 0, 255)},
        {"24 Bit von oben", oben, {2, 2}, {0, 1}, RGB(255, 0, 0)},
        {"8 Bit mit Farbtabelle", palette, {3, 1}, {1, 0}, RGB(255, 128, 0)},
        {"32 Bit mit Masken", masken, {1, 1}, {0, 0}, RGB(0x10, 0x20, 0x40)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string bytes = f.dib.Bytes();
        HBITMAP bitmap = qx::DibAlsBitmap(bytes.data(), bytes.size());
        // Stops here on null, as the size and pixel checks need a bitmap.
        ASSERT_NE(bitmap, nullptr);
        const SIZE groesse = Groesse(bitmap);
        EXPECT_EQ(groesse.cx, f.groesse.cx);
        EXPECT_EQ(groesse.cy, f.groesse.cy);
        EXPECT_EQ(Punkt(bitmap, f.ort.x, f.ort.y), f.farbe);
        DeleteObject(bitmap);
    }
}

TEST(Ablageinhalt, BeschaedigteDibsGebenKeinBild)
{
    struct Fall {
        const char* name;
        void (*aendern)(Dib&);
        size_t abschneiden;  // bytes taken off the end
    };
    // Each case spoils the valid 56-byte picture in one way. Cutting 1 byte leaves the last row
    // short; clearing the pixels and cutting 20 leaves half of the 40-byte header. The huge case
    // needs 300,000 bytes per row and 30 billion in total, beyond 32 bits, and INT_MIN has no
    // positive counterpart as a 32-bit int. With 8 bits a pixel can select 256 colours, so 257 is
    // one too many.
    const Fall faelle[] = {
        {"Pixel fehlen", [](Dib&) {}, 1},
        {"nur ein halber Kopf", [](Dib& d) { d.pixel.clear(); }, 20},
        {"Kopf laenger als die Daten", [](Dib& d) { d.kopf.biSize = 4000; }, 0},
        {"Breite 0", [](Dib& d) { d.kopf.biWidth = 0; }, 0},
        {"Hoehe 0", [](Dib& d) { d.kopf.biHeight = 0; }, 0},
        {"negative Breite", [](Dib& d) { d.kopf.biWidth = -2; }, 0},
        {"riesig", [](Dib& d) { d.kopf.biWidth = 100000; d.kopf.biHeight = 100000; }, 0},
        {"Hoehe INT_MIN", [](Dib& d) { d.kopf.biHeight = INT32_MIN; }, 0},
        {"7 Bit", [](Dib& d) { d.kopf.biBitCount = 7; }, 0},
        {"RLE", [](Dib& d) { d.kopf.biCompression = BI_RLE8; }, 0},
        {"zu viele Farben", [](Dib& d) { d.kopf.biBitCount = 8; d.kopf.biClrUsed = 257; }, 0},
        {"zwei Ebenen", [](Dib& d) { d.kopf.biPlanes = 2; }, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh copy for each case, so that one change does not carry over into the next.
        Dib dib = Farbig();
        f.aendern(dib);
        std::string bytes = dib.Bytes();
        bytes.resize(bytes.size() - f.abschneiden);
        HBITMAP bitmap = qx::DibAlsBitmap(bytes.data(), bytes.size());
        EXPECT_EQ(bitmap, nullptr);
        if (bitmap)
            DeleteObject(bitmap);
    }
    // A null pointer is refused even when the stated length is not zero.
    EXPECT_EQ(qx::DibAlsBitmap(nullptr, 100), nullptr);
}

TEST(Ablageinhalt, MetafileWirdAufWeissGemalt)
{
    // Without a file name the metafile stays in memory, and without a reference device it is
    // measured against the display.
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    HBRUSH rot = CreateSolidBrush(RGB(255, 0, 0));
    const RECT flaeche{0, 0, 40, 20};
    FillRect(dc, &flaeche, rot);
    DeleteObject(rot);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    HBITMAP bitmap = qx::MetafileAlsBitmap(metafile);
    ASSERT_NE(bitmap, nullptr);
    const SIZE groesse = Groesse(bitmap);
    // The pixel size depends on the display's resolution, so only the shape is checked: an area of
    // 40 x 20 must come out wider than high.
    EXPECT_GT(groesse.cx, groesse.cy);
    EXPECT_EQ(Punkt(bitmap, groesse.cx / 2, groesse.cy / 2), RGB(255, 0, 0));
    DeleteObject(bitmap);
    DeleteEnhMetaFile(metafile);
    EXPECT_EQ(qx::MetafileAlsBitmap(nullptr), nullptr);
}

// Fills the clipboard and empties it again at the end.
class Ablage {
public:
    Ablage() { Leeren(); }
    ~Ablage() { Leeren(); }
    Ablage(const Ablage&) = delete;
    Ablage& operator=(const Ablage&) = delete;

    static void Leeren()
    {
        // If another program holds the clipboard open, emptying is skipped without an error.
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    // Each call replaces what the clipboard held.
    void Fuellen(bool text, bool bitmap, const Dib* dib, const char* rtf = nullptr, bool metafile = false)
    {
        // A failed ASSERT leaves only this method; the calling test runs on with the clipboard
        // unfilled.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        if (text)
            Bytes(CF_UNICODETEXT, L"Grüße\r\nZeile 2", sizeof L"Grüße\r\nZeile 2");
        // Once the clipboard accepts the handle it belongs to the system, so it is not deleted
        // here. At 4 x 4 it differs from the 2 x 2 bitmap of Farbig, and the label shows which of
        // the two was read.
        if (bitmap)
            SetClipboardData(CF_BITMAP, CreateBitmap(4, 4, 1, 32, nullptr));
        if (dib) {
            const std::string b = dib->Bytes();
            Bytes(CF_DIB, b.data(), b.size());
        }
        if (rtf)
            Bytes(RegisterClipboardFormatW(L"Rich Text Format"), rtf, std::strlen(rtf) + 1);
        if (metafile) {
            HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
            Rectangle(dc, 0, 0, 30, 30);
            SetClipboardData(CF_ENHMETAFILE, CloseEnhMetaFile(dc));
        }
        CloseClipboard();
    }

private:
    // Needs the clipboard to be open. The clipboard takes movable memory and owns the block once
    // it accepts it, so the block is unlocked before the handover and not freed afterwards.
    static void Bytes(UINT format, const void* daten, size_t groesse)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, groesse);
        std::memcpy(GlobalLock(block), daten, groesse);
        GlobalUnlock(block);
        SetClipboardData(format, block);
    }
};

class ZwischenablageFensterExklusiv : public testing::Test {
protected:
    // Runs before the members are destroyed, so the window closes while the host still exists, and
    // the next test does not inherit its state.
    void TearDown() override { fenster().Unload(); }
    static Form2_Zablage& fenster() { return kit::Fenster<Form2_Zablage>(); }

    TestHost host;
    Ablage ablage;
};

TEST_F(ZwischenablageFensterExklusiv, ZeigtBildTextUndRichtextJeNachInhalt)
{
    const Dib dib = Farbig();
    struct Fall {
        const char* name;
        bool text, bitmap;
        const Dib* dib;
        const char* rtf;
        bool metafile;
        // Only the start of the label is compared, because the metafile's size in pixels varies
        // with the display. As "Bild" begins all of these labels, the cases without a picture also
        // check that the picture is empty.
        const wchar_t* bild;
        bool mitText, mitRtf;
    };
    const Fall faelle[] = {
        {"nur Text", true, false, nullptr, nullptr, false, L"Bild", true, false},
        {"Bitmap und DIB: das DIB", false, true, &dib, nullptr, false, L"Bild  2 x 2 Pixel", false, false},
        {"nur Bitmap", false, true, nullptr, nullptr, false, L"Bild  4 x 4 Pixel", false, false},
        {"Metafile", false, false, nullptr, nullptr, true, L"Bild  ", false, false},
        {"Richtext mit Text", true, false, nullptr, "{\\rtf1\\ansi Fett{\\b Wort}}", false, L"Bild", true, true},
        {"leer", false, false, nullptr, nullptr, false, L"Bild", false, false},
    };
    // One window serves all cases and reads again for each, so content left from the case before
    // would show up as a failure.
    fenster().Show();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ablage.Fuellen(f.text, f.bitmap, f.dib, f.rtf, f.metafile);
        fenster().Command1_Click(0);
        EXPECT_EQ(fenster().Label1(0).Caption().rfind(f.bild, 0), 0u) << fenster().Label1(0).Caption();
        if (std::wstring(f.bild) == L"Bild")
            EXPECT_FALSE(fenster().Image1.Picture());
        EXPECT_EQ(fenster().Text1.Text(), f.mitText ? L"Grüße\r\nZeile 2" : L"");
        EXPECT_EQ(fenster().RichTextBox1.Text().find(L"Wort") != std::wstring::npos, f.mitRtf);
    }
}

TEST_F(ZwischenablageFensterExklusiv, LaedtMitUhrzeitUndZiehtDasBildBisZumNeuenLesen)
{
    // The bitmap is on the clipboard before the window opens, so that there is a picture to load
    // and drag.
    ablage.Fuellen(false, true, nullptr);
    fenster().Show();
    const std::wstring titel = fenster().Caption();
    // The format letters serve only for their length: 17 characters of prefix and 8 of time make
    // 25, with digits in pairs from 17 and colons at 19 and 22.
    ASSERT_EQ(titel.size(), std::wstring(L"Zwischenablage - hh:nn:ss").size()) << titel;
    EXPECT_EQ(titel.substr(0, 17), L"Zwischenablage - ");
    for (size_t i : {17u, 18u, 20u, 21u, 23u, 24u})
        EXPECT_TRUE(std::iswdigit(titel[i])) << titel;
    EXPECT_EQ(titel[19], L':');
    EXPECT_EQ(titel[22], L':');
    EXPECT_EQ(fenster().Image1.Left(), 0);
    EXPECT_EQ(fenster().Image1.Top(), 0);

    // Pressed, moved by 150 and 90 twips, released: the picture follows; a move after the
    // release does not.
    fenster().Image1.MouseDown(kit::vbLeftButton, 0, 30, 30);
    // The shift is the distance from the point of the press: 180 - 30 = 150 and 120 - 30 = 90.
    fenster().Image1.MouseMove(kit::vbLeftButton, 0, 180, 120);
    fenster().Image1.MouseUp(kit::vbLeftButton, 0, 180, 120);
    fenster().Image1.MouseMove(0, 0, 500, 500);
    EXPECT_EQ(fenster().Image1.Left(), 150);
    EXPECT_EQ(fenster().Image1.Top(), 90);

    // Text only, read again: the picture is gone and back at 0,0.
    ablage.Fuellen(true, false, nullptr);
    fenster().Command1_Click(0);
    EXPECT_FALSE(fenster().Image1.Picture());
    EXPECT_EQ(fenster().Label1(0).Caption(), L"Bild");
    EXPECT_EQ(fenster().Image1.Left(), 0);

    // Ctrl+1 photographs the active window into a bitmap file that is opened; 1 alone does not.
    RecordingStarter starter;
    // The virtual key code of a digit key equals its character code, so '1' can stand for the key.
    int taste = '1';
    fenster().Form_KeyUp(taste, 0);
    EXPECT_TRUE(starter.Aufrufe().empty());
    fenster().Form_KeyUp(taste, kit::vbCtrlMask);
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    std::wstring foto = starter.Aufrufe()[0].Befehlszeile;
    // The recorded command line may have the path in quotes, which the file functions below would
    // not accept.
    std::erase(foto, L'"');
    EXPECT_TRUE(foto.ends_with(L".bmp")) << foto;
    EXPECT_NE(GetFileAttributesW(foto.c_str()), INVALID_FILE_ATTRIBUTES) << foto;
    // The photograph is a real file on the disk, so the test removes it.
    DeleteFileW(foto.c_str());

    // The second button closes the window; the unload in TearDown then meets one that is already
    // closed.
    fenster().Command1_Click(1);
    EXPECT_FALSE(fenster().Loaded());
}

}  // namespace
