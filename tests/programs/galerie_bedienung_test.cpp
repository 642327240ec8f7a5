#include "common/runtime/utf8.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

// Zelqor's gallery driven as a user drives it.
namespace {

using P = Programmbedienung;

class GalerieBedienungExklusiv : public testing::Test {
protected:
    GalerieBedienungExklusiv() : programm(L"zelqor\\Zelqor.exe") {}

    P::Ort Gezeigt(const P::Auswahl& auswahl, const std::string& was, HWND fenster = nullptr)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis(
            [&] { return (ort = programm.Finden(auswahl, fenster)).has_value() && ort->Gezeigt && ort->Hoehe() > 0; }, was));
        return ort.value_or(P::Ort{});
    }

    P programm;
};

// The gallery's "Album+Dia" button opens the album editor on the gallery's folder, read.
TEST_F(GalerieBedienungExklusiv, AlbumKnopfOeffnetDenAlbumeditorAufDemGalerieordner)
{
    ASSERT_TRUE(programm.Starten());
    if (!programm.Finden(P::MitTipp(L"Album+Dia")))
        programm.Klicken(Gezeigt(P::MitTipp(L"Umschalten zur Bilder-Galerie    [Strg]=Seitenwechsel"), "the gallery label"));
    programm.Klicken(Gezeigt(P::MitTipp(L"Album+Dia"), "the gallery's album button"));
    HWND album = nullptr;
    ASSERT_TRUE(WartenBis([&] { return (album = programm.Fenster(L"Album: ")) != nullptr; }, "the album editor"));
    const auto gelesen = [&] {
        for (const P::Ort& ort : programm.Orte(album))
            if (ort.Gezeigt && ort.Caption.starts_with(L"Filter: "))
                return true;
        return false;
    };
    EXPECT_TRUE(WartenBis(gelesen, "the album editor's count of the folder"));
    programm.Bildschirmfoto(L"galerie_album");
    wchar_t titel[256] = {};
    GetWindowTextW(album, titel, 256);
    // With fresh settings the gallery's folder is the program's temp folder "~ZQ".
    EXPECT_EQ(std::wstring(titel), L"Album: ~ZQ  - Zelqor") << qx::Utf8(titel);
}

}  // namespace
