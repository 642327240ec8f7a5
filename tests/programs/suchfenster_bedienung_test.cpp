#include "common/dialogs/dialoge.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

// The search window driven as a new user drives it: the main window's menu, a name typed into the
// search box, Enter, Yes to building the index list, Enter again.
namespace {

using P = Programmbedienung;

std::wstring Klein(std::wstring text)
{
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The index lists in the program's temp folder, which this test process shares.
std::wstring Indexordner()
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    return std::wstring(temp) + L"Quendrix\\";
}

void IndexlistenLoeschen()
{
    DeleteFileW((Indexordner() + L"Suchmachine.txt").c_str());
    DeleteFileW((Indexordner() + L"SuchmaschineHauptOrdnerliste.txt").c_str());
}

class SuchfensterBedienungExklusiv : public testing::Test {
protected:
    SuchfensterBedienungExklusiv() { IndexlistenLoeschen(); }
    ~SuchfensterBedienungExklusiv() override { IndexlistenLoeschen(); }

    // The caption of the search window's shown control that fits, empty when there is none.
    std::wstring Caption(const P::Auswahl& auswahl)
    {
        const HWND suche = programm.Fenster(L"Ordner-Datei-Suche");
        if (!suche)
            return {};
        const auto ort = programm.Finden(auswahl, suche);
        return ort && ort->Gezeigt ? ort->Caption : std::wstring();
    }

    // The menu "Ordner-Datei-Suche", ninth on the bar, by F10 and the arrows; its first item.
    // The search window, once it shows.
    HWND SucheOeffnen()
    {
        programm.Taste(VK_F10);
        for (int i = 0; i < 8; ++i)
            programm.Taste(VK_RIGHT);
        programm.Taste(VK_DOWN);
        programm.Taste(VK_RETURN);
        EXPECT_TRUE(WartenBis([&] { return programm.Fenster(L"Ordner-Datei-Suche") != nullptr; }, "the search window"));
        return programm.Fenster(L"Ordner-Datei-Suche");
    }

    P programm;
};

TEST_F(SuchfensterBedienungExklusiv, MenueSucheBautDenIndexUndFindetDieDatei)
{
    const std::wstring name = L"Suchziel" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    const std::wstring ziel = programm.Datei(name);
    programm.Antwort(L"MsgBox", L"Liste (noch) nicht gefunden", vbYes);
    ASSERT_TRUE(programm.Starten());

    const HWND suche = SucheOeffnen();
    programm.Bildschirmfoto(L"suche_menue");
    ASSERT_TRUE(suche);
    wchar_t titel[256] = {};
    GetWindowTextW(suche, titel, 256);
    EXPECT_STREQ(titel, L"Quendrix - Ordner-Datei-Suche");
    const auto pfadfeld = P::MitTipp(L"Aktueller oder markierter Pfad aus der Ergebnis-Liste");
    EXPECT_TRUE(programm.Finden(P::MitCaption(L"Indexliste erstellt  (-Fehlt noch) Aktualisieren?"), suche).has_value());

    std::optional<P::Ort> suchfeld;
    ASSERT_TRUE(WartenBis([&] {
        suchfeld = programm.Finden([](const P::Ort& ort) { return ort.Klasse == L"Edit" && ort.Gezeigt; }, suche);
        return suchfeld.has_value();
    }, "the search box"));
    programm.Klicken(*suchfeld);
    programm.Tippen(name);
    EXPECT_TRUE(WartenBis([&] { return programm.Finden(P::MitCaption(name), suche).has_value(); }, "the typed name"));
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return Caption(P::MitCaption(L"Indexliste erstellt  (-Fehlt noch) Aktualisieren?")).empty()
                                       && GetFileAttributesW((Indexordner() + L"Suchmachine.txt").c_str())
                                              != INVALID_FILE_ATTRIBUTES; },
                          "the index list built", std::chrono::milliseconds(120000)));
    programm.Bildschirmfoto(L"suche_index");

    programm.Klicken(*suchfeld);
    programm.Taste(VK_RETURN);
    std::wstring summe;
    EXPECT_TRUE(WartenBis([&] {
        for (const P::Ort& ort : programm.Orte(suche))
            if (ort.Caption.starts_with(L"Gefunden:"))
                summe = ort.Caption;
        return !summe.empty();
    }, "the search's summary"));
    EXPECT_TRUE(std::regex_match(summe, std::wregex(L"Gefunden: 0 Ordner und 1 Dateien, Dauer 00:00:0\\d")));
    EXPECT_TRUE(WartenBis([&] { return Klein(Caption(pfadfeld)) == Klein(ziel); }, "the found file's path in the path box"));
    programm.Bildschirmfoto(L"suche_treffer");

    // ">>Erste Adresszeile" hands the path to the main window's address line.
    programm.Antwort(L"MsgBox", L"Die Pfadzeile in die Zwischenablage kopieren?", vbCancel);
    programm.Klicken(programm.Finden(P::MitCaption(L">>Erste Adresszeile"), suche).value_or(P::Ort{}));
    EXPECT_TRUE(WartenBis([&] {
        const auto adresse = programm.Finden(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"));
        return adresse && Klein(adresse->Caption) == Klein(ziel);
    }, "the path in the main window's address line"));
}

