#include "common/dialogs/dialoge.h"
#include "common/runtime/utf8.h"
#include "tests/support/papierkorb.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A value of the program's settings under "Optionen".
std::wstring Einstellung(const wchar_t* name)
{
    wchar_t wert[512] = L"";
    DWORD groesse = sizeof wert;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Quendrix\\Optionen", name, RRF_RT_REG_SZ,
                     nullptr, wert, &groesse) != ERROR_SUCCESS)
        return {};
    return wert;
}

// A file of the program's own temp folder.
std::wstring Temp(const std::wstring& name)
{
    wchar_t puffer[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, puffer);
    return std::wstring(puffer) + L"Quendrix\\" + name;
}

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
    // own folder there once: typed again until the line holds it), then "Album" on the toolbar;
    // dateien: the files of the folder.
    HWND AlbumMitOrdnerOeffnen(int dateien = 4)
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
        const std::wstring zaehlung = L"Filter: " + std::to_wstring(dateien) + L" von " + std::to_wstring(dateien) + L" Dateien, 1 S.";
        EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(zaehlung); }, "the count of the folder"))
            << qx::Utf8(Zaehlung(album));
        return album;
    }

    // The captions of the window's menu bar, left to right.
    std::vector<std::wstring> Menueleiste(HWND fenster)
    {
        std::vector<std::wstring> texte;
        for (const P::Ort& ort : programm.Orte(fenster))
            if (ort.Klasse == L"Menüleiste")
                texte.push_back(ort.Caption);
        return texte;
    }

    // The first row of the file list clicked and the preview button: the preview page written.
    void Vorschau(HWND album)
    {
        const P::Ort liste = Dateiliste(album);
        programm.Klicken(POINT{liste.Rechteck.left + 30, liste.Rechteck.top + 29});
        programm.Klicken(Gezeigt(album, P::MitTipp(L"Vorschau  [Alt+V]"), "the preview button"));
        Gezeigt(album, P::MitCaption(L"&Abbrechen [Esc]"), "the preview's button strip");
        EXPECT_TRUE(WartenBis([&] { return Vorhanden(Temp(L"~VorschaufensterAlbum.html")); }, "the preview page"));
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

    // The shown control whose caption ends with the text (the address box shows a path).
    std::optional<P::Ort> MitEnde(HWND fenster, const std::wstring& ende)
    {
        for (const P::Ort& ort : programm.Orte(fenster))
            if (ort.Gezeigt && ort.Caption.ends_with(ende))
                return ort;
        return std::nullopt;
    }

    // A click on the list row of that name.
    void ZeileKlicken(HWND album, const std::wstring& name)
    {
        std::optional<P::Zeile> gefunden;
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Zeile& zeile : programm.Zeilen(Dateiliste(album)))
                    if (zeile.Text == name && zeile.Rechteck.bottom > zeile.Rechteck.top)
                        gefunden = zeile;
                return gefunden.has_value();
            },
            "the row " + std::string(name.begin(), name.end())));
        if (gefunden)
            programm.Klicken(gefunden->Mitte());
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

// Esc pressed and released while the roller rolls open closes it for good; Esc before a read
// makes the read's first check ask, and Cancel there leaves the list empty with the cancel hint.
TEST_F(AlbumeditorBedienungExklusiv, EscHaeltRolladenUndEinlesenAn)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto rolladen = [&] {
        int n = 0;
        for (const P::Ort& ort : programm.Orte(album))
            n += ort.Gezeigt && ort.Klasse == L"SysListView32" && ort.Hoehe() > 0 ? 1 : 0;
        return n > 1;
    };
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Liste der Ordner / Gemerkte Ordner"), "the roller key"));
    programm.Taste(VK_ESCAPE);
    EXPECT_TRUE(WartenBis([&] { return !rolladen(); }, "the roller closed by Esc"));

    programm.Taste(VK_ESCAPE);
    programm.Antwort(L"MsgBox", L"Der Vorgang wurde durch eine Eingabe unterbrochen.", vbCancel);
    programm.Klicken(Gezeigt(album, P::MitCaption(L"Neu einlesen? Abbrechen mit [Esc]"), "the read-again hint"));
    EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 0 von 4 Dateien"); }, "the cancelled read"));
    EXPECT_TRUE(programm.Finden(P::MitCaption(L"Abbruch. Neu einlesen? Abbrechen mit [Esc]"), album).has_value());
    EXPECT_TRUE(programm.Zeilen(Dateiliste(album)).empty());
    EXPECT_FALSE(rolladen());
    programm.Bildschirmfoto(L"album_esc_abbruch");
}

