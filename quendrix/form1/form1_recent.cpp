/*
 * Fills the menus of remembered folders and files and opens what is picked from them. A list
 * number from 1 to 3 selects the menu array through RecentMenue. Recent_einlesen replaces a menu's
 * entries with the stored ones and puts each value into the entry's Tag, which the click handlers
 * pass on to be opened. RecentMenusGestalten has to run before that, since it loads the entry 0
 * that the filling relies on.
 */
#include "quendrix/form1/form1.h"

#include "common/util/pfade.h"
#include "quendrix/listen/recent.h"
#include "quendrix/programme/programmliste.h"

namespace quendrix {

void Form1::RecentMenusGestalten()
{
    const std::pair<kit::MenuArray*, const wchar_t*> felder[] = {
        {&mnuRecentOrdner, L"0. mnuRecentOrdner"},
        {&mnuRecentMerken, L"0. mnuRecentMerken"},
        {&mnuRecent, L"0. mnuRecent"}};
    for (auto [feld, caption] : felder) {
        // Entry 0 is loaded once and stays hidden; Recent_einlesen unloads only down to 1.
        feld->Load(0);
        (*feld)(0).Caption(caption);
        (*feld)(0).Visible(false);
    }
    mnuRecentOrdnerliste.Caption(L"Ordner-Liste");
    mnuRecentMerkListe.Caption(L"Dateien-Liste");
    mnuRecentTrenner.Caption(L"-");
    mnuBeendenTrenner.Caption(L"-");
}

void Form1::RecentEreignisse()
{
    mnuRecentOrdner.Click = [this](int index) { mnuRecentOrdner_Click(index); };
    mnuRecentMerken.Click = [this](int index) { mnuRecentMerken_Click(index); };
    mnuRecent.Click = [this](int index) { mnuRecent_Click(index); };
}

// Gives null for a number outside 1 to 3; the callers here then return without doing anything.
kit::MenuArray* Form1::RecentMenue(int Index)
{
    switch (Index) {
    case 1: return &mnuRecentOrdner;
    case 2: return &mnuRecentMerken;
    case 3: return &mnuRecent;
    default: return nullptr;
    }
}

void Form1::Recent_speichern(int Index)
{
    kit::MenuArray* feld = RecentMenue(Index);
    if (!feld)
        return;
    qx::RecentSpeichern(Index, feld->Count());
    // Read back at once, so the menu shows what was really stored.
    Recent_einlesen(Index);
}

void Form1::Recent_einlesen(int Index)
{
    kit::MenuArray* feld = RecentMenue(Index);
    if (!feld)
        return;
    const auto eintraege = qx::RecentMenueLesen(Index);
    for (int i = feld->UBound(); i >= 1; --i)
        feld->Unload(i);
    for (int j = 1; j <= static_cast<int>(eintraege.size()); ++j) {
        // Menu indexes begin at 1 and the vector at 0: entry 1 shows eintraege[0].
        const qx::RecentMenueEintrag& wert = eintraege[j - 1];
        feld->Load(j);
        kit::Menu& eintrag = (*feld)(j);
        eintrag.Tag = wert.Wert;
        eintrag.Caption(wert.Beschriftung);
        // An entry whose target is gone stays listed but cannot be picked.
        eintrag.Enabled(wert.Vorhanden);
        eintrag.Visible(true);
    }
    (*feld)(0).Visible(false);
}

// The entry's value is taken at the click: reading the folder rebuilds the menu, and a
// command that waits for a running one may find it rebuilt already.
void Form1::mnuRecentOrdner_Click(int Index)
{
    Befehl(L"mnuRecentOrdner", [this, wert = mnuRecentOrdner(Index).Tag] { Aktualisieren(wert); });
}

void Form1::mnuRecentMerken_Click(int Index)
{
    Befehl(L"mnuRecentMerken", [this, wert = mnuRecentMerken(Index).Tag] { RecentEintragOeffnen(wert, true); });
}

void Form1::mnuRecent_Click(int Index)
{
    // The file is looked for when the command runs, not at the click, so one deleted in between
    // counts as missing.
    Befehl(L"mnuRecent", [this, wert = mnuRecent(Index).Tag] { RecentEintragOeffnen(wert, DateiVorhanden(wert)); });
}

void Form1::RecentEintragOeffnen(const std::wstring& Wert, bool einzeln)
{
    // The joined pattern is "**.*", so an earlier filter cannot hide the file about to be opened.
    Text1_.Text(L"*");
    Text1b_.Text(L"*.*");
    File1_.Pattern(Text1_.Text() + Text1b_.Text());
    const bool mehrfach = ListView1_.MultiSelect();
    // For a single file in the open details view, multiple selection is off while the entry is
    // opened; the value read beforehand is put back afterwards.
    const bool abschalten = einzeln && PictureExplo_.Visible();
    if (abschalten)
        ListView1_.MultiSelect(false);
    Aktualisieren(Wert);
    if (abschalten || PictureExplo_.Visible())
        ListView1_.MultiSelect(mehrfach);
}

void Form1::MenuRecent()
{
    // Runs once per window; a second pass would load menu entries that already exist.
    if (Nureinmal != 0)
        return;
    Nureinmal = 1;
    for (int nr = mnuBearbeitenMit.UBound() + 1; nr <= qx::kLetzterProgrammplatz; ++nr)
        mnuBearbeitenMit.Load(nr);
    // The two menus below take their upper bound from this one, so the same index means the same
    // slot in all three.
    const int letzter = mnuBearbeitenMit.UBound();
    for (int nr = 1; nr <= letzter; ++nr) {
        mnuÖffnenMitProgramm.Load(nr);
        mnuÖffnenMitProgramm(nr).Visible(true);
    }
    mnuÖffnenMitProgramm(0).Visible(false);
    mnuProgramme2Liste(0).Caption(L"");
    for (int nr = 1; nr <= letzter; ++nr) {
        mnuProgramme2Liste.Load(nr);
        mnuProgramme2Liste(nr).Visible(true);
    }
    // The filter slots, and this run's filters with only "leer" and "Löschen..." shown.
    Filterspeichercheck();
    // Of the 22 entries, 1 to 20 start blank and hidden.
    for (int nr = 0; nr <= 21; ++nr) {
        Menues.mnuFilterRecent.Load(nr);
        Menues.mnuFilterRecent(nr).Caption(nr == 0 ? L"leer" : nr == 21 ? L"Löschen..." : L"");
        Menues.mnuFilterRecent(nr).Visible(nr == 0 || nr == 21);
    }
    for (int liste = 1; liste <= 3; ++liste)
        Recent_einlesen(liste);
    Programm_Liste();
    Menues.mnuQuelltext.Caption(L"Quelltext Anfang-Quendrix.html");
    Menues.mnuFilterspeicherbearbeiten.Tag = Menues.mnuFilterspeicherbearbeiten.Caption();
    VerlaufSaeen();
}

}  // namespace quendrix
