/*
 * Runs toolbar commands by their key and opens the search and copy windows. Buttonclick looks the
 * key up in the table from Befehlstabelle and calls the function stored there with this form.
 * Entries that need a menu go through UnterKnopf, and the others call a method of the form.
 * mnuSuchenX_Click reaches the same actions from a menu, partly by way of Buttonclick.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/suche/form3_ordnersuche.h"

// The command of each main-toolbar key: one table, which the toolbar's clicks, its
// overflow menu and the entries that stand for a key run through Buttonclick.
namespace quendrix {
namespace {

// Where a pop-up menu of a toolbar button opens: the button's left edge, under the toolbar.
void UnterKnopf(Form1& f, kit::Toolbar& leiste, const std::wstring& key, kit::Menu& menu, kit::Menu* standard)
{
    // Stays 0 if the toolbar has no buttons or does not know the key, so the menu then opens at
    // the left edge instead of failing.
    int x = 0;
    if (leiste.Buttons.Count() > 0)
        try {
            x = leiste.Buttons(key).Left();
        } catch (const std::out_of_range&) {
        }
    kit::PopupMenu(f, menu, kit::vbPopupMenuLeftAlign, x, leiste.Top() + leiste.Height(), standard);
}

}  // namespace

const std::vector<Tastenbefehl>& Form1::Befehlstabelle()
{
    // Built once at the first call and shared by all forms. The functions therefore capture
    // nothing and get their form as a parameter.
    static const std::vector<Tastenbefehl> tabelle = {
        {L"Notizen", L"mnuNotizen", [](Form1& f) { f.mnuNotizen_Click(); }},
        {L"Drucken", L"WebDruckvorschau",
         [](Form1& f) {
             std::wstring adresse;
             f.WebDruckvorschau(adresse);
         }},
        {L"Zurueck", L"mnuRückwärts", [](Form1& f) { f.mnuRückwärts_Click(); }},
        {L"Vorwaerts", L"mnuVorwärts", [](Form1& f) { f.mnuVorwärts_Click(); }},
        {L"Merken", L"mnuOrdnerMerken/mnuDateiMerken",
         [](Form1& f) {
             // Anything that is not an existing folder, an empty address included, goes to the
             // command for files.
             if (OrdnerVorhanden(f.Eingabefeld().Text()))
                 f.mnuOrdnerMerken_Click();
             else
                 f.mnuDateiMerken_Click();
         }},
        {L"Speichern", L"MenuSpeichern", [](Form1& f) { f.MenuSpeichern(L""); }},
        {L"Album", L"AlbumfensterZeigen", [](Form1& f) { f.AlbumfensterZeigen(); }},
        {L"ABKopierer", L"ABKopiererZeigen", [](Form1& f) { f.ABKopiererZeigen(); }},
        {L"Kopieren", L"mnuKopiereninOrdner(0)", [](Form1& f) { f.mnuKopiereninOrdner_Click(0); }},
        {L"Zelqor", L"mnuFensterkopie(1)/ZelqorUpdatePruefen", [](Form1& f) { f.ZelqorKnopf(); }},
        {L"Liste", L"mnuRecentMenü",
         [](Form1& f) {
             // Both calls come before the menu opens, so that it shows the current state. The last
             // entry of the array is passed as the menu's default.
             f.Hakencheck();
             kit::DoEvents();
             kit::MenuArray& eintraege = f.Listen.mnuRecentlisten;
             UnterKnopf(f, f.Toolbar1, L"Liste", f.Listen.mnuRecentMenü, &eintraege(eintraege.UBound()));
         }},
        {L"Loeschen", L"mnuListlöschen", [](Form1& f) { f.mnuListlöschen_Click(); }},
        {L"Papierkorb", L"mnuPapierkorb", [](Form1& f) { f.mnuPapierkorb_Click(); }},
        {L"Nennen", L"Command2/mnuUmbenennen",
         [](Form1& f) {
             // The key has two stages: with Frame1 open it acts as Command2, otherwise it starts
             // the renaming.
             if (f.Frame1.Visible())
                 f.Command2_Click();
             else
                 f.mnuUmbenennen_Click();
         }},
        {L"PC-Filter", L"mnuRecentlisten(10)",
         [](Form1& f) {
             int index = 10;
             f.mnuRecentlisten_Click(index);
         }},
        {L"Suche", L"OrdnersucheZeigen", [](Form1& f) { f.OrdnersucheZeigen(); }},
        {L"Suchen", L"WindowsSucheOeffnen", [](Form1& f) { f.SystemSuche(); }},
        {L"Menue", L"mnuMenuMenue",
         [](Form1& f) {
             f.MenueleisteAbgleichen();
             kit::DoEvents();
             UnterKnopf(f, f.Toolbar1, L"Menue", f.Menues.mnuMenuMenue, nullptr);
         }},
    };
    return tabelle;
}

void Form1::Buttonclick(const std::wstring& Text)
{
    // The print box is hidden and given a substitute text if empty, whichever key follows.
    // DoEvents lets this and the toolbar's redraw take effect before a command that may run long.
    RichTextBox1.Visible(false);
    if (RichTextBox1.Text().empty())
        RichTextBox1.Text(L"Druckfenster leer");
    Toolbar1.Refresh();
    kit::DoEvents();
    for (const Tastenbefehl& befehl : Befehlstabelle())
        if (Text == befehl.Key) {
            befehl.Ausfuehren(*this);
            return;
        }
}

void Form1::SystemSuche() { WindowsSucheOeffnen(OrdnerVonPfad(Eingabefeld_.Text())); }

void Form1::OrdnersucheZeigen()
{
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.Visible(true);
    // Replaces whatever the search window held before with the current address, at each call.
    suche.Text1.Text(Eingabefeld_.Text());
}

void Form1::ABKopiererZeigen()
{
    Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    kopierer.Show();
    kopierer.Visible(true);
    // Brings the window forward if it was already open behind others.
    BringWindowToTop(kopierer.hWnd());
}

void Form1::mnuSuchenX_Click(int Index)
{
    switch (Index) {
    case 0: OrdnersucheZeigen(); break;
    case 1: SystemSuche(); break;
    // Goes through the table so that the menu entry behaves like the toolbar key, including the
    // hiding of the print box.
    case 2: Buttonclick(L"Liste"); break;
    default: break;
    }
}

}  // namespace quendrix