// Damaged pictures (empty, cut off after the header, text named .jpg) are listed, previewed one
// after the other by the step button, the space bar and the auto-advance without harm, and
// written into the temporary album.
TEST_F(AlbumeditorBedienungExklusiv, BeschaedigteBilderVorschauUndAlbum)
{
    programm.Datei(L"album\\halb.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43\x00\x08", 27));
    programm.Datei(L"album\\leer.jpg", "");
    programm.Datei(L"album\\x.jpg", "kein Bild\r\n");
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen(7);
    ASSERT_TRUE(album);

    ZeileKlicken(album, L"halb.jpg");
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Vorschau  [Alt+V]"), "the preview button"));
    Gezeigt(album, P::MitCaption(L"&Abbrechen [Esc]"), "the preview's button strip");
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"\\halb.jpg").has_value(); }, "the cut-off picture previewed"));
    programm.Bildschirmfoto(L"album_vorschau_halb");
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Nächste Datei  [Leertaste]"), "the next button"));
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"\\leer.jpg").has_value(); }, "the empty picture previewed"));
    programm.Bildschirmfoto(L"album_vorschau_leer");
    programm.Taste(VK_SPACE);
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"\\x.jpg").has_value(); }, "the text named .jpg previewed"));
    programm.Bildschirmfoto(L"album_vorschau_x");
    programm.Klicken(Gezeigt(album, P::MitCaption(L"Dia"), "the auto-advance button"));
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"\\zeta.txt").has_value(); }, "the auto-advance to the last row",
                          std::chrono::seconds(30)));
    ASSERT_TRUE(programm.Laeuft());
    programm.Taste(VK_ESCAPE);
    EXPECT_TRUE(WartenBis([&] { return !programm.Finden(P::MitCaption(L"&Abbrechen [Esc]"), album).has_value(); },
                          "the preview closed"));

    programm.Klicken(Gezeigt(album, P::MitCaption(L"&Album  (1 S.)"), "the album button"));
    std::wstring seite;
    EXPECT_TRUE(WartenBis(
        [&] {
            // The command line names the page in quotes.
            for (const P::Protokollzeile& zeile : programm.Protokoll())
                for (const std::wstring& feld : zeile)
                    if (feld.ends_with(L"_001.html\""))
                        seite = feld.substr(1, feld.size() - 2);
            return !seite.empty();
        },
        "the temporary album opened"));
    const std::string text = Inhalt(seite);
    for (const char* name : {"halb.jpg", "leer.jpg", "x.jpg"})
        EXPECT_NE(text.find(std::string("alt=\"") + name + "\""), std::string::npos) << name;
    EXPECT_TRUE(programm.Laeuft());
}

// The title editor: a typed title accepted by OK goes into its preview page; "HG-Farbe" with
// the right button opens the colour-name window without a question first.
TEST_F(AlbumeditorBedienungExklusiv, TitelOkUndHintergrundfarbeRechts)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Albumseiten in den Ordner speichern / temporär zeigen"), "the album switch"));
    Gezeigt(album, P::MitCaption(L"Standardtitel"), "the title editor");
    const P::Ort titel = Gezeigt(album, [](const P::Ort& o) { return o.Klasse == L"RichEdit50W" && o.Hoehe() > 60; },
                                 "the title box");
    programm.Klicken(titel);
    programm.Taste('A', {VK_CONTROL});
    programm.Tippen(L"Sommer am See");
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"Sommer am See").has_value(); }, "the typed title"));
    programm.Klicken(Gezeigt(album, P::MitCaption(L"&OK"), "the OK button"));
    EXPECT_TRUE(WartenBis([&] { return Einstellung(L"letzteAlbumWebTitel") == L"Sommer am See"; }, "the accepted title kept"));
    programm.Bildschirmfoto(L"album_titel_ok");

    programm.Klicken(Gezeigt(album, P::MitCaption(L"HG-Farbe"), "the background colour button"), true);
    HWND farbnamen = nullptr;
    EXPECT_TRUE(WartenBis([&] { return (farbnamen = programm.Fenster(L"Farbnamen")) != nullptr; }, "the colour-name window"));
    programm.Bildschirmfoto(L"album_farbnamen");
    if (farbnamen)
        programm.Klicken(Gezeigt(farbnamen, P::MitCaption(L"&Abbrechen [Esc]"), "the colour window's cancel button"));
    EXPECT_TRUE(WartenBis([&] { return programm.Fenster(L"Farbnamen") == nullptr; }, "the colour-name window closed"));
    EXPECT_TRUE(programm.Laeuft());
}

