/*
 * Checks how commands are offered and reached in the main window: the toolbar, the table behind
 * its keys, the menu bar with its pictures, a shortcut, stored filters, the overflow menu and the
 * saved arrangement. Most tests start the window through the shared fixture, then read its real
 * Win32 menus or drive its controls; the table test works without a window. One list of keys in
 * order serves as the expectation for both the toolbar and the table, so a reordering has to be
 * made in all three. Answers to dialogs are queued before the action that asks, because the
 * question comes up inside that call.
 */
#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/befehle.h"

#include <commctrl.h>

#include <map>

namespace {

using Befehlsleiste = HauptfensterTest;

// Cuts each character down to one byte, so umlauts may come out garbled. It is used for failure
// messages only; comparisons are made on the wide strings.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The captions of a menu as the user sees them (the shortcut column cut off), by place.
std::vector<std::wstring> Eintraege(HMENU menu)
{
    std::vector<std::wstring> texte;
    // For a null menu GetMenuItemCount returns -1, so the loop does not run and the result is
    // empty. A wrong submenu position therefore shows up at the callers' size checks.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        std::wstring eintrag = text;
        // A menu text holds its shortcut behind a tab: "Kopieren\tStrg+C" becomes "Kopieren".
        if (const auto tab = eintrag.find(L'\t'); tab != std::wstring::npos)
            eintrag.resize(tab);
        // A separator has no text. It is kept as "-" so that an index in the result equals the
        // place in the menu, which the place tables below depend on.
        if (eintrag.empty() && (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR))
            eintrag = L"-";
        texte.push_back(eintrag);
    }
    return texte;
}

// Every entry of the bar as "top menu > entry > ...".
void Sammeln(HMENU menu, const std::wstring& pfad, std::vector<std::wstring>& alle)
{
    const std::vector<std::wstring> texte = Eintraege(menu);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A top menu has no prefix, a deeper entry gets its parent's path: "&Datei", then "&Datei
        // > &Beenden".
        const std::wstring hier = pfad.empty() ? texte[i] : pfad + L" > " + texte[i];
        alle.push_back(hier);
        // GetSubMenu returns null for a plain entry or a separator, which ends the recursion
        // there. The entry itself has already been added, so a parent comes before its children.
        if (HMENU unter = GetSubMenu(menu, static_cast<int>(i)))
            Sammeln(unter, hier, alle);
    }
}

// The order counts: toolbar button i, counted from 1, and table row i - 1 are both compared with
// element i - 1. "Menue" has to stay last, because the overflow test treats button 18 separately.
const std::vector<std::wstring> kTasten = {L"Notizen", L"Drucken",  L"Zurueck",    L"Vorwaerts", L"Merken",  L"Speichern",
                                           L"Album",   L"ABKopierer", L"Kopieren", L"Zelqor",    L"Liste",   L"Loeschen",
                                           L"Papierkorb", L"Nennen", L"PC-Filter", L"Suche",     L"Suchen",  L"Menue"};

