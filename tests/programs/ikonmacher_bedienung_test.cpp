#include "common/runtime/utf8.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

// Zelqor's icon maker driven as a user drives it: opened from the gallery, its parts lit
// under the mouse, its menus opened by their keys.
namespace {

using P = Programmbedienung;
using qx::Utf8;

// The screen's pixels inside a rectangle.
std::vector<COLORREF> Pixel(const RECT& r)
{
    std::vector<COLORREF> pixel;
    HDC bildschirm = GetDC(nullptr);
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x)
            pixel.push_back(GetPixel(bildschirm, x, y));
    ReleaseDC(nullptr, bildschirm);
    return pixel;
}

class IkonmacherBedienungExklusiv : public testing::Test {
protected:
    IkonmacherBedienungExklusiv() : programm(L"zelqor\\Zelqor.exe") {}

    // Starts Zelqor and opens the icon maker through the gallery's button.
    void Oeffnen()
    {
        ASSERT_TRUE(programm.Starten());
        // The program starts on its gallery page, where the button is; else the label leads there.
        if (!programm.Finden(P::MitTipp(L"Icon erstellen")))
            programm.Klicken(
                Gezeigt(P::MitTipp(L"Umschalten zur Bilder-Galerie    [Strg]=Seitenwechsel"), "the gallery label"));
        const P::Ort knopf = Gezeigt(P::MitTipp(L"Icon erstellen"), "the gallery's icon button");
        // Its first build gives it the icon's name in the caption. A click the starting
        // program did not follow is given again, as a user would.
        const auto gezeigt = [&] {
            ikon = programm.Fenster(L"Icon, transparentes Bild");
            if (!ikon)
                ikon = programm.Fenster(L"Transparentes Bild (Icon)");
            return ikon != nullptr;
        };
        for (int versuch = 0; versuch < 3; ++versuch) {
            programm.Klicken(knopf);
            if (WartenBis(gezeigt, "the icon maker", std::chrono::milliseconds(10000)))
                break;
        }
        ASSERT_TRUE(WartenBis(gezeigt, "the icon maker"));
        ASSERT_TRUE(WartenBis(
            [&] {
                if (GetForegroundWindow() == ikon)
                    return true;
                SetForegroundWindow(ikon);
                return false;
            },
            "the icon maker in front"));
    }

    P::Ort Gezeigt(const P::Auswahl& auswahl, const std::string& was, HWND fenster = nullptr)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis(
            [&] { return (ort = programm.Finden(auswahl, fenster)).has_value() && ort->Hoehe() > 0; }, was));
        return ort.value_or(P::Ort{});
    }

    bool FeldGezeigt(const std::wstring& klasse)
    {
        for (const P::Ort& ort : programm.Orte(ikon))
            if (ort.Klasse == klasse && ort.Gezeigt)
                return true;
        return false;
    }

    // A place of the window that only the background picture covers: a user's mouse
    // there lights nothing.
    POINT FreierPunkt()
    {
        const std::vector<P::Ort> orte = programm.Orte(ikon);
        RECT fenster{};
        GetWindowRect(ikon, &fenster);
        const P::Ort* hintergrund = nullptr;
        for (const P::Ort& ort : orte)
            if (ort.Gezeigt && ort.Klasse == L"-" && ort.Caption.empty() &&
                (!hintergrund || ort.Hoehe() > hintergrund->Hoehe()))
                hintergrund = &ort;
        for (LONG y = fenster.top + 60; y < fenster.bottom - 40; y += 7)
            for (LONG x = fenster.left + 10; x < fenster.right - 10; x += 7) {
                bool frei = hintergrund && PtInRect(&hintergrund->Rechteck, POINT{x, y});
                for (const P::Ort& ort : orte)
                    if (frei && &ort != hintergrund && ort.Gezeigt) {
                        RECT umgebung = ort.Rechteck;
                        InflateRect(&umgebung, 4, 4);
                        frei = !PtInRect(&umgebung, POINT{x, y});
                    }
                if (frei)
                    return {x, y};
            }
        ADD_FAILURE() << "no free place in the icon maker";
        return {fenster.left, fenster.top};
    }

    P programm;
    HWND ikon = nullptr;
};