// A filter typed and applied by its button narrows the list; pictures per page typed after a
// click on their label: a refused number changes nothing, an accepted one recounts the pages.
TEST_F(AlbumeditorBedienungExklusiv, FilterUndBilderProSeite)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto filter = P::MitTipp(L"Filter, z.B. *.jpg;*.png  (Enter = Filtern)");
    programm.Klicken(Gezeigt(album, filter, "the filter box"));
    programm.Taste(VK_HOME);
    programm.Taste(VK_END, {VK_SHIFT});
    programm.Tippen(L"*.jpg");
    EXPECT_TRUE(WartenBis([&] { return Gezeigt(album, filter, "the filter box").Caption == L"*.jpg"; }, "the typed filter"));
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Filter anwenden"), "the filter button"));
    EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 2 von 4 Dateien, 1 S."); }, "the filtered count"));

    programm.Antwort(L"InputBox", L"Anzahl eingeben:", L"abc");
    programm.Antwort(L"MsgBox", L"Fehler. Abbruch", vbOK);
    programm.Klicken(Gezeigt(album, P::MitCaption(L"1 Seite = 30 Bild(er)"), "the pictures per page"));
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Fehler. Abbruch"}); }, "the refusal"));
    EXPECT_EQ(Einstellung(L"AlbumbilderproSeite"), L"");

    programm.Antwort(L"InputBox", L"Anzahl eingeben:", L"1");
    programm.Klicken(Gezeigt(album, P::MitCaption(L"1 Seite = 30 Bild(er)"), "the pictures per page"));
    EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 2 von 4 Dateien, 2 S."); }, "two pages"));
    EXPECT_EQ(Einstellung(L"AlbumbilderproSeite"), L"1");
    EXPECT_TRUE(programm.Finden(P::MitCaption(L"1 Seite = 1 Bild"), album).has_value());
}

// The page entries of the menu bar switch the page and frame the shown page's entry once,
// also when it is chosen again.
TEST_F(AlbumeditorBedienungExklusiv, SeitenwechselUeberDieMenueleiste)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto zeigt = [&](const std::vector<std::wstring>& seiten) {
        const std::vector<std::wstring> texte = Menueleiste(album);
        return texte.size() >= seiten.size() && std::equal(seiten.begin(), seiten.end(), texte.begin());
    };
    // The entry clicked until the bar shows the pages so (a click the bar did not follow is
    // given again, as a user would).
    const auto waehlen = [&](const std::wstring& eintrag, const std::vector<std::wstring>& seiten) {
        for (int versuch = 0; versuch < 3 && !zeigt(seiten); ++versuch) {
            EXPECT_TRUE(programm.Menue({eintrag}, album));
            if (WartenBis([&] { return zeigt(seiten); }, "the page entries", std::chrono::milliseconds(5000)))
                break;
        }
        return zeigt(seiten);
    };
    const auto diaseite = [&] {
        const auto knopf = programm.Finden(P::MitCaption(L"&Diaschau erstellen"), album);
        return knopf && knopf->Hoehe() > 0;
    };
    const std::vector<std::wstring> seite1{L">1.Album<", L"2.Diaschau-erstellen", L"Dia-Text", L"Dia-bearbeiten"};
    const std::vector<std::wstring> seite2{L"1.Album", L">2.Diaschau-erstellen<", L"Dia-Text", L"Dia-bearbeiten"};
    EXPECT_TRUE(WartenBis([&] { return zeigt(seite1); }, "the first page marked"));
    EXPECT_FALSE(diaseite());

    EXPECT_TRUE(waehlen(L"2.Diaschau-erstellen", seite2));
    EXPECT_TRUE(WartenBis(diaseite, "the slide-show page"));
    programm.Bildschirmfoto(L"album_seite2");
    ASSERT_TRUE(programm.Menue({L">2.Diaschau-erstellen<"}, album));
    EXPECT_TRUE(WartenBis([&] { return zeigt(seite2); }, "the entry marked once"));

    EXPECT_TRUE(waehlen(L"1.Album", seite1));
    EXPECT_TRUE(WartenBis([&] { return !diaseite(); }, "the slide-show page hidden"));
    EXPECT_GT(Dateiliste(album).Hoehe(), 60);
}