// The toolbar has the 18 keys in table order with their tool tips; without captions the
// tool tips stay; back and forward are drop-down buttons with 12 entries.
TEST_F(Befehlsleiste, DieHauptleisteHatDieAchtzehnTastenMitTipps)
{
    for (const wchar_t* mitText : {L"1", L"0"}) {
        // The setting is stored before the window starts, so that the start already finds it.
        SaveSetting(L"Optionen", L"SymbolleistemitText", mitText);
        Starten();
        kit::Toolbar& leiste = form1->Toolbar1;
        ASSERT_EQ(leiste.Buttons.Count(), 18);
        for (int i = 1; i <= 18; ++i) {
            const kit::Button& knopf = leiste.Buttons(i);
            EXPECT_EQ(knopf.Key(), kTasten[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(knopf.ToolTipText, knopf.Key());
            // Key, tool tip and caption share one text. The setting "0" empties the caption only,
            // so a button without text can still be recognised by its tool tip.
            EXPECT_EQ(knopf.Caption(), mitText[0] == L'1' ? knopf.Key() : L"") << Schmal(knopf.Key());
            const bool aufklappbar = knopf.Key() == L"Zurueck" || knopf.Key() == L"Vorwaerts";
            EXPECT_EQ(knopf.Style(), aufklappbar ? kit::tbrDropdown : kit::tbrDefault) << Schmal(knopf.Key());
        }
        EXPECT_EQ(leiste.Buttons(L"Zurueck").ButtonMenus.Count(), 12);
        // The window is unloaded before the next round, so that the second start builds the
        // toolbar anew with the other setting.
        form1->Unload();
    }
}

// Every key reaches the member the dispatch names for it; the table is the toolbar's.
TEST(Befehlstabelle, JedeTasteHatIhrZiel)
{
    // The map is looked up by key and says nothing about order; the order is checked against
    // kTasten. A target with a slash is compared as one whole string.
    const std::map<std::wstring, std::wstring> ziele = {
        {L"Notizen", L"mnuNotizen"},
        {L"Drucken", L"WebDruckvorschau"},
        {L"Zurueck", L"mnuRückwärts"},
        {L"Vorwaerts", L"mnuVorwärts"},
        {L"Merken", L"mnuOrdnerMerken/mnuDateiMerken"},
        {L"Speichern", L"MenuSpeichern"},
        {L"Album", L"AlbumfensterZeigen"},
        {L"ABKopierer", L"ABKopiererZeigen"},
        {L"Kopieren", L"mnuKopiereninOrdner(0)"},
        {L"Zelqor", L"mnuFensterkopie(1)/ZelqorUpdatePruefen"},
        {L"Liste", L"mnuRecentMenü"},
        {L"Loeschen", L"mnuListlöschen"},
        {L"Papierkorb", L"mnuPapierkorb"},
        {L"Nennen", L"Command2/mnuUmbenennen"},
        {L"PC-Filter", L"mnuRecentlisten(10)"},
        {L"Suche", L"OrdnersucheZeigen"},
        {L"Suchen", L"WindowsSucheOeffnen"},
        {L"Menue", L"mnuMenuMenue"},
    };
    const auto& tabelle = quendrix::Form1::Befehlstabelle();
    ASSERT_EQ(tabelle.size(), kTasten.size());
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        EXPECT_EQ(tabelle[i].Key, kTasten[i]);
        // at() throws for a key that is not in the map, so a renamed key fails the test instead of
        // being compared with an empty target.
        EXPECT_EQ(tabelle[i].Ziel, ziele.at(tabelle[i].Key)) << Schmal(tabelle[i].Key);
        // The handlers are only checked for presence. Calling them would need a running window,
        // which this test does not start.
        EXPECT_NE(tabelle[i].Ausfuehren, nullptr);
    }
}

// The bar's top menus and the entries the menus' pictures are placed by.
TEST_F(Befehlsleiste, DieMenueleisteHatJedenEintragAnSeinemPlatz)
{
    Starten();
    HMENU leiste = GetMenu(form1->hWnd());
    ASSERT_NE(leiste, nullptr);
    // The ampersands mark the access keys and belong to the text Windows returns. They also keep
    // the two filter menus apart: "&Filter" and "Filter" are different menus with different
    // entries.
    EXPECT_EQ(Eintraege(leiste), (std::vector<std::wstring>{L"&Datei", L"&Bearbeiten", L"&Programme", L"&Ordner",
                                                            L"&Filter", L"Filter", L"&Ansicht", L"Design",
                                                            L"&Ordner-Datei-Suche", L"&?"}));
    const std::vector<std::wstring> datei = Eintraege(GetSubMenu(leiste, 0));
    // Places count from 0 and include the separators. Inserting an entry or a separator moves the
    // later places, so these numbers have to move with it.
    const std::pair<int, const wchar_t*> dateiPlaetze[] = {
        {0, L"Öffne &Ordner..."}, {3, L"Ordner-Liste"}, {6, L"Dateien-Liste"},  {9, L"Notizen..."},
        {11, L"&Speichern..."},   {12, L"Speichern &unter..."}, {13, L"Album        Cache (temp.) "},
        {18, L"Druckvorschau...                   Datei"}, {21, L"E&instellungen"}};
    for (auto [platz, text] : dateiPlaetze) {
        ASSERT_LT(platz, static_cast<int>(datei.size()));
        EXPECT_EQ(datei[static_cast<size_t>(platz)], text) << platz;
    }
    const std::vector<std::wstring> bearbeiten = Eintraege(GetSubMenu(leiste, 1));
    const std::pair<int, const wchar_t*> bearbeitenPlaetze[] = {
        {1, L"R&ückwärts <"}, {2, L"Vor&wärts      >"}, {4, L"Öffnen mit Programm"}, {7, L"Umbenennen..."},
        {8, L"&Rückgängig (Umbenennen)..."}, {10, L"Alle Dateien auswählen"}, {12, L"Kopiere Datei(en) nach..."},
        {15, L"Papierkorb..."}, {18, L"Zwischenablage..."}, {22, L"Ordner bearbeiten..."},
        {27, L"Öffnen...                   (Suchmaschinendatei)"}};
    for (auto [platz, text] : bearbeitenPlaetze) {
        ASSERT_LT(platz, static_cast<int>(bearbeiten.size()));
        EXPECT_EQ(bearbeiten[static_cast<size_t>(platz)], text) << platz;
    }

    std::vector<std::wstring> alle;
    Sammeln(leiste, L"", alle);
    // These entries are only looked for somewhere in the tree, at no fixed place. The runs of
    // blanks are part of the captions and have to match exactly.
    const wchar_t* const benannt[] = {
        L"&Datei > Ordner-Liste > Temp-Ordner",
        L"&Datei > Quelltext Anfang-Quendrix.html",
        L"&Datei > &Druckvorschau...                 Inhaltsliste",
        L"&Datei > Fotografieren, aktives Fenster          Strg+1",
        L"&Datei > E&instellungen > Album: Bilder pro Seite...",
        L"&Datei > &Beenden",
        L"&Bearbeiten > Ö&ffnen",
        L"&Bearbeiten > &Suchen...",
        L"&Bearbeiten > Letzte Änderung",
        L"&Programme > Öffnen mit Browser",
        L"&Filter > *.jp*;*.tif*;*.bmp;*.ico;*.png;*.wmf;(*xBilder.*)",
        L"&Filter > *LEER*.*",
        L"&Filter > Den aktuellen Filter merken in > > *LEER*.* ...",
        L"&Filter > Filter: Alle Dateien *.*",
        L"&Filter > PC-Filter",
        L"Filter > leer",
        L"Filter > Löschen...",
        L"&Ansicht > Symbolleiste1                           Ein/Aus",
        L"&Ansicht > Symbolleiste2 Programme anpassen",
        L"&Ansicht > Symbolleiste1 mit/ohne Text",
        L"&Ansicht > Bildschirmkopie > Zelqor",
        L"&Ansicht > Bildschirmkopie > (Zelqor.exe neu erstellen)...",
        L"&Ansicht > Album + Diaschau extra...             alternativ",
        L"&Ansicht > Schaltertöne",
        L"&Ordner-Datei-Suche > Suche Ordner+Dateien",
        L"&Ordner-Datei-Suche > System-Suche  Ordnerpfad",
        L"&Ordner-Datei-Suche > Liste(n)...",
        L"&? > &Hilfe     F1",
        L"&? > Fehlermeldugen",
        L"&? > Programm-Ordner...",
    };
    for (const wchar_t* eintrag : benannt)
        EXPECT_NE(std::find(alle.begin(), alle.end(), eintrag), alle.end()) << Schmal(eintrag);
    // The hidden entry stays out of sight.
    EXPECT_EQ(std::find(alle.begin(), alle.end(), L"&Ansicht > Menü: Symbol-Leiste einblenden"), alle.end());
}

// The entries of every menu of the bar whose picture the window draws.
void BildeintraegeSammeln(HMENU menu, std::vector<ULONG_PTR>& eintraege)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // The structure is cleared for each entry, so a failed query reads as an entry without
        // picture or submenu instead of repeating the previous one. Windows needs cbSize to accept
        // the call.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        // Only the members named in the mask are filled in; without MIIM_DATA the value collected
        // below would stay 0.
        info.fMask = MIIM_BITMAP | MIIM_SUBMENU | MIIM_DATA;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // HBMMENU_CALLBACK means that the menu asks its owner window to measure and draw the
        // picture. The item data is handed back in those messages, which lets the test send them
        // itself without opening a menu.
        if (info.hbmpItem == HBMMENU_CALLBACK)
            eintraege.push_back(info.dwItemData);
        if (info.hSubMenu)
            BildeintraegeSammeln(info.hSubMenu, eintraege);
    }
}

