#include "common/dialogs/dialoge.h"
#include "common/runtime/utf8.h"
#include "tests/support/papierkorb.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>

// The main window driven as a user drives it: clicks at the places the window shows, keys
// held as a person holds them, questions answered from the script.
namespace {

using P = Programmbedienung;

using qx::Utf8;

std::string Inhalt(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

class HauptfensterBedienungExklusiv : public testing::Test {
protected:
    // Waits until the control is shown, then returns its place.
    // Del pressed, the program's question answered OK and the shell's confirmation given:
    // the file goes to the recycle bin.
    void MitEntfInDenPapierkorb(const std::wstring& datei, const std::wstring& frage)
    {
        programm.Antwort(L"MsgBox", frage, vbOK);
        programm.Taste(VK_DELETE);
        EXPECT_TRUE(programm.SystemfrageBestaetigen());
        EXPECT_TRUE(WartenBis([&] { return !Vorhanden(datei) && papierkorb::Enthaelt(datei); },
                              "the file in the recycle bin: " + Utf8(datei)));
    }

    P::Ort Gezeigt(const P::Auswahl& auswahl, const std::string& was)
    {
        std::optional<P::Ort> ort;
        EXPECT_TRUE(WartenBis([&] { return (ort = programm.Finden(auswahl)).has_value() && ort->Hoehe() > 0; }, was));
        return ort.value_or(P::Ort{});
    }

    // Types an address into the address line and presses Enter once the line holds it.
    void Adressieren(const std::wstring& adresse)
    {
        EXPECT_TRUE(programm.Eingeben(P::MitTipp(L"Eingabe + Abschlußtaste / Menü"), adresse));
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

    // A picture button: the mouse over the normal picture shows the twin with the tool tip.
    // A toolbar key of the same tool tip ("Liste") is not one.
    P::Ort Zwilling(const std::wstring& tipp)
    {
        const auto bildknopf = [&](const P::Ort& ort) { return ort.Tipp == tipp && !ort.Klasse.starts_with(L"Knopf:"); };
        std::optional<P::Ort> zwilling;
        for (const P::Ort& ort : programm.Orte())
            if (bildknopf(ort))
                zwilling = ort;
        EXPECT_TRUE(zwilling.has_value()) << Utf8(tipp);
        if (!zwilling)
            return {};
        programm.MausHin(zwilling->Mitte());
        return Gezeigt(bildknopf, "the picture button " + Utf8(tipp));
    }

    bool Protokolliert(const std::wstring& teil)
    {
        for (const P::Protokollzeile& zeile : programm.Protokoll())
            for (const std::wstring& feld : zeile)
                if (feld.find(teil) != std::wstring::npos)
                    return true;
        return false;
    }

    bool Gezeigt(const std::wstring& klasse)
    {
        for (const P::Ort& ort : programm.Orte())
            if (ort.Klasse == klasse && ort.Gezeigt)
                return true;
        return false;
    }

    // A button of the main toolbar, by its key.
    P::Ort Knopf(const std::wstring& key)
    {
        return Gezeigt([key](const P::Ort& ort) { return ort.Klasse == L"Knopf:" + key; }, "the button " + Utf8(key));
    }

    // The row of the list that reads text in the column, once the list shows it.
    P::Zeile Zeile(const P::Ort& liste, const std::wstring& text, int spalte = 0)
    {
        std::optional<P::Zeile> gefunden;
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Zeile& zeile : programm.Zeilen(liste, spalte))
                    if (zeile.Text == text)
                        gefunden = zeile;
                return gefunden.has_value();
            },
            "the row " + Utf8(text)));
        return gefunden.value_or(P::Zeile{});
    }

    // The shown list view of the explorer view, or the list panel (the one of the two shown).
    P::Ort Listenansicht(const std::string& was)
    {
        return Gezeigt([](const P::Ort& ort) { return ort.Klasse == L"SysListView32"; }, was);
    }

    // The list arrow rolls the list panel open.
    P::Ort PanelOeffnen()
    {
        // Open once the panel is tall and has kept its place for 200 ms (its roll has ended).
        std::optional<P::Ort> feld;
        RECT zuletzt{};
        ULONGLONG seit = 0;
        const auto offen = [&] {
            feld = programm.Finden([](const P::Ort& ort) { return ort.Klasse == L"SysListView32"; });
            if (!feld || feld->Hoehe() <= 100)
                return false;
            if (!EqualRect(&feld->Rechteck, &zuletzt)) {
                zuletzt = feld->Rechteck;
                seit = GetTickCount64();
            }
            return GetTickCount64() - seit >= 200;
        };
        programm.Klicken(Zwilling(L"Liste"));
        if (WartenBis(offen, "the list panel rolled open"))
            return *feld;
        programm.Bildschirmfoto(L"listenfeld_zu");
        ADD_FAILURE() << "the list panel did not roll open";
        return P::Ort{};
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

// The heading and the footnote are edited in the window and written into the folder's page.
TEST_F(HauptfensterBedienungExklusiv, UeberschriftAnklickenTippenUndMitStrgSSpeichern)
{
    struct Fall {
        const wchar_t* label;
        const wchar_t* editor;
        const wchar_t* text;
    } const faelle[] = {
        {L"Überschrift bearbeiten", L"Überschrift (Textfenster wieder ausblenden mit [Esc]) / Menü", L"Meine Sammlung"},
        {L"Fußnote bearbeiten", L"Text, Fußnote (Textfenster wieder ausblenden mit [Esc]) / Menü", L"Stand Dezember"},
    };
    programm.Datei(L"a.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner());
    OrdnerGelesen(programm.Ordner());
    programm.Bildschirmfoto(L"ordner_mit_ueberschrift");
    const std::wstring seite = programm.Ordner() + L"\\Anfang-Quendrix.html";
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Utf8(fall.label));
        programm.Klicken(Gezeigt(P::MitTipp(fall.label), "the label"));
        const P::Ort editor = Gezeigt(P::MitKlasse(L"Edit", fall.editor), "the label's editor");
        EXPECT_GT(editor.Hoehe(), 10);
        programm.Bildschirmfoto(L"ueberschrift_editor");
        programm.Taste(VK_HOME, {VK_CONTROL});
        programm.Taste(VK_END, {VK_CONTROL, VK_SHIFT});
        programm.Tippen(fall.text);
        programm.Antwort(L"MsgBox", fall.text, vbYes);
        programm.Taste('S', {VK_CONTROL});
        EXPECT_TRUE(WartenBis([&] { return Inhalt(seite).find(Utf8(fall.text)) != std::string::npos; },
                              "the page holding the text"));
    }
}

