#include "common/dialogs/dialoge.h"
#include "tests/support/programmbedienung.h"
#include "tests/support/warten.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// The copier driven as a user drives it, in the built program: opened by the main window's
// toolbar key, its lists saved into the settings file and reset through its menu,
// its panes pointed at folders through their address fields, files moved with the edit menu
// and the move taken back by the undo button between the panes.
namespace {

using P = Programmbedienung;

// The pane's control of this kind: pane 1 is the left one of the two shown, pane 2 the right.
P::Auswahl InSeite(int seite, HWND fenster, P::Auswahl art)
{
    RECT r{};
    GetWindowRect(fenster, &r);
    const LONG mitte = (r.left + r.right) / 2;
    return [=](const P::Ort& o) { return art(o) && (seite == 1) == (o.Mitte().x < mitte); };
}

// The child window of oben that covers exactly this screen rectangle.
HWND FensterAm(HWND oben, const RECT& rechteck)
{
    struct Suche {
        RECT rechteck;
        HWND gefunden;
    } suche{rechteck, nullptr};
    EnumChildWindows(
        oben,
        [](HWND kind, LPARAM lp) -> BOOL {
            auto& s = *reinterpret_cast<Suche*>(lp);
            RECT r{};
            GetWindowRect(kind, &r);
            if (EqualRect(&r, &s.rechteck) && IsWindowVisible(kind))
                s.gefunden = kind;
            return s.gefunden == nullptr;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

class KopiererBedienungExklusiv : public testing::Test {
protected:
    // Opens the copier and waits until both panes' first readings wrote their count labels
    // (input during a reading asks whether to go on).
    HWND Oeffnen()
    {
        std::optional<P::Ort> knopf;
        EXPECT_TRUE(WartenBis([&] {
            return (knopf = programm.Finden([](const P::Ort& o) { return o.Klasse == L"Knopf:ABKopierer"; }))
                       .has_value() && knopf->Gezeigt;
        }, "the toolbar key ABKopierer"));
        if (!knopf)
            return nullptr;
        programm.Klicken(*knopf);
        HWND kopierer = nullptr;
        EXPECT_TRUE(WartenBis([&] { return (kopierer = programm.Fenster(L"ABKopierer - ")) != nullptr; }, "the copier"));
        const auto lesungen = [&] {
            int n = 0;
            for (const P::Ort& ort : programm.Orte(kopierer))
                n += ort.Gezeigt && ort.Caption.find(L" Datei(en) =") != std::wstring::npos;
            return n;
        };
        EXPECT_TRUE(WartenBis([&] { return lesungen() == 2; }, "both panes' first readings"));
        EXPECT_TRUE(WartenBis([&] { return GetForegroundWindow() == kopierer; }, "the copier in front"));
        return kopierer;
    }

    // The path the closing question of the save named.
    std::wstring GespeichertIn() const
    {
        for (const P::Protokollzeile& zeile : programm.Protokoll())
            if (zeile.size() > 2 && zeile[0] == L"Frage" && zeile[2].find(L"Gespeichert in") != std::wstring::npos) {
                const std::wstring& text = zeile[2];
                const size_t anfang = text.find(L"Gespeichert in") + 14;
                const size_t ende = text.find(L"Vorgang beendet.");
                std::wstring pfad = text.substr(anfang, ende == std::wstring::npos ? std::wstring::npos : ende - anfang);
                std::erase_if(pfad, [](wchar_t z) { return z == L'\r' || z == L'\n' || z == L' '; });
                return pfad;
            }
        return L"";
    }

    // The file list of the pane.
    std::optional<P::Ort> Liste(HWND kopierer, int seite) const
    {
        return programm.Finden(
            InSeite(seite, kopierer, [](const P::Ort& o) { return o.Klasse == L"SysListView32" && o.Hoehe() > 60; }),
            kopierer);
    }

    // The row of the pane's list that shows this name, if it is shown.
    std::optional<P::Zeile> Zeile(HWND kopierer, int seite, const std::wstring& name) const
    {
        const std::optional<P::Ort> liste = Liste(kopierer, seite);
        if (!liste)
            return std::nullopt;
        for (const P::Zeile& zeile : programm.Zeilen(*liste))
            if (zeile.Text == name)
                return zeile;
        return std::nullopt;
    }

    // Whether the pane's list shows its row number i (from 0) marked.
    bool Markiert(HWND kopierer, int seite, int i) const
    {
        const std::optional<P::Ort> liste = Liste(kopierer, seite);
        const HWND fenster = liste ? FensterAm(kopierer, liste->Rechteck) : nullptr;
        DWORD_PTR zustand = 0;
        return fenster &&
               SendMessageTimeoutW(fenster, LVM_GETITEMSTATE, i, LVIS_SELECTED, SMTO_NORMAL, 10000, &zustand) &&
               (zustand & LVIS_SELECTED) != 0;
    }

    // Points the pane at a folder through its address field and Enter, and waits until its
    // list shows the file named.
    void Lesen(HWND kopierer, int seite, const std::wstring& ordner, const std::wstring& datei)
    {
        EXPECT_TRUE(programm.Eingeben(
            InSeite(seite, kopierer,
                    [](const P::Ort& o) { return o.Tipp == L"Eingabe + Abschlußtaste / Menü"; }),
            ordner, kopierer));
        programm.Taste(VK_RETURN);
        EXPECT_TRUE(WartenBis([&] { return Zeile(kopierer, seite, datei).has_value(); }, "the pane's folder read"));
    }

    P programm;
};

TEST_F(KopiererBedienungExklusiv, EinstellungenUeberDasMenueGespeichertUndZurueckgesetzt)
{
    ASSERT_TRUE(programm.Starten());
    const HWND kopierer = Oeffnen();
    ASSERT_NE(kopierer, nullptr);
    programm.Antwort(L"MsgBox", L" Programm-Einstellungen als Datei speichern?", vbOK);
    programm.Antwort(L"MsgBox", L"Gespeichert in", vbCancel);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen...", L"Einstellungen in Datei speichern..."}, kopierer));
    std::wstring datei;
    ASSERT_TRUE(WartenBis([&] { return !(datei = GespeichertIn()).empty(); }, "the save's closing question"));
    EXPECT_TRUE(datei.ends_with(L"Quendrix-ABKopierer_Einstellungen.txt")) << std::string(datei.begin(), datei.end());
    // A program folder the program cannot name (the build folder reached as a Unix path) leaves
    // the file in its current folder, the fixture folder.
    if (datei.find(L'\\') == std::wstring::npos)
        datei = programm.Ordner() + L"\\" + datei;
    EXPECT_NE(GetFileAttributesW(datei.c_str()), INVALID_FILE_ATTRIBUTES) << std::string(datei.begin(), datei.end());

    // The last entry of the submenu resets the lists; No keeps the file.
    programm.Antwort(L"MsgBox", L"Einstellungen zurück setzen (Neuzustand)", vbNo);
    programm.Antwort(L"MsgBox", L"Fertig", vbOK);
    ASSERT_TRUE(programm.Menue({L"Datei", L"Einstellungen...", L"Einstellungen zurück setzen   (Neuzustand ABKopierer) "},
                               kopierer));
    EXPECT_TRUE(WartenBis([&] { return programm.Protokolliert({L"Frage", L"MsgBox", L"Fertig"}); }, "the reset's notice"));
    EXPECT_NE(GetFileAttributesW(datei.c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileW(datei.c_str());
}

TEST_F(KopiererBedienungExklusiv, VerschiebenUeberDasMenueUndRueckgaengigDurchDenKnopf)
{
    const std::filesystem::path links = std::filesystem::path(programm.Ordner()) / L"links",
                                rechts = std::filesystem::path(programm.Ordner()) / L"rechts";
    std::filesystem::create_directories(links);
    std::filesystem::create_directories(rechts);
    std::ofstream(links / L"a.txt") << "a";
    std::ofstream(rechts / L"r.txt") << "r";

    ASSERT_TRUE(programm.Starten());
    const HWND kopierer = Oeffnen();
    ASSERT_NE(kopierer, nullptr);
    Lesen(kopierer, 1, links.wstring(), L"a.txt");
    Lesen(kopierer, 2, rechts.wstring(), L"r.txt");

    const std::optional<P::Zeile> zeile = Zeile(kopierer, 1, L"a.txt");
    ASSERT_TRUE(zeile.has_value());
    programm.Klicken(zeile->Mitte());
    ASSERT_TRUE(WartenBis([&] { return Markiert(kopierer, 1, 0); }, "the row marked by the click"));
    // The release of the button counts the marks into pane 1's count label.
    ASSERT_TRUE(WartenBis([&] {
        return programm.Finden([](const P::Ort& o) { return o.Caption.starts_with(L"Markiert: 1 von"); }, kopierer)
            .has_value();
    }, "the mark counted"));

    programm.Antwort(L"MsgBox", L"1 Datei(en)", vbOK);
    ASSERT_TRUE(programm.Menue({L"Bearbeiten", L"1.Ordner   > verschiebe markierte Dateien in   >   2.Ordner"}, kopierer));
    EXPECT_TRUE(WartenBis([&] { return std::filesystem::exists(rechts / L"a.txt") && !std::filesystem::exists(links / L"a.txt"); },
                          "the move chosen in the edit menu"));
    EXPECT_TRUE(WartenBis([&] { return Zeile(kopierer, 2, L"a.txt").has_value(); }, "the moved file in pane 2"));
    EXPECT_TRUE(programm.Protokolliert({L"Frage", L"MsgBox", L"Datei(en) verschieben?"}));

    // The undo button between the panes, once the window's clock has enabled it.
    std::optional<P::Ort> knopf;
    ASSERT_TRUE(WartenBis([&] {
        knopf = programm.Finden([](const P::Ort& o) { return o.Tipp.starts_with(L"Wiederherstellen 1x"); }, kopierer);
        const HWND fenster = knopf ? FensterAm(kopierer, knopf->Rechteck) : nullptr;
        return fenster && IsWindowEnabled(fenster);
    }, "the undo button enabled"));
    programm.Antwort(L"MsgBox", L"Verschieben rückgängig machen?", vbOK);
    programm.Klicken(*knopf);
    EXPECT_TRUE(WartenBis([&] { return std::filesystem::exists(links / L"a.txt") && !std::filesystem::exists(rechts / L"a.txt"); },
                          "the move taken back by the undo button"));
    EXPECT_TRUE(WartenBis([&] { return Zeile(kopierer, 1, L"a.txt").has_value(); }, "the file back in pane 1"));
}

}  // namespace