// The menu pictures are drawn by the window as the menu asks, over the menu's own
// background: their key colour leaves that background as it was.
TEST_F(Befehlsleiste, MenuebilderZeigenDieSchluesselfarbeNicht)
{
    Starten();
    std::vector<ULONG_PTR> eintraege;
    BildeintraegeSammeln(GetMenu(form1->hWnd()), eintraege);
    // Without a minimum the loop below could run over an empty list and the test would pass
    // without having looked at a picture.
    ASSERT_GE(eintraege.size(), 10u);
    // The green serves as a marker: a pixel that still has exactly this colour after drawing
    // counts as untouched background.
    const COLORREF grund = RGB(0, 128, 0);
    for (const ULONG_PTR eintrag : eintraege) {
        // Width and height start at 0, so the sizes read afterwards are the ones the window filled
        // in.
        MEASUREITEMSTRUCT masse{ODT_MENU, 0, 0, 0, 0, eintrag};
        ASSERT_TRUE(SendMessageW(form1->hWnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&masse)));
        ASSERT_GT(masse.itemWidth, 0u);
        const int breite = static_cast<int>(masse.itemWidth), hoehe = static_cast<int>(masse.itemHeight);
        HDC bildschirm = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(bildschirm);
        // The bitmap is made from the screen's DC. A fresh memory DC holds a monochrome bitmap,
        // and one compatible with it would have no colours to count.
        HBITMAP flaeche = CreateCompatibleBitmap(bildschirm, breite, hoehe);
        ReleaseDC(nullptr, bildschirm);
        HGDIOBJ alt = SelectObject(dc, flaeche);
        RECT alles{0, 0, breite, hoehe};
        HBRUSH pinsel = CreateSolidBrush(grund);
        FillRect(dc, &alles, pinsel);
        DeleteObject(pinsel);
        // The window draws into the memory bitmap through this DC, with the whole area as the
        // item's rectangle. The item data is the same as in the measuring message, so both refer
        // to the same entry.
        DRAWITEMSTRUCT zeichnung{ODT_MENU, 0, 0, ODA_DRAWENTIRE, 0, nullptr, dc, alles, eintrag};
        EXPECT_TRUE(SendMessageW(form1->hWnd(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&zeichnung)));
        int grundPunkte = 0, magenta = 0;
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                const COLORREF punkt = GetPixel(dc, x, y);
                // Each comparison adds 0 or 1. For a picture area of 16 by 16 there are 256
                // pixels: the background count has to lie between 1 and 255, and the magenta count
                // has to be 0.
                grundPunkte += punkt == grund;
                magenta += punkt == RGB(255, 0, 255);
            }
        // The bitmap has to be selected out of the DC before it is deleted, since GDI does not
        // delete a bitmap that is still selected. The results are checked after the cleanup, so a
        // failed expectation leaves no handles behind.
        SelectObject(dc, alt);
        DeleteObject(flaeche);
        DeleteDC(dc);
        EXPECT_EQ(magenta, 0);
        EXPECT_GT(grundPunkte, 0) << "the background shows around the picture";
        EXPECT_LT(grundPunkte, breite * hoehe) << "the picture is drawn";
    }
}

