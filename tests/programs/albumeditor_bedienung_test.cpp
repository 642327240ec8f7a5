#include "common/dialogs/dialoge.h"
#include "tests/support/papierkorb.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

// The album editor driven as a user drives it: opened from the main window's toolbar, a
// folder typed into its address box, the list sorted by a click on its header, a file
// deleted with Del, an album saved into the folder.
namespace {

using P = Programmbedienung;

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Inhalt(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

class AlbumeditorBedienungExklusiv : public testing::Test {
protected:
    void SetUp() override
    {
        for (const wchar_t* name : {L"a.txt", L"bild1.jpg", L"bild2.jpg", L"zeta.txt"})
            programm.Datei(std::wstring(L"album\\") + name);
        ordner = programm.Ordner() + L"\\album";
    }

    // The place of a shown control of the window once one fits.
    P::Ort Gezeigt(HWND fenster, const P::Auswahl& auswahl, const std::string& was)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis(
            [&] { return (ort = programm.Finden(auswahl, fenster)).has_value() && ort->Gezeigt && ort->Hoehe() > 0; }, was));
        return ort.value_or(P::Ort{});
    }

    // The fixture folder typed into the main window's address line (the start-up writes its
    // own folder there once: typed again until the line holds it), then "Album" on the toolbar.
    HWND AlbumMitOrdnerOeffnen()
    {
        const auto zeile = P::MitTipp(L"Eingabe + Abschlußtaste / Menü");
        bool getippt = false;
        for (int versuch = 0; versuch < 3 && !getippt; ++versuch) {
            programm.Klicken(Gezeigt(nullptr, zeile, "the address line"));
            programm.Taste(VK_HOME);
            programm.Taste(VK_END, {VK_SHIFT});
            programm.Tippen(ordner);
            getippt = WartenBis([&] { return programm.Finden(zeile) && programm.Finden(zeile)->Caption == ordner; },
                                "the typed folder in the address line", std::chrono::milliseconds(5000));
        }
        programm.Taste(VK_RETURN);
        programm.Klicken(Gezeigt(nullptr, [](const P::Ort& o) { return o.Klasse == L"Knopf:Album"; }, "the Album key"));
        HWND album = nullptr;
        EXPECT_TRUE(WartenBis([&] { return (album = programm.Fenster(L"Album: album")) != nullptr; }, "the album editor"));
        if (!album) {
            programm.Bildschirmfoto(L"album_fehlt");
            return nullptr;
        }
        EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 4 von 4 Dateien, 1 S."); },
                              "the count of the folder"));
        return album;
    }

    // The count label's caption.
    std::wstring Zaehlung(HWND album)
    {
        for (const P::Ort& ort : programm.Orte(album))
            if (ort.Gezeigt && ort.Caption.starts_with(L"Filter: "))
                return ort.Caption;
        return {};
    }

    // The file list: the largest shown list view of the window.
    P::Ort Dateiliste(HWND album)
    {
        P::Ort groesste;
        long flaeche = 0;
        for (const P::Ort& ort : programm.Orte(album)) {
            const long f = (ort.Rechteck.right - ort.Rechteck.left) * ort.Hoehe();
            if (ort.Gezeigt && ort.Klasse == L"SysListView32" && f > flaeche) {
                groesste = ort;
                flaeche = f;
            }
        }
        return groesste;
    }

    P programm;
    std::wstring ordner;
};