// Del released on a marked file of the simple list, answered OK.
TEST_F(HauptfensterBedienungExklusiv, EntfLoeschtDieMarkierteDateiInDenPapierkorb)
{
    const std::wstring einfach = programm.Datei(L"einfach\\weg1.txt");
    ASSERT_TRUE(programm.Starten());

    Adressieren(programm.Ordner() + L"\\einfach");
    OrdnerGelesen(programm.Ordner() + L"\\einfach");
    ErsteDateiMarkieren();
    MitEntfInDenPapierkorb(einfach, L"weg1.txt");
}

TEST_F(HauptfensterBedienungExklusiv, DetailsLabelSchaltetZwischenListeUndExplorer)
{
    programm.Datei(L"a.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner());
    OrdnerGelesen(programm.Ordner());
    programm.Klicken(Gezeigt(P::MitCaption(L"D e t a i l s"), "the view label"));
    EXPECT_TRUE(WartenBis([&] { return Gezeigt(L"SysTreeView32"); }, "the explorer view's tree"));
    EXPECT_FALSE(programm.Finden(P::MitTipp(L"Dateien im Ordner")).has_value());
    programm.Bildschirmfoto(L"details");
    programm.Klicken(Gezeigt(P::MitCaption(L"D e t a i l s"), "the view label"));
    EXPECT_TRUE(WartenBis([&] { return !Gezeigt(L"SysTreeView32") && programm.Finden(P::MitTipp(L"Dateien im Ordner")); },
                          "the simple file list again"));
}

// The large save picture opens the marked file.
TEST_F(HauptfensterBedienungExklusiv, SpeicherbildOeffnetDieMarkierteDatei)
{
    const std::wstring datei = programm.Datei(L"brief.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner());
    OrdnerGelesen(programm.Ordner());
    ErsteDateiMarkieren();
    programm.Klicken(Zwilling(L"Markierte Datei öffnen?"));
    EXPECT_TRUE(WartenBis([&] { return Protokolliert(L"brief.txt"); }, "the marked file opened"));
}

// Back and forward through the toolbar's buttons.
TEST_F(HauptfensterBedienungExklusiv, ZurueckUndVorwaertsMitDenKnoepfen)
{
    programm.Datei(L"eins\\a.txt");
    programm.Datei(L"zwei\\b.txt");
    const std::wstring eins = programm.Ordner() + L"\\eins";
    const std::wstring zwei = programm.Ordner() + L"\\zwei";
    ASSERT_TRUE(programm.Starten());
    Adressieren(eins);
    OrdnerGelesen(eins);
    Adressieren(zwei);
    OrdnerGelesen(zwei);
    programm.Bildschirmfoto(L"verlauf_vorher");
    programm.Klicken(Knopf(L"Zurueck"));
    OrdnerGelesen(eins);
    programm.Bildschirmfoto(L"verlauf_zurueck");
    programm.Klicken(Knopf(L"Vorwaerts"));
    OrdnerGelesen(zwei);
}

// Del released on a marked row of the detail list, answered OK.
TEST_F(HauptfensterBedienungExklusiv, EntfInDerDetaillisteLoeschtDieMarkierteDatei)
{
    programm.Datei(L"details\\bleibt.txt");
    const std::wstring weg = programm.Datei(L"details\\weg2.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner() + L"\\details");
    OrdnerGelesen(programm.Ordner() + L"\\details");
    programm.Klicken(Gezeigt(P::MitCaption(L"D e t a i l s"), "the view label"));
    ASSERT_TRUE(WartenBis([&] { return Gezeigt(L"SysTreeView32"); }, "the explorer view's tree"));
    const P::Ort liste = Listenansicht("the detail list");
    programm.Klicken(Zeile(liste, L"weg2.txt").Mitte());
    EXPECT_TRUE(WartenBis([&] { return programm.HatFokus(liste); }, "the focus in the detail list"));
    programm.Bildschirmfoto(L"detailliste_markiert");
    // The question lists the marked paths, each cut to 100 characters.
    MitEntfInDenPapierkorb(weg, L"1 von 2 Dateien ausgewählt");
    EXPECT_TRUE(Vorhanden(programm.Ordner() + L"\\details\\bleibt.txt"));
}

// Del in the list panel, on no row of it, takes the file marked in the main view, after the
// question.
TEST_F(HauptfensterBedienungExklusiv, EntfImListenfeldLoeschtDieDateiDerAnsicht)
{
    const std::wstring weg = programm.Datei(L"feld\\weg3.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner() + L"\\feld");
    OrdnerGelesen(programm.Ordner() + L"\\feld");
    ErsteDateiMarkieren();
    const P::Ort feld = PanelOeffnen();
    programm.Bildschirmfoto(L"listenfeld_offen");
    const std::vector<P::Zeile> zeilen = programm.Zeilen(feld);
    const LONG frei = zeilen.empty() ? feld.Rechteck.top + 40 : zeilen.back().Rechteck.bottom + 20;
    ASSERT_LT(frei, feld.Rechteck.bottom) << "no free place under the panel's rows";
    programm.Klicken(POINT{feld.Mitte().x, frei});
    MitEntfInDenPapierkorb(weg, L"weg3.txt");
}

// A path row of the list panel, clicked: the first example filter through the filter menu's
// own way, so this run's filter list keeps the filter before it; the folder is read.
TEST_F(HauptfensterBedienungExklusiv, PfadzeileImListenfeldFiltertUeberDasFiltermenue)
{
    programm.Datei(L"eins\\a.txt");
    programm.Datei(L"zwei\\b.txt");
    const std::wstring eins = programm.Ordner() + L"\\eins";
    ASSERT_TRUE(programm.Starten());
    Adressieren(eins);
    OrdnerGelesen(eins);
    Adressieren(programm.Ordner() + L"\\zwei");
    OrdnerGelesen(programm.Ordner() + L"\\zwei");
    const auto namensfilter = P::MitTipp(L"Filter für Dateinamen / Menü");
    EXPECT_TRUE(programm.Eingeben(namensfilter, L"b*"));
    programm.Taste(VK_RETURN);
    const P::Ort feld = PanelOeffnen();
    // The opened-entries list: the path in the row's second column.
    std::optional<P::Zeile> zeile;
    EXPECT_TRUE(WartenBis(
        [&] {
            for (const P::Zeile& z : programm.Zeilen(feld, 1))
                if (z.Text == eins || z.Text == eins + L"\\")
                    zeile = z;
            return zeile.has_value();
        },
        "the panel's row of " + Utf8(eins)));
    ASSERT_TRUE(zeile.has_value());
    programm.Bildschirmfoto(L"pfadzeile");
    programm.Klicken(zeile->Mitte());
    OrdnerGelesen(eins);
    EXPECT_TRUE(WartenBis([&] { return Gezeigt(namensfilter, "the name filter").Caption == L"*"; },
                          "the first example filter's name part"));
    // "Filter", the run's filter list, is the bar's last entry of that name.
    ASSERT_TRUE(programm.Menue({L"Filter"}));
    EXPECT_TRUE(WartenBis(
        [&] {
            for (const P::Ort& punkt : programm.Menuepunkte())
                if (punkt.Caption.starts_with(L"b*"))
                    return true;
            return false;
        },
        "the filter before the row's in this run's filter list"));
    programm.Bildschirmfoto(L"pfadzeile_filterliste");
    programm.Menue({L"Filter"});
}

// F12, answered "Nein": the screen copy and the album "Album-Quendrix.html" (its first page
// "Album-Quendrix001.html") in the temp folder, the page shown, nothing written into the
// current folder, the window left minimised.
TEST_F(HauptfensterBedienungExklusiv, F12NeinZeigtDieKopieImAlbumDesTempOrdners)
{
    programm.Datei(L"a.txt");
    wchar_t puffer[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, puffer);
    const std::filesystem::path temp(puffer);
    const auto kopien = [&](const std::filesystem::path& ordner) {
        std::vector<std::filesystem::path> gefunden;
        std::error_code egal;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner, egal))
            if (eintrag.path().filename().wstring().starts_with(L"~QXBildschirmkopie"))
                gefunden.push_back(eintrag.path());
        return gefunden;
    };
    for (const auto& alt : kopien(temp))
        std::filesystem::remove(alt);
    ASSERT_TRUE(programm.Starten());
    Adressieren(programm.Ordner());
    OrdnerGelesen(programm.Ordner());
    programm.Antwort(L"MsgBox", L"Nein = Nur mit Album ansehen", vbNo);
    programm.Taste(VK_F12);
    EXPECT_TRUE(WartenBis([&] { return kopien(temp).size() == 1; }, "the screen copy in the temp folder"));
    const std::wstring album = (temp / L"Album-Quendrix001.html").wstring();
    // The program names the page in lower case.
    std::wstring klein = album;
    std::transform(klein.begin(), klein.end(), klein.begin(), towlower);
    EXPECT_TRUE(WartenBis([&] { return Protokolliert(klein); }, "the album page shown"));
    const auto kopie = kopien(temp);
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_NE(Inhalt(album).find(Utf8(kopie[0].filename().wstring())), std::string::npos)
        << "the album page names the copy";
    EXPECT_TRUE(kopien(programm.Ordner()).empty());
    EXPECT_FALSE(Vorhanden(programm.Ordner() + L"\\Album-Quendrix001.html"));
    EXPECT_TRUE(IsIconic(programm.Hauptfenster()));
    std::filesystem::remove(kopie[0]);
}

// The file menu's print preview of a file: without the browser, the notice that it needs it.
TEST_F(HauptfensterBedienungExklusiv, DruckvorschauDerDateiAusDemMenue)
{
    const std::wstring datei = programm.Datei(L"brief.txt");
    ASSERT_TRUE(programm.Starten());
    Adressieren(datei);
    programm.Antwort(L"MsgBox", L"Die Druckvorschau einer Datei kommt vom Webbrowser des Systems", vbOK);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Druckvorschau...                   Datei"}));
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Die Druckvorschau einer Datei"}); },
                          "the notice"));
}