// Ctrl+S in the running window asks the preview question and writes the index page.
TEST_F(Befehlsleiste, StrgSFragtUndSchreibtDieSeite)
{
    const std::wstring ordner = basis.Ordner(L"Seite");
    basis.Datei(L"Seite\\a.txt", "a");
    Starten();
    form1->Aktualisieren(ordner);
    dialoge.Erwarte(MsgBoxFrage{L"Inhalts-Liste im selben Ordner speichern?", true}, vbYes);
    BYTE zustand[256];
    GetKeyboardState(zustand);
    const BYTE vorher = zustand[VK_CONTROL];
    // The high bit marks a key as held down. SetKeyboardState changes the key table of this
    // thread, so Ctrl counts as pressed without real input.
    zustand[VK_CONTROL] = 0x80;
    SetKeyboardState(zustand);
    // The message is built by hand and handed straight to the shortcut handling; it does not pass
    // through the queue.
    const MSG taste{form1->hWnd(), WM_KEYDOWN, 'S', 0, 0, {}};
    const bool ausgefuehrt = kit::TastenkuerzelAusfuehren(taste);
    // Ctrl is put back before the expectations, so that later tests in the same process do not run
    // with the key held.
    zustand[VK_CONTROL] = vorher;
    SetKeyboardState(zustand);
    EXPECT_TRUE(ausgefuehrt);
    EXPECT_TRUE(DateiVorhanden(ordner + L"\\anfang-quendrix.html"));
}

