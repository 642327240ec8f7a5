#include "common/dialogs/dialoge.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// The copier driven as a user drives it: opened by the main window's toolbar key, a folder
// typed into pane 1's address field and read with Enter, the size button's right click.
namespace {

using P = Programmbedienung;

class KopiererBedienungExklusiv : public testing::Test {
protected:
    // The shown control of the window that fits and lies furthest left (pane 1 of two twins).
    std::optional<P::Ort> Links(HWND fenster, const P::Auswahl& auswahl) const
    {
        std::optional<P::Ort> links;
        for (const P::Ort& ort : programm.Orte(fenster))
            if (ort.Gezeigt && ort.Hoehe() > 0 && auswahl(ort) && (!links || ort.Rechteck.left < links->Rechteck.left))
                links = ort;
        return links;
    }

    P::Ort Warten(HWND fenster, const P::Auswahl& auswahl, const std::string& was)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis([&] { return (ort = Links(fenster, auswahl)).has_value(); }, was));
        return ort.value_or(P::Ort{});
    }

    P programm;
};

TEST_F(KopiererBedienungExklusiv, WerkzeugtasteOeffnetDenKopiererUndEinOrdnerWirdGelesen)
{
    programm.Datei(L"Bilder\\a.txt", std::string(3000, 'a'));
    programm.Datei(L"Bilder\\b.txt", "b");
    const std::wstring ordner = programm.Ordner() + L"\\Bilder\\";
    ASSERT_TRUE(programm.Starten());

    const P::Ort knopf = Warten(programm.Hauptfenster(), [](const P::Ort& o) { return o.Klasse == L"Knopf:ABKopierer"; },
                                "the toolbar key ABKopierer");
    programm.Klicken(knopf);
    HWND kopierer = nullptr;
    ASSERT_TRUE(WartenBis([&] { return (kopierer = programm.Fenster(L"ABKopierer - ")) != nullptr; }, "the copier"));

    // The first activation reads the saved folders into both panes and writes their address
    // fields; typing waits for that (input during a reading asks whether to go on), and a text overwritten meanwhile is typed again, as a user would.
    const auto lesungen = [&] {
        int n = 0;
        for (const P::Ort& ort : programm.Orte(kopierer))
            n += ort.Gezeigt && ort.Caption.find(L" Datei(en) =") != std::wstring::npos;
        return n;
    };
    EXPECT_TRUE(WartenBis([&] { return lesungen() == 2; }, "both panes' first readings"));
    const auto feld = P::MitTipp(L"Eingabe + Abschlußtaste / Menü");
    bool getippt = false;
    for (int versuch = 0; versuch < 3 && !getippt; ++versuch) {
        programm.Klicken(Warten(kopierer, feld, "pane 1's address field"));
        programm.Taste(VK_HOME, {VK_CONTROL});  // the field wraps a long address: the whole text
        programm.Taste(VK_END, {VK_CONTROL, VK_SHIFT});
        programm.Tippen(ordner);
        getippt = WartenBis([&] { return Links(kopierer, feld) && Links(kopierer, feld)->Caption == ordner; },
                            "the typed folder in pane 1's address field", std::chrono::milliseconds(5000));
    }
    ASSERT_TRUE(getippt);
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis(
        [&] { return Links(kopierer, [](const P::Ort& o) { return o.Caption.starts_with(L"2 von 2 Datei(en)"); }).has_value(); },
        "pane 1's count label after Enter read the folder"));
    EXPECT_TRUE(Links(kopierer, P::MitTipp(L"Neu einlesen? " + ordner)).has_value()) << "pane 1's path label";

    const P::Ort groesse = Warten(kopierer, P::MitTipp(L"Dateien nach Größe sortiert / Info  1000 KB = 1 MB"),
                                  "pane 1's size sort button");
    EXPECT_GE(groesse.Hoehe(), 20);
    programm.Bildschirmfoto(L"kopierer");
    programm.Antwort(L"MsgBox", L"Kleine Info zu Bit und Byte", vbOK);
    programm.Klicken(groesse, true);
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Kleine Info zu Bit und Byte"}); },
                          "the size information box after a right click"));
}

}  // namespace