// "Zelqor" of the screen copy menu, with an empty or damaged copy in the program's folder:
// the copy is written anew from the program's resource and that one is started.
TEST_F(HauptfensterBedienungExklusiv, ZelqorAusDemMenueErneuertEineBeschaedigteKopie)
{
    const std::string ressource = Inhalt(Gebaut(L"zelqor\\Zelqor.exe"));
    ASSERT_GT(ressource.size(), 1000u);
    for (const std::string& kaputt : {std::string(), "MZ" + std::string(200, '\x7f')}) {
        SCOPED_TRACE(kaputt.size());
        P sitzung;
        // Started from the build folder by its "\\?\unix" path, the program does not reach its
        // own folder and takes the folder it runs in, the fixture folder.
        const std::wstring installiert = sitzung.Datei(L"Zelqor.exe", kaputt);
        ASSERT_TRUE(sitzung.Starten());
        ASSERT_TRUE(sitzung.Menue({L"Ansicht", L"Bildschirmkopie", L"Zelqor"}));
        EXPECT_TRUE(WartenBis([&] { return Inhalt(installiert) == ressource; }, "the copy written anew"));
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Protokollzeile& zeile : sitzung.Protokoll())
                    if (!zeile.empty() && zeile[0] == L"Start" && zeile.back().find(installiert) != std::wstring::npos)
                        return true;
                return false;
            },
            "the copy started"));
    }
}