// Storing the current filter in slot 3 and choosing it again.
TEST_F(Befehlsleiste, EinGemerkterFilterKommtZurueck)
{
    Starten();
    form1->Text1().Text(L"*foto");
    form1->Text1b().Text(L"*.jpg");
    // The question shows both filter fields joined: "*foto" and "*.jpg" give "*foto*.jpg".
    dialoge.Erwarte(MsgBoxFrage{L"Neuen Filter \r\n*foto*.jpg", true}, vbOK);
    form1->Menues.mnuFilterbearbeiten(3).Ausloesen();
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent03", L""), L"*foto*.jpg");
    EXPECT_EQ(form1->Menues.mnuFilterspeicher(3).Caption(), L"*foto*.jpg");
    EXPECT_EQ(form1->Menues.mnuFilterbearbeiten(3).Caption(), L"> *foto*.jpg ...");
    // The neighbouring slot still shows the empty filter, so only the chosen slot was written.
    EXPECT_EQ(form1->Menues.mnuFilterspeicher(4).Caption(), L"*LEER*.*");
    // Both fields get other values first, so that what appears in them afterwards can only come
    // from the slot.
    form1->Text1().Text(L"*");
    form1->Text1b().Text(L"*.*");
    form1->Menues.mnuFilterspeicher(3).Ausloesen();
    // The stored text does not split where it was joined. "*foto*.jpg" comes back as "*foto*" and
    // "*.jpg", with the middle star in both fields, although "*foto" was typed.
    EXPECT_EQ(form1->Text1().Text(), L"*foto*");
    EXPECT_EQ(form1->Text1b().Text(), L"*.jpg");
    // The filter before the choice and the chosen one are this run's filters.
    EXPECT_EQ(form1->Menues.mnuFilterRecent(0).Caption(), L"*foto*   *.jpg");
    // The newest filter comes first: the chosen one at 0, the one it replaced at 1.
    EXPECT_EQ(form1->Menues.mnuFilterRecent(1).Caption(), L"*   *.*");
    // Cancel leaves the slot.
    dialoge.Erwarte(MsgBoxFrage{L"Neuen Filter", true}, vbCancel);
    form1->Menues.mnuFilterbearbeiten(3).Ausloesen();
    EXPECT_EQ(GetSetting(L"Recent_Filter", L"Recent03", L""), L"*foto*.jpg");
}

