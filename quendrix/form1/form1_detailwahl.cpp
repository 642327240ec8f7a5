/*
 * Serves column clicks, the search for the newest file and opening a file. A column click sorts
 * the rows in the model or switches the column set. The other two work with the detail list or
 * with File1_, depending on whether PictureExplo_ is visible. Nothing is stored here; column
 * widths, sort order and visibility of the controls decide the way taken.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/util/ansicht.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/neueste.h"
#include "quendrix/detailliste/sortierung.h"
#include "quendrix/detailliste/spalten.h"

// What the user does with the loaded detail list: sort it by a column, find the newest file,
// open the marked file.
namespace quendrix {

void Form1::ListView1_ColumnClick(int Index)
{
    MousePointer(kit::vbHourglass);
    // Headers count from 1, the column constants from 0.
    const int spalte = Index - 1;
    if (spalte == qx::kSpalteOrdner) {
        // The path column switches the column set; the order stays.
        if (ListView1_.ColumnHeaders(2).Width() > 0) {
            Listspalten(false);
            qx::SpalteSortieren(ListView1_.Modell(), spalte, ListView1_.SortOrder());
        } else {
            // The narrow list was filled without details, so the way to the wide set reads them
            // first; Listeeinlesen also widens the columns.
            Listeeinlesen();
        }
    } else {
        // The order flips with each click, even on a different column: after an ascending sort the
        // next column starts descending.
        qx::SpalteSortieren(ListView1_.Modell(), spalte, qx::Umgekehrt(ListView1_.SortOrder()));
        SortierpfeilSetzen();
    }
    if (const kit::ListItem gewaehlt = ListView1_.SelectedItem())
        gewaehlt.EnsureVisible();
    MousePointer(kit::vbDefault);
}

void Form1::letzteÄnderung()
{
    const bool explorer = PictureExplo_.Visible();
    File1_.Refresh();
    std::vector<std::wstring> pfade;
    if (explorer) {
        // List rows count from 1 and already hold the path, while File1_ counts from 0 and gives
        // bare names that need the folder in front.
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i)
            pfade.push_back(ListView1_.ListItems(i).SubItems(qx::kSpalteOrdner));
    } else {
        const std::wstring ordner = qx::MitSchraegstrich(AktuellerOrdner());
        for (int i = 0; i < File1_.ListCount(); ++i)
            pfade.push_back(ordner + File1_.List(i));
    }
    const qx::NeuesteSuche neueste = qx::NeuesteDatei(pfade, [] { return qx::EingabeWartet(); });
    // Waiting input ends the search without a result, so nothing gets marked.
    if (neueste.Angehalten) {
        Fehler();
        return;
    }
    if (neueste.Pfad.empty())
        return;
    // Multiple selection is off while the file is marked, so that it ends up as the only marked
    // row; the user's setting returns afterwards.
    const bool mehrfach = ListView1_.MultiSelect();
    if (explorer)
        ListView1_.MultiSelect(false);
    Eingabefeld_.Text(neueste.Pfad);
    Markieren(neueste.Pfad);
    if (explorer)
        ListView1_.MultiSelect(mehrfach);
}

void Form1::mnuDateiöffnen_Click()
{
    std::wstring datei = AktuelleDatei();
    const std::size_t schnitt = datei.rfind(L'\\');
    const std::wstring ordner = schnitt == std::wstring::npos ? L"" : datei.substr(0, schnitt + 1);
    const std::wstring name = schnitt == std::wstring::npos ? datei : datei.substr(schnitt + 1);
    if (name == L"Papierkorb" || qx::Klein(ImageExplo.Tag).find(L"\\recycle") != std::wstring::npos) {
        mnuPapierkorb_Click();
        return;
    }
    if (name.empty()) {
        Dialog().MsgBox(L"Erst eine Datei markieren.", vbQuestion);
        return;
    }
    datei = ordner + name;
    // With the PC filter active the path comes from the marked row; if no row is marked, the
    // composed path stays.
    if (PictureExplo_.Visible() && PCFilterAktiv())
        if (const kit::ListItem gewaehlt = ListView1_.SelectedItem())
            datei = gewaehlt.SubItems(qx::kSpalteOrdner);
    if (DateiVorhanden(datei)) {
        ProgrammMitDateiStarten(L"", datei);
        return;
    }
    TonSpielen(L"abgebrochen");
    Dialog().MsgBox(L"Nicht gefunden.\r\n\r\nTipp: Verschoben, umbenannt oder im Papierkorb?\r\n"
                    L"Suche mit Datum und Endung eingrenzen\r\n",
                    vbInformation);
}

}  // namespace quendrix