// "Gelesene Dateien (Ordner)..." twice: first a folder is chosen, then the read-files
// shortcuts shown in it move to a second folder, and the old ones go to the recycle bin.
TEST_F(HauptfensterBedienungExklusiv, GeleseneDateienZiehenInEinenNeuenOrdnerUm)
{
    const std::wstring x = programm.Datei(L"alt\\x.txt.lnk");
    const std::wstring y = programm.Datei(L"alt\\y.txt.lnk");
    programm.Datei(L"neu\\da.txt");
    const std::wstring alt = programm.Ordner() + L"\\alt";
    const std::wstring neu = programm.Ordner() + L"\\neu";
    ASSERT_TRUE(programm.Starten());
    const std::initializer_list<std::wstring> menue = {L"Datei", L"Einstellungen", L"Gelesene Dateien (Ordner)..."};

    // The old folder chosen; nothing copied.
    programm.Antwort(L"MsgBox", L"Umziehen:", vbYes);
    programm.Antwort(L"Ordner", L"Gelesene Dateien", alt);
    programm.Antwort(L"MsgBox", L"Gelesene Dateien in den neuen Ordner kopieren?", vbCancel);
    ASSERT_TRUE(programm.Menue(menue));
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Gelesene Dateien in den neuen"}); },
                          "the first move asked"));

    // It shows its shortcuts; they move to the new folder.
    programm.Antwort(L"MsgBox", alt + L"\\\r\n\r\n\r\nUmziehen:", vbYes);
    programm.Antwort(L"Ordner", L"Gelesene Dateien", neu);
    programm.Antwort(L"MsgBox", L"Gelesene Dateien in den neuen Ordner kopieren?", vbOK);
    programm.Antwort(L"MsgBox", L"Im Ziel-Ordner nachsehen?", vbOK);
    programm.Antwort(L"MsgBox", L"Gelesene Dateien im alten Ordner löschen?", vbOK);
    programm.Antwort(L"MsgBox", L"2 von 2 Dateien ausgewählt", vbOK);
    ASSERT_TRUE(programm.Menue(menue));
    EXPECT_TRUE(programm.SystemfrageBestaetigen());
    EXPECT_TRUE(WartenBis([&] { return !Vorhanden(x) && !Vorhanden(y); }, "the old shortcuts gone"));
    EXPECT_TRUE(papierkorb::Enthaelt(x) && papierkorb::Enthaelt(y));
    EXPECT_EQ(Inhalt(neu + L"\\x.txt.lnk"), "Inhalt\r\n");
    EXPECT_EQ(Inhalt(neu + L"\\y.txt.lnk"), "Inhalt\r\n");
    EXPECT_TRUE(Vorhanden(neu + L"\\da.txt"));
    programm.Bildschirmfoto(L"gelesene_dateien");
}

