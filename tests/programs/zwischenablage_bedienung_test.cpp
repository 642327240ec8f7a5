/*
 * Drives the clipboard window from outside: the test puts known text or a bitmap on the real
 * system clipboard, opens the window with the toolbar key and reads the captions and positions of
 * its controls. Since the program runs on its own, results are polled with a wait before they are
 * checked. The clipboard is shared with the whole desktop, so the fixture empties it after each
 * test.
 */
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

// The clipboard window opened and used as a user does, in the snapshot program, whose
// toolbar key opens it directly.
namespace {

using P = Programmbedienung;

// Replaces the clipboard's content; null text together with width 0 just empties it. A failed open
// ends this helper and marks the test as failed, but the caller carries on.
void AblageFuellen(const wchar_t* text, int bildBreite, int bildHoehe)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (text) {
        // Size in bytes including the terminator: "Hallo Ablage" has 12 characters, so 13 * 2 = 26
        // bytes.
        const size_t groesse = (std::wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, groesse);
        std::memcpy(GlobalLock(block), text, groesse);
        GlobalUnlock(block);
        // Once this succeeds the system owns the block, so it is not freed here. The same holds
        // for the bitmap below.
        SetClipboardData(CF_UNICODETEXT, block);
    }
    // No pixel data is given, so the picture's content is undefined and just its size can be
    // tested.
    if (bildBreite > 0)
        SetClipboardData(CF_BITMAP, CreateBitmap(bildBreite, bildHoehe, 1, 32, nullptr));
    CloseClipboard();
}

class ZwischenablageBedienungExklusiv : public testing::Test {
protected:
    // The body runs before the members are destroyed, so programm still exists while the clipboard
    // is emptied.
    ~ZwischenablageBedienungExklusiv() override { AblageFuellen(nullptr, 0, 0); }

    // The control of the clipboard window that fits, once it is shown.
    std::optional<P::Ort> Gezeigt(const P::Auswahl& auswahl)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis(
            [&] {
                HWND ablage = programm.Fenster(L"Zwischenablage - ");
                // Each poll stores its find in ort, so the caller gets the position from the
                // latest look.
                return ablage && (ort = programm.Finden(auswahl, ablage)).has_value() && ort->Gezeigt;
            },
            "a control of the clipboard window"));
        return ort;
    }
    // Looks once without waiting and also accepts a hidden control. Wrap it in WartenBis where the
    // window may still be changing.
    bool Zeigt(const P::Auswahl& auswahl)
    {
        HWND ablage = programm.Fenster(L"Zwischenablage - ");
        return ablage && programm.Finden(auswahl, ablage).has_value();
    }

    P programm{L"zelqor\\Zelqor.exe"};
};

TEST_F(ZwischenablageBedienungExklusiv, ToolbarKeyOeffnetAktualisierenLiestNeuAbbrechenSchliesst)
{
    ASSERT_TRUE(programm.Starten());
    AblageFuellen(L"Hallo Ablage", 0, 0);
    std::optional<P::Ort> led;
    ASSERT_TRUE(WartenBis([&] { return (led = programm.Finden([](const P::Ort& o) { return o.Klasse == L"Knopf:LED"; }))
                                           .has_value() && led->Gezeigt; },
                          "the toolbar key LED"));
    programm.Klicken(*led);

    ASSERT_TRUE(Gezeigt(P::MitTipp(L"Nur-Text txt")));
    EXPECT_TRUE(WartenBis([&] { return Zeigt(P::MitCaption(L"Hallo Ablage")); }, "the clipboard's text"));
    EXPECT_TRUE(Zeigt(P::MitCaption(L"Bild")));

    // Width and height differ, so swapped numbers in the caption would be noticed.
    AblageFuellen(nullptr, 5, 3);
    const auto aktualisieren = Gezeigt(P::MitTipp(L"Aktualisieren (neu einlesen)"));
    ASSERT_TRUE(aktualisieren);
    programm.Klicken(*aktualisieren);
    EXPECT_TRUE(WartenBis([&] { return Zeigt(P::MitCaption(L"Bild  5 x 3 Pixel")); }, "the picture's size"));
    // One look is enough here, because the wait for the picture's size shows that the new content
    // has been read.
    EXPECT_FALSE(Zeigt(P::MitCaption(L"Hallo Ablage")));
    programm.Bildschirmfoto(L"zwischenablage");

    const auto abbrechen = Gezeigt(P::MitCaption(L"Abbrechen"));
    ASSERT_TRUE(abbrechen);
    programm.Klicken(*abbrechen);
    EXPECT_TRUE(WartenBis([&] { return programm.Fenster(L"Zwischenablage - ") == nullptr; }, "the window to close"));
}