// Closed by its cancel button and, opened again, by its close box (Alt+F4): each time the
// window keeps its folder, filter and sort button and removes the preview page.
TEST_F(AlbumeditorBedienungExklusiv, SchliessenMerktOrdnerFilterUndSchalter)
{
    ASSERT_TRUE(programm.Starten());
    const struct {
        const wchar_t* filter;
        const wchar_t* ordnung;  // the sort button's tool tip
        const wchar_t* nummer;
        bool schliessfeld;
    } faelle[] = {
        {L"*.jpg", L"Sortieren nach Dateigröße", L"2", false},
        {L"*.txt", L"Sortieren nach Datei-Typ", L"4", true},
    };
    const auto filter = P::MitTipp(L"Filter, z.B. *.jpg;*.png  (Enter = Filtern)");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schliessfeld);
        HWND album = AlbumMitOrdnerOeffnen();
        ASSERT_TRUE(album);
        programm.Klicken(Gezeigt(album, filter, "the filter box"));
        programm.Taste(VK_HOME);
        programm.Taste(VK_END, {VK_SHIFT});
        programm.Tippen(fall.filter);
        EXPECT_TRUE(WartenBis([&] { return Gezeigt(album, filter, "the filter box").Caption == fall.filter; }, "the typed filter"));
        programm.Klicken(Gezeigt(album, P::MitTipp(L"Filter anwenden"), "the filter button"));
        EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 2 von 4 Dateien"); }, "the filtered count"));
        programm.Klicken(Gezeigt(album, P::MitTipp(fall.ordnung), "the sort button"));
        Vorschau(album);
        if (fall.schliessfeld)
            programm.Taste(VK_F4, {VK_MENU});
        else
            programm.Klicken(Gezeigt(album, P::MitTipp(L"Fenster schließen"), "the cancel button"));
        EXPECT_TRUE(WartenBis([&] { return programm.Fenster(L"Album: album") == nullptr; }, "the album editor closed"));
        EXPECT_TRUE(WartenBis([&] { return Einstellung(L"LetzerAlbumFilter") == fall.filter; }, "the filter kept"));
        EXPECT_EQ(Einstellung(L"LetzerAlbumFilterSchalter"), fall.nummer);
        std::wstring gemerkt = Einstellung(L"LetzerAlbumOrdner");
        if (gemerkt.ends_with(L'\\'))
            gemerkt.pop_back();
        EXPECT_EQ(CompareStringOrdinal(gemerkt.c_str(), -1, ordner.c_str(), -1, TRUE), CSTR_EQUAL) << qx::Utf8(gemerkt);
        EXPECT_FALSE(Vorhanden(Temp(L"~VorschaufensterAlbum.html")));
        ASSERT_TRUE(programm.Laeuft());
    }
}

// The title editor: a title accepted by OK, then another typed and dropped by Cancel: the
// editor closes, its preview page goes, and opened again by its button it shows the accepted
// title.
TEST_F(AlbumeditorBedienungExklusiv, TitelAbbrechenStelltDenAngenommenenTitelHer)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto schalter = P::MitTipp(L"Albumseiten in den Ordner speichern / temporär zeigen");
    const auto titelfeld = [](const P::Ort& o) { return o.Klasse == L"RichEdit50W" && o.Hoehe() > 60; };
    const auto abbrechen = [](const P::Ort& o) { return o.Caption == L"&Abbrechen" && o.Tipp != L"Fenster schließen"; };
    const std::wstring vorschau = Temp(L"~VorschauAlbumTitel.html");
    const auto tippen = [&](const std::wstring& text) {
        programm.Klicken(Gezeigt(album, titelfeld, "the title box"));
        programm.Taste('A', {VK_CONTROL});
        programm.Tippen(text);
        EXPECT_TRUE(WartenBis([&] { return MitEnde(album, text).has_value(); }, "the typed title"));
    };

    programm.Klicken(Gezeigt(album, schalter, "the album switch"));
    Gezeigt(album, P::MitCaption(L"Standardtitel"), "the title editor");
    tippen(L"Sommer am See");
    programm.Klicken(Gezeigt(album, P::MitCaption(L"&OK"), "the OK button"));
    EXPECT_TRUE(WartenBis([&] { return Einstellung(L"letzteAlbumWebTitel") == L"Sommer am See"; }, "the accepted title kept"));
    EXPECT_TRUE(WartenBis([&] { return Inhalt(vorschau).find("Sommer am See") != std::string::npos; }, "the title's preview"));

    tippen(L"verworfen");
    programm.Klicken(Gezeigt(album, abbrechen, "the title editor's cancel button"));
    EXPECT_TRUE(WartenBis([&] { return !programm.Finden(P::MitCaption(L"Standardtitel"), album).has_value(); },
                          "the title editor closed"));
    EXPECT_FALSE(Vorhanden(vorschau));
    EXPECT_EQ(Einstellung(L"letzteAlbumWebTitel"), L"Sommer am See");
    programm.Bildschirmfoto(L"album_titel_abgebrochen");

    programm.Klicken(Gezeigt(album, P::MitTipp(L"Titel bearbeiten / Standardtitel"), "the title button"));
    Gezeigt(album, P::MitCaption(L"Standardtitel"), "the title editor again");
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"Sommer am See").has_value(); }, "the accepted title back"));
    EXPECT_FALSE(MitEnde(album, L"verworfen").has_value());
}