// The settings menu: the settings saved as a file in the program's folder, the switch that
// deletes them at exit set and cleared, its check mark shown in the menu.
TEST_F(HauptfensterBedienungExklusiv, EinstellungenAlsDateiUndLoeschenBeimBeendenUeberDasMenue)
{
    ASSERT_TRUE(programm.Starten());
    const std::initializer_list<std::wstring> einstellungen = {L"Datei", L"Einstellungen"};
    const std::wstring schalter = L"Einstellungen löschen beim Beenden...    Ein/Aus";
    // Started from the build folder by its "\\?\unix" path, the program takes the folder it
    // runs in as its own.
    const std::wstring datei = programm.Ordner() + L"\\Quendrix_Einstellungen.txt";
    programm.Antwort(L"MsgBox", L" Programm-Einstellungen als Datei speichern?", vbOK);
    programm.Antwort(L"MsgBox", L"Vorgang beendet. Die Datei öffnen und sehen?", vbCancel);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen", L"Einstellungen als Datei speichern..."}));
    EXPECT_TRUE(WartenBis(
        [&] {
            const std::string text = Inhalt(datei);
            return text.starts_with("[+++ Quendrix, Liste gespeichert:") &&
                   text.find("Optionen\tPfadProgramm\t") != std::string::npos;
        },
        "the settings file"));

    const auto haken = [&] {
        EXPECT_TRUE(programm.Menue(einstellungen));
        std::optional<P::Ort> punkt;
        EXPECT_TRUE(WartenBis(
            [&] {
                for (const P::Ort& ort : programm.Menuepunkte())
                    if (ort.Caption == schalter)
                        punkt = ort;
                return punkt.has_value();
            },
            "the switch in the menu"));
        return punkt.value_or(P::Ort{});
    };
    const auto zu = [&] {
        EXPECT_TRUE(programm.Menue({L"Datei"}));
        EXPECT_TRUE(WartenBis([&] { return programm.Menuepunkte().empty(); }, "the menu closed"));
    };
    struct Fall {
        const wchar_t* frage;
        int antwort;
        bool haken;
    } const faelle[] = {{L"Einstellungen beim Beenden: NICHT LÖSCHEN", vbNo, true},
                        {L"Einstellungen beim Beenden: LÖSCHEN", vbYes, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(Utf8(fall.frage));
        programm.Antwort(L"MsgBox", fall.frage, fall.antwort);
        if (fall.antwort == vbNo)
            programm.Antwort(L"MsgBox", L"Hinweis: Beim nächsten Programm-Start", vbOK);
        const P::Ort punkt = haken();
        EXPECT_NE(punkt.Haken, fall.haken);
        programm.Klicken(punkt);
        // The command is done once the switch is stored.
        EXPECT_TRUE(WartenBis(
            [&] {
                wchar_t wert[8] = {};
                DWORD groesse = sizeof(wert);
                return RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Quendrix\\Optionen",
                                    L"EinstellungenimPCbeimBeendenLoeschen", RRF_RT_REG_SZ, nullptr, wert,
                                    &groesse) == ERROR_SUCCESS &&
                       std::wstring(wert) == (fall.haken ? L"1" : L"0");
            },
            "the switch stored"));
        EXPECT_EQ(haken().Haken, fall.haken);
        programm.Bildschirmfoto(L"einstellungen_haken");
        zu();
    }
}