// The aids to the search text reached by the mouse: the template button and a row of its
// list, the folder menu, a right click that opens the list of remembered searches, and the
// searched-folders tree with its button.
TEST_F(SuchfensterBedienungExklusiv, VorlagenOrdnermenueUndDurchsuchteOrdner)
{
    ASSERT_TRUE(programm.Starten());
    const HWND suche = SucheOeffnen();
    ASSERT_TRUE(suche);
    const auto suchfeld = [](const P::Ort& ort) { return ort.Klasse == L"Edit" && ort.Gezeigt; };
    const auto vorlagen = P::MitKlasse(L"SysListView32", L"");
    const auto offen = [&] {
        const auto ort = programm.Finden(vorlagen, suche);
        return ort && ort->Gezeigt;
    };
    const auto knopf = programm.Finden(P::MitTipp(L"Vorlagen für Suchzeichen"), suche);
    ASSERT_TRUE(knopf.has_value());

    // The list under the button; a click on the picture row puts its pattern into the search box.
    programm.Klicken(*knopf);
    std::optional<P::Ort> liste;
    std::vector<P::Zeile> zeilen;
    ASSERT_TRUE(WartenBis([&] {
        liste = programm.Finden(vorlagen, suche);
        zeilen = liste && liste->Gezeigt ? programm.Zeilen(*liste) : std::vector<P::Zeile>{};
        return zeilen.size() >= 10;
    }, "the template list"));
    programm.Bildschirmfoto(L"suche_vorlagen");
    EXPECT_EQ(zeilen.front().Text, L"[Abbrechen]");
    EXPECT_EQ(zeilen[3].Text, L"*.j*pg    (Bildformat)");
    programm.Klicken(zeilen[3].Mitte());
    EXPECT_TRUE(WartenBis([&] {
        const auto feld = programm.Finden(suchfeld, suche);
        return feld && feld->Caption == L"*.j*pg" && !offen();
    }, "the pattern in the search box and the list closed"));

    // The folder menu's temp folder, with "\" at its end.
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    ASSERT_TRUE(programm.Menue({L"Ordner", L"Temp-Ordner"}, suche));
    EXPECT_TRUE(WartenBis([&] {
        const auto feld = programm.Finden(suchfeld, suche);
        return feld && Klein(feld->Caption) == Klein(temp);
    }, "the temp folder in the search box"));

    // The tree without a main-folder list: its notice, then the tree and its button; the
    // button hides both, and so does Esc.
    const auto schliessen = P::MitTipp(L"Liste Durchsuchte_Ordner ausblenden.");
    const auto baum = P::MitTipp(L"Durchsuchte_Ordner");
    std::optional<P::Ort> knopf5;
    for (const bool mitEsc : {false, true}) {
        programm.Antwort(L"MsgBox", L"Datei nicht gefunden. Die Infos stehen nicht zur Verfügung.", vbOK);
        ASSERT_TRUE(programm.Menue({L"Durchsuchte_Ordner"}, suche));
        ASSERT_TRUE(WartenBis([&] {
            knopf5 = programm.Finden(schliessen, suche);
            return knopf5 && programm.Finden(baum, suche);
        }, "the tree and its button"));
        programm.Bildschirmfoto(L"suche_durchsuchte_ordner");
        if (mitEsc)
            programm.Taste(VK_ESCAPE);
        else
            programm.Klicken(*knopf5);
        EXPECT_TRUE(WartenBis([&] { return !programm.Finden(schliessen, suche) && !programm.Finden(baum, suche); },
                              "the tree and its button hidden"));
    }

    // A right click on the list opens the list dialog of the remembered searches.
    programm.Klicken(*knopf);
    ASSERT_TRUE(WartenBis([&] {
        liste = programm.Finden(vorlagen, suche);
        zeilen = liste ? programm.Zeilen(*liste) : std::vector<P::Zeile>{};
        return zeilen.size() >= 10;
    }, "the template list again"));
    programm.Klicken(zeilen[1].Mitte(), true);
    EXPECT_TRUE(WartenBis([&] { return programm.Fenster(L"Öffnen-Liste...") != nullptr && !offen(); },
                          "the list dialog open and the template list closed"));
}

}  // namespace
