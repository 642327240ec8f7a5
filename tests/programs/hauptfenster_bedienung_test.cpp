#include "common/dialogs/dialoge.h"
#include "tests/support/papierkorb.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// The main window driven as a user drives it: clicks at the places the window shows, keys
// held as a person holds them, questions answered from the script.
namespace {

using P = Programmbedienung;

std::string Utf8(const std::wstring& text)
{
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

class HauptfensterBedienungExklusiv : public testing::Test {
protected:
    // Waits until the control is shown, then returns its place.
    P::Ort Gezeigt(const P::Auswahl& auswahl, const std::string& was)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis([&] { return (ort = programm.Finden(auswahl)).has_value() && ort->Hoehe() > 0; }, was));
        return ort.value_or(P::Ort{});
    }

    // Types an address into the address line and presses Enter.
    void Adressieren(const std::wstring& adresse)
    {
        programm.Klicken(Gezeigt(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"), "the address line"));
        programm.Taste(VK_HOME);
        programm.Taste(VK_END, {VK_SHIFT});
        programm.Tippen(adresse);
        programm.Taste(VK_RETURN);
    }

    // The folder caption shows the folder once it is read.
    void OrdnerGelesen(const std::wstring& ordner)
    {
        const std::wstring name = std::filesystem::path(ordner).filename().wstring();
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Ort& ort : programm.Orte())
                    if (ort.Gezeigt && ort.Tipp == L"Neu einlesen / Liste" && ort.Caption.find(name) != std::wstring::npos)
                        return true;
                return false;
            },
            "the folder caption naming " + Utf8(name)));
    }

    // Clicks the first entry of the simple file list.
    void ErsteDateiMarkieren()
    {
        const P::Ort liste = Gezeigt(P::MitTipp(L"Dateien im Ordner"), "the file list");
        programm.Klicken(POINT{liste.Rechteck.left + 40, liste.Rechteck.top + 8});
    }

    P programm;
};

TEST_F(HauptfensterBedienungExklusiv, AdresseUndEnterZeigenDenOrdner)
{
    programm.Datei(L"Unterordner\\a.txt");
    const std::wstring ordner = programm.Ordner() + L"\\Unterordner";
    ASSERT_TRUE(programm.Starten());
    Adressieren(ordner);
    OrdnerGelesen(ordner);
    programm.Bildschirmfoto(L"adresse");
}

}  // namespace