// A click on the name header turns the name order round, so the first row is the last
// name; Del on it sends that file, and only that one, to the recycle bin.
TEST_F(AlbumeditorBedienungExklusiv, SymbolleisteOeffnetSpaltenklickSortiertEntfLoescht)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    EXPECT_NE(programm.Finden(P::MitCaption(L"Ordner: album"), album), std::nullopt);
    programm.Bildschirmfoto(L"album_seite1");

    const P::Ort liste = Dateiliste(album);
    ASSERT_GT(liste.Hoehe(), 60);
    programm.Klicken(POINT{liste.Rechteck.left + 30, liste.Rechteck.top + 10});  // the name header
    programm.Klicken(POINT{liste.Rechteck.left + 30, liste.Rechteck.top + 29});  // the first row
    programm.Taste(VK_DELETE);
    EXPECT_TRUE(programm.SystemfrageBestaetigen());
    const std::wstring zeta = ordner + L"\\zeta.txt";
    EXPECT_TRUE(WartenBis([&] { return !Vorhanden(zeta) && papierkorb::Enthaelt(zeta); }, "zeta.txt in the recycle bin"));
    EXPECT_TRUE(Vorhanden(ordner + L"\\a.txt"));
    EXPECT_TRUE(Vorhanden(ordner + L"\\bild1.jpg"));
    programm.Bildschirmfoto(L"album_geloescht");
}

// "Speichern..." with both questions answered OK writes the album page into the folder,
// linking the folder's pictures.
TEST_F(AlbumeditorBedienungExklusiv, SpeichernSchreibtDieAlbumseiteInDenOrdner)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    programm.Antwort(L"MsgBox", L"Albumseiten erstellen und in den Ordner speichern?", vbOK);
    programm.Antwort(L"MsgBox", L"Albumdateien in diesen Ordner speichern?", vbOK);
    programm.Klicken(Gezeigt(album, P::MitCaption(L"&Speichern..."), "the save button"));
    const std::wstring seite = ordner + L"\\albumseite_quendrix_001.html";
    EXPECT_TRUE(WartenBis([&] { return Inhalt(seite).find("bild2.jpg") != std::string::npos; }, "the album page"));
    EXPECT_NE(Inhalt(seite).find("alt=\"zeta.txt\""), std::string::npos);
    programm.Bildschirmfoto(L"album_gespeichert");
}

// The roller of folders opens over the file list and Esc closes it; the preview button opens
// the preview of the marked file and Esc closes it; the album switch opens the title editor.
TEST_F(AlbumeditorBedienungExklusiv, RolladenVorschauUndTitelEditor)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto listen = [&] {
        int n = 0;
        for (const P::Ort& ort : programm.Orte(album))
            n += ort.Gezeigt && ort.Klasse == L"SysListView32" && ort.Hoehe() > 60 ? 1 : 0;
        return n;
    };
    const int listenhoehe = Dateiliste(album).Hoehe();
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Liste der Ordner / Gemerkte Ordner"), "the roller key"));
    EXPECT_TRUE(WartenBis([&] { return listen() == 2 && Dateiliste(album).Hoehe() > listenhoehe; },
                          "the roller rolled open over the file list"));
    programm.Bildschirmfoto(L"album_rolladen");
    programm.Taste(VK_ESCAPE);
    EXPECT_TRUE(WartenBis([&] { return listen() == 1 && Dateiliste(album).Hoehe() == listenhoehe; }, "the roller closed"));

    const P::Ort liste = Dateiliste(album);
    programm.Klicken(POINT{liste.Rechteck.left + 30, liste.Rechteck.top + 29});
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Vorschau  [Alt+V]"), "the preview button"));
    Gezeigt(album, P::MitCaption(L"&Abbrechen [Esc]"), "the preview's button strip");
    programm.Bildschirmfoto(L"album_vorschau");
    programm.Taste(VK_ESCAPE);
    EXPECT_TRUE(WartenBis([&] { return !programm.Finden(P::MitCaption(L"&Abbrechen [Esc]"), album).has_value(); },
                          "the preview closed"));

    programm.Klicken(Gezeigt(album, P::MitTipp(L"Albumseiten in den Ordner speichern / temporär zeigen"), "the album switch"));
    Gezeigt(album, P::MitCaption(L"Standardtitel"), "the title editor");
    EXPECT_TRUE(WartenBis([&] { return !programm.Finden(P::MitCaption(L"Speichern..."), album).has_value(); },
                          "the album button hidden in the saving mode"));
    programm.Bildschirmfoto(L"album_titel");
}

}  // namespace