// A picture's address in the main window's address line while the album editor last kept a
// filter that leaves pictures out: "Album" on the toolbar opens the editor on the picture's
// folder with a filter that covers it, the list read with the filter the box shows, and the
// picture marked (the preview shows it).
TEST_F(AlbumeditorBedienungExklusiv, HauptfensterOeffnetMitMarkierterDatei)
{
    ASSERT_TRUE(programm.Starten());
    HWND album = AlbumMitOrdnerOeffnen();
    ASSERT_TRUE(album);
    const auto filter = P::MitTipp(L"Filter, z.B. *.jpg;*.png  (Enter = Filtern)");
    programm.Klicken(Gezeigt(album, filter, "the filter box"));
    programm.Taste(VK_HOME);
    programm.Taste(VK_END, {VK_SHIFT});
    programm.Tippen(L"*.txt");
    programm.Taste(VK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return Zaehlung(album).starts_with(L"Filter: 2 von 4 Dateien"); }, "the text files"));
    programm.Klicken(Gezeigt(album, P::MitTipp(L"Fenster schließen"), "the cancel button"));
    ASSERT_TRUE(WartenBis([&] { return programm.Fenster(L"Album: album") == nullptr; }, "the album editor closed"));
    ASSERT_EQ(Einstellung(L"LetzerAlbumFilter"), L"*.txt");

    const std::wstring bild = ordner + L"\\bild2.jpg";
    ASSERT_TRUE(programm.Eingeben(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"), bild));
    programm.Taste(VK_RETURN);
    programm.Klicken(Gezeigt(nullptr, [](const P::Ort& o) { return o.Klasse == L"Knopf:Album"; }, "the Album key"));
    ASSERT_TRUE(WartenBis([&] { return (album = programm.Fenster(L"Album: album")) != nullptr; }, "the album editor"));
    std::vector<std::wstring> namen;
    EXPECT_TRUE(WartenBis(
        [&] {
            namen.clear();
            for (const P::Zeile& zeile : programm.Zeilen(Dateiliste(album)))
                namen.push_back(zeile.Text);
            std::sort(namen.begin(), namen.end());
            return namen == std::vector<std::wstring>{L"bild1.jpg", L"bild2.jpg"};
        },
        "the pictures of the folder"));
    EXPECT_TRUE(Zaehlung(album).starts_with(L"Filter: 2 von 4 Dateien")) << qx::Utf8(Zaehlung(album));
    const std::wstring gezeigt = Gezeigt(album, filter, "the filter box").Caption;
    EXPECT_NE(gezeigt.find(L"jpg"), std::wstring::npos) << qx::Utf8(gezeigt);
    EXPECT_EQ(gezeigt.find(L"txt"), std::wstring::npos) << qx::Utf8(gezeigt);
    programm.Bildschirmfoto(L"album_starteintrag");

    programm.Klicken(Gezeigt(album, P::MitTipp(L"Vorschau  [Alt+V]"), "the preview button"));
    EXPECT_TRUE(WartenBis([&] { return MitEnde(album, L"\\bild2.jpg").has_value(); }, "the marked picture previewed"));
}

}  // namespace