// The mouse over a part lights it; over the next part the first one goes dark again.
TEST_F(IkonmacherBedienungExklusiv, TeileLeuchtenUnterDerMausUndErloeschenBeimNaechsten)
{
    Oeffnen();
    struct Teil {
        const wchar_t* caption;
        const char* wie;
    };
    const Teil teile[] = {
        {L"&Abbrechen", "opaque background"},
        {L"Bildprogramm", "opaque background"},
        {L"Infos", "opaque background"},
        {L"Einzelbild", "opaque background"},
        {L"favicon.ico", "border"},
        {L"Transparenter Bereich...", "border"},
        {L"16x16", "bold, with its preview's border"},
        {L"32x32", "bold, with its preview's border"},
        {L"32 Bit", "bold"},
        {L"Dateipfad...", "opaque background"},
    };
    std::vector<P::Ort> orte;
    for (const Teil& teil : teile)
        orte.push_back(Gezeigt(P::MitCaption(teil.caption), "the part " + Utf8(teil.caption), ikon));
    // The background resets every highlight; what the parts look like there is their dark look.
    programm.MausHin(FreierPunkt());
    std::vector<std::vector<COLORREF>> dunkel;
    for (const P::Ort& ort : orte)
        dunkel.push_back(Pixel(ort.Rechteck));
    programm.Bildschirmfoto(L"ikonmacher_dunkel");
    for (size_t i = 0; i < orte.size(); ++i) {
        SCOPED_TRACE(Utf8(teile[i].caption));
        programm.MausHin(orte[i].Mitte());
        EXPECT_TRUE(WartenBis([&] { return Pixel(orte[i].Rechteck) != dunkel[i]; },
                              std::string("the part lit: ") + teile[i].wie));
        if (i > 0) {
            EXPECT_TRUE(WartenBis([&] { return Pixel(orte[i - 1].Rechteck) == dunkel[i - 1]; },
                                  "the part before dark again: " + Utf8(teile[i - 1].caption)));
        }
        if (i == 1)
            programm.Bildschirmfoto(L"ikonmacher_leuchtet");
    }
    programm.MausHin(FreierPunkt());
    EXPECT_TRUE(WartenBis([&] { return Pixel(orte.back().Rechteck) == dunkel.back(); }, "the last part dark again"));
}

// "Ordnerliste Ein/Ausblenden" of "&Datei" shows the folder's file list, "Dateienliste vom
// Ordner Ein/Ausblenden" of "&Bearbeiten" hides it again.
TEST_F(IkonmacherBedienungExklusiv, MenuepunkteBlendenDieOrdnerlisteEinUndAus)
{
    Oeffnen();
    ASSERT_FALSE(FeldGezeigt(L"ListBox"));
    programm.Taste('D', {VK_MENU});
    // Item 8, the separator after item 1 skipped.
    for (int i = 0; i < 7; ++i)
        programm.Taste(VK_DOWN);
    programm.Bildschirmfoto(L"ikonmacher_dateimenue");
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return FeldGezeigt(L"ListBox"); }, "the folder's file list shown"));
    programm.Bildschirmfoto(L"ikonmacher_ordnerliste");
    programm.Taste('B', {VK_MENU});
    for (int i = 0; i < 7; ++i)
        programm.Taste(VK_DOWN);
    programm.Bildschirmfoto(L"ikonmacher_bearbeitenmenue");
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return !FeldGezeigt(L"ListBox"); }, "the folder's file list hidden"));
}

// The two entries carry a check mark while the folder's file list is shown, seen in the
// menus as they open.
TEST_F(IkonmacherBedienungExklusiv, MenuepunkteTragenDenHakenDerOrdnerliste)
{
    Oeffnen();
    const std::wstring ordnerliste = L"Ordnerliste          Ein/Ausblenden";
    const std::wstring dateienliste = L"Dateienliste vom Ordner           Ein/Ausblenden";
    // The open menu's entry once it is on the screen.
    const auto punkt = [&](const std::wstring& menue, const std::wstring& text) {
        EXPECT_TRUE(programm.Menue({menue}, ikon));
        std::optional<P::Ort> gefunden;
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Ort& ort : programm.Menuepunkte(ikon))
                    if (ort.Caption == text)
                        gefunden = ort;
                return gefunden.has_value();
            },
            "the entry " + Utf8(text)));
        return gefunden.value_or(P::Ort{});
    };
    // Clicked again, the bar's entry closes its menu (Esc would, on its release, also hide the list).
    const auto zu = [&](const std::wstring& menue) {
        EXPECT_TRUE(programm.Menue({menue}, ikon));
        EXPECT_TRUE(WartenBis([&] { return programm.Menuepunkte(ikon).empty(); }, "the menu closed"));
    };
    EXPECT_FALSE(punkt(L"Datei", ordnerliste).Haken);
    zu(L"Datei");
    const P::Ort eintrag = punkt(L"Bearbeiten", dateienliste);
    EXPECT_FALSE(eintrag.Haken);
    programm.Klicken(eintrag);
    EXPECT_TRUE(WartenBis([&] { return FeldGezeigt(L"ListBox"); }, "the folder's file list shown"));
    EXPECT_TRUE(punkt(L"Datei", ordnerliste).Haken);
    programm.Bildschirmfoto(L"ikonmacher_haken");
    zu(L"Datei");
    EXPECT_TRUE(punkt(L"Bearbeiten", dateienliste).Haken);
    zu(L"Bearbeiten");
}

}  // namespace
