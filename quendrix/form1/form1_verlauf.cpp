/*
 * All methods for moving back and forth work on the one history in Explorer.Verlauf. A step first
 * cleans the history, then takes an address from it, and ImVerlaufGehen shows that address and
 * updates the buttons. VerlaufEreignisse connects the toolbar and the program launcher, which
 * reports addresses through ListVHinzufuegen, so it has to run before those events can have an
 * effect.
 */
#include "quendrix/form1/form1.h"

#include "common/util/pfade.h"
#include "common/util/programmstarter.h"

#include <shlobj.h>

// Back and forward through the addresses shown, their drop-down lists, and the special
// folders of "Ordner-Liste".
namespace quendrix {

namespace {

constexpr int kSprungeintraege = 12;

}  // namespace

void Form1::ListVHinzufuegen(const std::wstring& Adresse) { Explorer.Verlauf.Besuchen(Adresse); }

void Form1::VerlaufSchalten()
{
    // Menu items and toolbar buttons are switched from the same two values so that they agree. The
    // toolbar may lack a button, hence the pointer tests.
    const bool zurueck = Explorer.Verlauf.ZurueckMoeglich();
    const bool vor = Explorer.Verlauf.VorMoeglich();
    Menues.mnuRückwärts.Enabled(zurueck);
    Menues.mnuVorwärts.Enabled(vor);
    if (auto* knopf = Knopf(Toolbar1, L"Zurueck"))
        knopf->Enabled(zurueck);
    if (auto* knopf = Knopf(Toolbar1, L"Vorwaerts"))
        knopf->Enabled(vor);
}

void Form1::VerlaufSaeen()
{
    if (Explorer.Verlauf.Gesaet)
        return;
    // The seed comes from the menu of recent files, which is read first if its entry 1 is missing
    // or empty.
    if (mnuRecent.UBound() < 1 || mnuRecent(1).Tag.empty())
        Recent_einlesen(3);
    std::vector<std::wstring> geoeffnet;
    for (int i = 1; i <= mnuRecent.UBound(); ++i)
        if (mnuRecent.Loaded(i))
            geoeffnet.push_back(mnuRecent(i).Tag);
    Explorer.Verlauf.Saeen(geoeffnet);
}

void Form1::mnuRückwärts_Click()
{
    qx::Verlauf& verlauf = Explorer.Verlauf;
    verlauf.Bereinigen();
    // Seeding comes before the step, so going back can reach recently opened files even when
    // little has been visited. Going forward needs no seed.
    VerlaufSaeen();
    ImVerlaufGehen(verlauf.Rueckwaerts());
}

void Form1::mnuVorwärts_Click()
{
    qx::Verlauf& verlauf = Explorer.Verlauf;
    verlauf.Bereinigen();
    ImVerlaufGehen(verlauf.Vorwaerts());
}

void Form1::ImVerlaufGehen(const std::wstring& Adresse)
{
    Eingabefeld_.Text(Adresse);
    Aktualisieren(Eingabefeld_.Text());
    // Removed after the address has been shown and before the buttons are set, so they reflect the
    // final history.
    Explorer.Verlauf.ZweiteKopieEntfernen(Adresse);
    VerlaufSchalten();
    Text1b_.SelStart(static_cast<int>(Text1b_.Text().size()));
    Text1b_.SetFocus();
}

std::vector<qx::Sprungeintrag> Form1::RecentRückwärtsVorwärts(const std::wstring& Richtung)
{
    if (Richtung != L"-" && Richtung != L"+")
        return {};
    qx::Verlauf& verlauf = Explorer.Verlauf;
    verlauf.Bereinigen();
    const bool zurueck = Richtung == L"-";
    const auto eintraege =
        qx::Sprungliste(zurueck ? verlauf.ListV : verlauf.ListZ, kSprungeintraege, [](const std::wstring& adresse) {
            return DateiVorhanden(adresse) || OrdnerVorhanden(adresse);
        });
    // The toolbar button's drop-down entries, when the toolbar holds the button.
    if (auto* knopf = Knopf(Toolbar1, zurueck ? L"Zurueck" : L"Vorwaerts"))
        for (int k = 1; k <= knopf->ButtonMenus.Count() && k <= kSprungeintraege; ++k) {
            kit::ButtonMenu& eintrag = knopf->ButtonMenus(k);
            // Button menus count from 1, the entries from 0. The list must therefore hold an entry
            // for each position visited, up to kSprungeintraege; those without text are hidden.
            eintrag.Text = eintraege[k - 1].Text;
            eintrag.Tag = eintraege[k - 1].Tag;
            eintrag.Visible = !eintrag.Text.empty();
        }
    return eintraege;
}

void Form1::mnuSOrdnerX_Click(int Index)
{
    static const int ordner[] = {CSIDL_PERSONAL,  CSIDL_COMMON_DOCUMENTS, CSIDL_STARTMENU, CSIDL_RECENT,
                                 CSIDL_PROGRAMS,  CSIDL_STARTUP,          CSIDL_DESKTOP,   CSIDL_FAVORITES,
                                 CSIDL_COOKIES,   CSIDL_WINDOWS,          -1,              CSIDL_PROGRAM_FILES};
    if (Index < 0 || Index >= static_cast<int>(std::size(ordner)))
        return;
    // The -1 at index 10 marks a folder without a CSIDL here. The test is "below 0" because
    // CSIDL_DESKTOP is 0 and valid.
    const std::wstring pfad =
        ordner[Index] < 0 ? SpezialordnerNr(3) : SpezialordnerPfad(ordner[Index], false, true).value_or(L"");
    Aktualisieren(pfad);
}

void Form1::VerlaufEreignisse()
{
    // Filled at each opening, so addresses deleted in the meantime drop out.
    Toolbar1.ButtonDropDown = [this](kit::Button& knopf) {
        RecentRückwärtsVorwärts(knopf.Key() == L"Zurueck" ? L"-" : knopf.Key() == L"Vorwaerts" ? L"+" : L"");
    };
    Toolbar1.ButtonMenuClick = [this](kit::ButtonMenu& eintrag) {
        const std::wstring key = eintrag.Parent().Key();
        // The address is copied into the action, which then no longer depends on the menu entry.
        if (key == L"Zurueck" || key == L"Vorwaerts")
            Befehl(L"Toolbar1_ButtonMenuClick", [this, adresse = eintrag.Tag] { Aktualisieren(adresse); });
    };
    // Both callbacks hold a pointer to this form, so they may be called only while it exists.
    qx::StarteranschlussSetzen(
        {[this](const std::wstring& datei, const std::wstring& abschnitt) { ImBrowserOeffnen(datei, abschnitt); },
         [this](const std::wstring& adresse) { ListVHinzufuegen(adresse); }});
}

}  // namespace quendrix