// A narrow window hides the trailing buttons from the first that does not fit and shows
// their overflow entries; the menu button stays; widening brings them back.
TEST_F(Befehlsleiste, SchmalesFensterSchiebtKnoepfeInsUeberlaufmenue)
{
    Starten();
    kit::Toolbar& leiste = form1->Toolbar1;
    form1->Width(5000);
    // The timer's handler is called directly, so the buttons are fitted before the checks and no
    // waiting is needed.
    form1->Timer2Rezise_Timer();
    int erster = 0;
    // The loop ends at 17, because button 18 is the menu button, which stays visible and is
    // checked on its own.
    for (int i = 1; i < 18; ++i) {
        const bool sichtbar = leiste.Buttons(i).Visible();
        // The first hidden button is remembered, and from there on a visible one is an error.
        // Hiding 9 and 11 but not 10 would fail at 10.
        if (!sichtbar && erster == 0)
            erster = i;
        if (erster) {
            EXPECT_FALSE(sichtbar) << i;
        }
        EXPECT_EQ(form1->Menues.mnuMenuleiste(i).Visible(), !sichtbar) << i;
    }
    // This rules out two results the loop would accept: 0, where nothing was hidden, and 1, where
    // not even the first button fitted.
    EXPECT_GT(erster, 1);
    EXPECT_TRUE(leiste.Buttons(L"Menue").Visible());
    // The toolbar has 18 buttons, so these three entries belong to none of them and are checked
    // apart from the loop.
    for (int i = 19; i <= 21; ++i)
        EXPECT_TRUE(form1->Menues.mnuMenuleiste(i).Visible());
    form1->Width(30000);
    form1->Timer2Rezise_Timer();
    for (int i = 1; i <= 18; ++i)
        EXPECT_TRUE(leiste.Buttons(i).Visible()) << i;
}

// "No" restores and saves the standard arrangement; "Yes" customises and saves the new
// one, which the next start restores.
TEST_F(Befehlsleiste, AnpassenSpeichertDieAnordnung)
{
    Starten();
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Standard wiederherstellen", true}, vbNo);
    form1->Symbolleiste1Info();
    // rfind with start 0 can match only at the beginning, so this is a test for the prefix; the
    // rest of the stored arrangement is left open.
    EXPECT_EQ(GetSetting(L"Symbolleiste", L"Toolbar1", L"").rfind(L"Notizen|Drucken|Zurueck|", 0), 0u);

    // The hook changes the toolbar by message in place of a user. TB_MOVEBUTTON counts from 0, so
    // 17 is the eighteenth button, "Menue", and it moves to the front.
    kit::ToolbarAnpassungSetzen([](kit::Toolbar& t) { SendMessageW(t.hWnd(), TB_MOVEBUTTON, 17, 0); });
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Symbolanordnung ändern...", true}, vbYes);
    form1->Symbolleiste1Info();
    // The hook is removed again so that it does not act in later tests.
    kit::ToolbarAnpassungSetzen(nullptr);
    EXPECT_EQ(GetSetting(L"Symbolleiste", L"Toolbar1", L"").rfind(L"Menue|Notizen|", 0), 0u);
    form1->Unload();

    Starten();
    // The order is read only after the timer has switched itself off, that is, once the toolbars
    // of the second start are fitted.
    ASSERT_TRUE(WartenBis([&] { return !form1->Timer2Rezise.Enabled(); }, "the toolbars fitted"));
    EXPECT_EQ(form1->Toolbar1.Buttons(1).Key(), L"Menue");
    EXPECT_EQ(form1->Toolbar1.Buttons(2).Key(), L"Notizen");
}

// Esc while nothing runs still sets the cancel flag, plays its sound and resets the caption.
TEST_F(Befehlsleiste, EscSetztAbbruchUndTitel)
{
    Starten();
    // A different caption is set first, so that the reset can be seen.
    form1->Caption(L"anders");
    int taste = VK_ESCAPE;
    form1->Form_KeyUp(taste, 0);
    EXPECT_TRUE(form1->Abgebrochen);
    EXPECT_TRUE(Gespielt(L"abgebrochen"));
    EXPECT_EQ(form1->Caption(), Programm().Produktname);
    EXPECT_EQ(form1->Gespeichert().Caption(), L"...abgebrochen");
}

}  // namespace