// "Löschen aller Einstellungen..." empties the settings tree, then shows the read-files and
// temp folders with their questions.
TEST_F(HauptfensterBedienungExklusiv, AlleEinstellungenLoeschenUeberDasMenue)
{
    ASSERT_TRUE(programm.Starten());
    const auto gespeichert = [] {
        return RegGetValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Quendrix\\Optionen",
                            L"PfadProgramm", RRF_RT_REG_SZ, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    };
    ASSERT_TRUE(WartenBis(gespeichert, "the program's path stored at its start"));
    programm.Antwort(L"MsgBox", L"Alle Einstellungen löschen? (Neuzustand)", vbOK);
    programm.Antwort(L"MsgBox", L"Achtung: Alle bisher gemachten Einstellungen", vbOK);
    programm.Antwort(L"MsgBox", L"Soll dieser Ordner gelöscht werden?", vbCancel);
    programm.Antwort(L"MsgBox", L"Gelesene Dateien. Eintrag markieren und löschen.", vbCancel);
    programm.Antwort(L"MsgBox", L"Temporäre Dateien. Eintrag markieren und löschen.", vbCancel);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen", L"Löschen aller Einstellungen...   (Neuzustand)"}));
    EXPECT_TRUE(WartenBis(
        [&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Temporäre Dateien. Eintrag markieren"}); },
        "the last question"));
    EXPECT_FALSE(gespeichert());
}

// The back button's drop-down list offers only addresses that still exist; its entry goes there.
TEST_F(HauptfensterBedienungExklusiv, ZurueckListeBietetNurVorhandeneAdressen)
{
    programm.Datei(L"eins\\a.txt");
    programm.Datei(L"zwei\\b.txt");
    programm.Datei(L"drei\\c.txt");
    const std::wstring eins = programm.Ordner() + L"\\eins";
    const std::wstring zwei = programm.Ordner() + L"\\zwei";
    ASSERT_TRUE(programm.Starten());
    for (const std::wstring& ordner : {eins, zwei, programm.Ordner() + L"\\drei"}) {
        Adressieren(ordner);
        OrdnerGelesen(ordner);
    }
    // Gone meanwhile, as by another program.
    std::filesystem::remove_all(zwei);
    const P::Ort knopf = Knopf(L"Zurueck");
    // The arrow at the button's right edge.
    programm.Klicken(POINT{knopf.Rechteck.right - 5, knopf.Mitte().y});
    std::vector<std::wstring> texte;
    EXPECT_TRUE(WartenBis(
        [&] {
            texte.clear();
            for (const P::Ort& punkt : programm.Menuepunkte())
                texte.push_back(punkt.Caption);
            return !texte.empty();
        },
        "the back list"));
    programm.Bildschirmfoto(L"zurueckliste");
    std::optional<P::Ort> eintrag;
    for (const P::Ort& punkt : programm.Menuepunkte()) {
        EXPECT_EQ(punkt.Caption.find(L"zwei"), std::wstring::npos) << Utf8(punkt.Caption);
        if (punkt.Caption.find(L"eins") != std::wstring::npos)
            eintrag = punkt;
    }
    ASSERT_TRUE(eintrag.has_value());
    programm.Klicken(*eintrag);
    OrdnerGelesen(eins);
}

}  // namespace