// The picture follows the held mouse and stays where it was let go; Ctrl+1 photographs the
// active window into a bitmap that is opened, 1 alone does nothing.
TEST_F(ZwischenablageBedienungExklusiv, BildFolgtDerMausUndStrgEinsFotografiert)
{
    ASSERT_TRUE(programm.Starten());
    AblageFuellen(nullptr, 120, 80);
    std::optional<P::Ort> led;
    ASSERT_TRUE(WartenBis([&] { return (led = programm.Finden([](const P::Ort& o) { return o.Klasse == L"Knopf:LED"; }))
                                           .has_value() && led->Gezeigt; },
                          "the toolbar key LED"));
    programm.Klicken(*led);
    ASSERT_TRUE(Gezeigt(P::MitCaption(L"Bild  120 x 80 Pixel")));

    // The picture: the windowless control without caption or tip of the picture's size.
    const auto bild = [](const P::Ort& o) {
        // The picture is recognised by its width alone, which must equal the 120 pixels put on the
        // clipboard.
        return o.Klasse == L"-" && o.Caption.empty() && o.Tipp.empty() && o.Rechteck.right - o.Rechteck.left == 120;
    };
    const auto vorher = Gezeigt(bild);
    ASSERT_TRUE(vorher);
    // Grabs 20 pixels inside the corner, well within 120 x 80. With the left edge at 100 the mouse
    // goes from 120 to 150 and the edge should end at 130.
    const POINT von{vorher->Rechteck.left + 20, vorher->Rechteck.top + 20};
    programm.Ziehen(von, {von.x + 30, von.y + 16});
    std::optional<P::Ort> nachher;
    EXPECT_TRUE(WartenBis(
        [&] {
            HWND ablage = programm.Fenster(L"Zwischenablage - ");
            nachher = ablage ? programm.Finden(bild, ablage) : std::nullopt;
            return nachher && nachher->Rechteck.left != vorher->Rechteck.left;
        },
        "the picture moved by the mouse"));
    // The last look is empty if the window or picture was gone, so this must hold before the
    // position is read.
    ASSERT_TRUE(nachher);
    EXPECT_NEAR(nachher->Rechteck.left - vorher->Rechteck.left, 30, 2);
    EXPECT_NEAR(nachher->Rechteck.top - vorher->Rechteck.top, 16, 2);

    // Counts the log entries whose first field is "Start". The check for an empty entry has to
    // come before its first field is read.
    const auto starts = [&] {
        int n = 0;
        for (const P::Protokollzeile& zeile : programm.Protokoll())
            n += !zeile.empty() && zeile[0] == L"Start";
        return n;
    };
    // The key without Ctrl goes first. Had it taken a photo as well, the log could hold two starts
    // instead of the one expected below.
    programm.Taste('1');
    programm.Taste('1', {VK_CONTROL});
    ASSERT_TRUE(WartenBis([&] { return starts() > 0; }, "the photo opened after Ctrl+1"));
    EXPECT_EQ(starts(), 1) << "1 alone takes no photo";
    bool bmp = false;
    for (const P::Protokollzeile& zeile : programm.Protokoll())
        for (const std::wstring& feld : zeile)
            bmp = bmp || (!zeile.empty() && zeile[0] == L"Start" && feld.find(L".bmp") != std::wstring::npos);
    EXPECT_TRUE(bmp) << "the photo is a bitmap file";
}

}  // namespace
