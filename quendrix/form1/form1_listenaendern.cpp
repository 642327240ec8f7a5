/*
 * Works on numbered list kinds: 1 to 5 are stored in settings sections, one value per slot key,
 * while 6 and 7 are folders shown in the main view. ListenaendernGestalten builds the menus and
 * binds their handlers. Choosing a kind fills the panel with one row per used slot, and the title
 * row, added last, carries the kind number. Deleting or restoring a row reads that number back
 * through Listenart, changes the settings and then has the menus read again. Deleting a whole list
 * takes a separate path, starting with a list dialog and falling back to two questions.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/ansicht.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/listen/listenmenue.h"
#include "quendrix/listen/recent.h"
#include "quendrix/programme/programmliste.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"

// Adding to the remembered lists, editing them row by row in the list panel, deleting a
// whole list, the length of the opened-entries list and the folder of the read files.
namespace quendrix {

namespace {

// COLORREF keeps red in its lowest byte, so 0xFF is full red with no green or blue.
constexpr COLORREF kRot = 0xFF;
// Filters have no menu whose size could give the number of slots, so this constant bounds both the
// editing panel and the preview shown before deleting the whole list.
constexpr int kFilterplaetze = 20;

struct Bearbeitungsart {
    const wchar_t* Caption;
    const wchar_t* Abschnitt;  // empty for the folder views of kinds 6 and 7
    const wchar_t* Kopf;
};
// The position is the kind minus one: menu index 4 uses entry 3, the program list. The first five
// sections stand in the same order as in kOeffnenListen, so reordering one table without the other
// would make the two menus act on different lists.
const Bearbeitungsart kListenarten[] = {
    {L"Löschen in Ordner-Liste...", L"Recent_Ordner", L"Ordner-Liste. Eintrag markieren und löschen."},
    {L"Löschen in Datei-Liste...", L"Recent_Dateien", L"Datei-Liste. Eintrag markieren und löschen."},
    {L"Löschen in Öffnen-Liste...", L"Recent_Liste", L"Liste (Öffnen). Eintrag markieren und löschen."},
    {L"Löschen in Programm-Liste...", L"Recent_Programme", L"Programm-Liste. Eintrag markieren und löschen."},
    {L"Löschen in Filter-Liste...", L"Recent_Filter", L"Filter-Liste. Eintrag markieren und löschen."},
    {L"Lösche Gesehene Dateien...", L"", L"Gelesene Dateien. Eintrag markieren und löschen."},
    {L"Lösche Tempdateien...", L"", L"Temporäre Dateien. Eintrag markieren und löschen."},
};

// The "Öffnen-Liste..." entries: section, levels of the shortening (0: none) and texts.
struct OeffnenListeArt {
    const wchar_t* Abschnitt;
    int Ebenen;
    const wchar_t* Titelteil;
    const wchar_t* Frage;
    const wchar_t* Unberuehrt;
    const wchar_t* Tipp;
    const wchar_t* Bestaetigung;
};
// Indexed by the Nr given to ÖffnenListe, 0 to 4, which is the list kind minus one. Nr 3 is
// therefore Recent_Programme, and ListenartMenue is asked for kind 4.
const OeffnenListeArt kOeffnenListen[] = {
    {L"Recent_Ordner", 3, L"  -  Ordner-Liste", L"Die Liste mit den bisher geöffneten und gemerkten Ordnern löschen?",
     L"(Die Ordner bleiben unberührt)", L"Tipp: Zeilen unter Einstellungen löschen.",
     L"Liste löschen? (Die Ordner bleiben unberührt)"},
    {L"Recent_Dateien", 3, L"  -  Datei-Liste", L"Die Liste mit den bisher geöffneten und gemerkten Dateien löschen?",
     L"(Die Dateien bleiben unberührt)", L"Tipp: Zeilen unter Einstellungen löschen.",
     L"Liste löschen? (Die Dateien bleiben unberührt)"},
    {L"Recent_Liste", 3, L"  -  Öffnen-Liste", L"Die Liste mit den bisher geöffneten Ordnern oder Dateien löschen?",
     L"(Die Ordner und Dateien bleiben unberührt)",
     L"Tipp: Öffnen-Liste von 3 bis 20 Ränge einstellbar. Zeilen unter Einstellungen löschen.",
     L"Liste löschen? (Die Ordner und Dateien bleiben unberührt)"},
    {L"Recent_Programme", 4, L"  -  Öffnen-Liste", L"Die Liste mit den Programm-Funktionen löschen?",
     L"(Die Programme bleiben unberührt)", L"Tipp: Zeilen unter Einstellungen löschen.",
     L"Liste löschen? (Die Programme bleiben unberührt)"},
    {L"Recent_Filter", 0, L"  -  Öffnen-Liste", L"Die Liste mit den Filtern löschen?", L"(Die Dateien bleiben unberührt)",
     L"Tipp: Zeilen unter Einstellungen löschen.", L"Liste löschen? (Die Dateien bleiben unberührt)"},
};

std::wstring Produkt() { return Programm().Produktname; }

}  // namespace

// Fills the menus in the order in which they are to appear and then binds their handlers. The
// handlers capture the form itself, so the form has to outlive the menu entries.
void Form1::ListenaendernGestalten()
{
    Listen.mnuListenTrenner.Caption(L"-");
    mnuEinstellungen.Hinzufuegen(Listen.mnuListenTrenner);
    // Element 0 stays loaded but hidden, so the visible indices 1 to 7 equal the list kinds and
    // can be passed to mnuListenändern_Click unchanged.
    Listen.mnuListenändern.Load(0);
    Listen.mnuListenändern(0).Visible(false);
    for (int i = 1; i <= 7; ++i) {
        Listen.mnuListenändern.Load(i);
        Listen.mnuListenändern(i).Caption(kListenarten[i - 1].Caption);
        Listen.mnuListenändern(i).Visible(true);
    }
    mnuEinstellungen.Hinzufuegen(Listen.mnuListenändern);
    Listen.mnuAnzahlinÖffnenListe.Caption(L"Anzahl in Öffnen-Liste...");
    Listen.mnuOrdnerGeleseneTitel.Caption(L"Gelesene Dateien (Ordner)...");
    mnuEinstellungen.Hinzufuegen(Listen.mnuAnzahlinÖffnenListe).Hinzufuegen(Listen.mnuOrdnerGeleseneTitel);

    Listen.mnuMenuListelöschen.Caption(L"MenuListelöschen");
    Listen.mnuListeändernlöschen.Caption(L"Lösche markierten Eintrag...");
    Listen.mnuListeändernRückgängigmachen.Caption(L"Rückgängigmachen");
    // Only index 0 has an effect in mnuListeändernInfo_Click. Index 1, the cancel entry, merely
    // closes the popup.
    Listen.mnuListeändernInfo.Load(0);
    Listen.mnuListeändernInfo(0).Caption(L"Datei - Info");
    Listen.mnuListeändernInfo.Load(1);
    Listen.mnuListeändernInfo(1).Caption(L"[ Abbrechen ]");
    Listen.mnuMenuListelöschen.Hinzufuegen(Listen.mnuListeändernlöschen)
        .Hinzufuegen(Listen.mnuListeändernRückgängigmachen)
        .Hinzufuegen(Listen.mnuListeändernInfo);

    Listen.mnuOrdnerMerken.Caption(L"Ordner merken");
    Listen.mnuDateiMerken.Caption(L"Datei merken");
    for (kit::Menu* eintrag : {&Listen.mnuÖffnenListeOrdner, &Listen.mnuÖffnenMerkListe, &Listen.mnuÖffnenListe,
                               &Listen.mnuÖffnenListeFilter})
        eintrag->Caption(L"Öffnen-Liste...");

    Listen.mnuListenändern.Click = [this](int index) {
        Befehl(L"mnuListenändern", [this, index] { mnuListenändern_Click(index); });
    };
    Listen.mnuAnzahlinÖffnenListe.Click = [this] { mnuAnzahlinÖffnenListe_Click(); };
    Listen.mnuOrdnerGeleseneTitel.Click = [this] {
        Befehl(L"mnuOrdnerGeleseneTitel", [this] { mnuOrdnerGeleseneTitel_Click(); });
    };
    // Listenart() is evaluated at the click, not while the menu is built, because the panel may
    // show a different kind each time.
    Listen.mnuListeändernlöschen.Click = [this] { Listeändernlöschen(Listenart(), false); };
    Listen.mnuListeändernRückgängigmachen.Click = [this] { Listeändernlöschen(Listenart(), true); };
    Listen.mnuListeändernInfo.Click = [this](int index) { mnuListeändernInfo_Click(index); };
    Listen.mnuOrdnerMerken.Click = [this] { Befehl(L"mnuOrdnerMerken", [this] { mnuOrdnerMerken_Click(); }); };
    Listen.mnuDateiMerken.Click = [this] { Befehl(L"mnuDateiMerken", [this] { mnuDateiMerken_Click(); }); };
    // Pairs each entry with its index in kOeffnenListen. The handler takes a copy of the number,
    // as it runs long after this array is gone.
    const std::pair<kit::Menu*, int> oeffnenListen[] = {{&Listen.mnuÖffnenListeOrdner, 0}, {&Listen.mnuÖffnenMerkListe, 1},
                                                        {&Listen.mnuÖffnenListe, 2}, {&mnuÖffnenListeProgramme, 3},
                                                        {&Listen.mnuÖffnenListeFilter, 4}};
    for (auto [eintrag, nr] : oeffnenListen)
        eintrag->Click = [this, nr] { ÖffnenListe(nr); };
}

// A true result tells ÖffnenListe that the dialog has taken over, so the built-in questions are
// skipped.
bool Form1::OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                                const std::wstring& FTitel)
{
    return ListendialogStarten(FSettingOrdner, FFenstertitel, FTitel);
}

// The kind is not kept in a member: it is read from the hidden column 1 of the title row, where
// mnuListenändern_Click wrote it. An empty panel gives 0, which Listeändernlöschen rejects.
int Form1::Listenart() const
{
    return ListView2_.ListItems.Count() >= 1 ? static_cast<int>(ValGanz(ListView2_.ListItems(1).SubItems(1))) : 0;
}

// Null means that the kind has no menu of its own, as with the filters (5). Callers then read the
// slots straight from the settings.
kit::MenuArray* Form1::ListenartMenue(int Liste)
{
    switch (Liste) {
    case 1:
    case 2:
    case 3: return RecentMenue(Liste);
    case 4: return &mnuBearbeitenMit;
    default: return nullptr;
    }
}

void Form1::mnuListenändern_Click(int Index)
{
    if (Index < 1 || Index > 7)
        return;
    const Bearbeitungsart& art = kListenarten[Index - 1];
    // The folder kinds have no settings rows to edit. The panel is closed, the main view is
    // pointed at the folder, and on OK the general list deletion runs on what that view shows.
    // Cancel is the default button.
    if (Index >= 6) {
        const std::wstring ordner = Index == 6 ? GeleseneTitelOrdner() : ProgrammTempOrdner(L"");
        File1_.Path(ordner);
        Eingabefeld_.Text(ordner);
        ListView2_.Height(0);
        ListView2_.Visible(false);
        Aktualisieren(ordner);
        TonSpielen(L"blubb");
        if (Dialog().MsgBox(ordner + L"\r\n\r\n" + art.Kopf +
                                L"\r\n\r\nTipp: Ordner < Rückwärts oder Vorwärts >\r\n\r\n"
                                L"Einzeln oder ganze Liste löschen?... (siehe Filter)",
                            vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            mnuListlöschen_Click();
        ProgressBar1_.Visible(false);
        return;
    }
    const auto arbeit = Arbeit();
    // Four columns give the visible text plus three hidden ones, which the rows below need. The
    // button-face background is also the mark by which ListenfeldBearbeitung recognises the edit
    // mode.
    ListenfeldVorbereiten(4, kit::vbButtonFace);
    const kit::MenuArray* menue = ListenartMenue(Index);
    // Slots count from 1, so the last one is one less than Count(): a count of 21 gives slots 1 to
    // 20.
    const int schluessel = menue ? menue->Count() - 1 : kFilterplaetze;
    Schleifentakt eingabe(kEingabeAbstandMs);
    bool ganz = true;
    for (int k = 1; k <= schluessel; ++k) {
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            ganz = false;
            break;
        }
        const std::wstring wert = GetSetting(art.Abschnitt, qx::RecentSchluessel(k));
        // Empty slots are left out but numbers are not closed up: with slots 1 and 3 in use the
        // rows read "1. ..." and "3. ...", so the number shown still names the slot.
        if (wert.empty())
            continue;
        const std::wstring text = std::to_wstring(k) + L". " + wert;
        // Column 1 repeats the full text, column 2 holds the settings key and column 3 the bare
        // value. Undo needs all three, since deleting a row blanks its visible text.
        kit::ListItem zeile = Panelzeile(text, text);
        zeile.SubItems(2, qx::RecentSchluessel(k));
        zeile.SubItems(3, wert);
    }
    // Symbols come in a second pass, so the rows are already listed while each path is examined.
    // An interrupted first pass skips this block and leaves the panel without a title row.
    if (ganz) {
        MousePointer(kit::vbHourglass);
        const std::wstring adresse = Eingabefeld_.Text();
        const std::wstring ordner = File1_.Path();
        for (int i = 1; i <= ListView2_.ListItems.Count(); ++i) {
            if (eingabe.Faellig() && qx::EingabeWartet()) {
                Fehler();
                ProgressBar1_.Visible(false);
                return;
            }
            kit::ListItem zeile = ListView2_.ListItems(i);
            const std::wstring wert = zeile.SubItems(3);
            if (!wert.empty())
                zeile.SmallIcon(EintragSymbol(wert, PfadArt(wert), adresse, ordner));
        }
        MousePointer(kit::vbDefault);
        // The title goes in last, at position 1. The count in its text is therefore still that of
        // the entries alone, and zero adds " [Leer]". From then on entries start at row 2.
        kit::ListItem kopf = ListView2_.ListItems.Add(
            1, L"", std::wstring(art.Kopf) + (ListView2_.ListItems.Count() == 0 ? L" [Leer]" : L""));
        kopf.Bold(true);
        kopf.ForeColor(kRot);
        // This is the number Listenart() reads back, so it must stay in column 1 of row 1.
        kopf.SubItems(1, std::to_wstring(Index));
    }
    ProgressBar1_.Visible(false);
}

void Form1::ListlöschenMenü()
{
    kit::DoEvents();
    kit::PopupMenu(*this, Listen.mnuMenuListelöschen);
}

// Deletes or restores the selected row's slot. The row itself stays in the panel with its hidden
// columns, so a deletion can be undone until the panel is filled again.
void Form1::Listeändernlöschen(int Liste, bool Rückgängig)
{
    kit::ListItem zeile = ListView2_.SelectedItem();
    // Row 1 is the title and has no slot behind it.
    if (!zeile || zeile.Index() == 1)
        return;
    if (!Rückgängig && Dialog().MsgBox(zeile.Text() +
                                           L"\r\n\r\nDen markierten Eintrag löschen?\r\n\r\n"
                                           L"(Ordner oder Dateien bleiben erhalten.)\r\n\r\n"
                                           L"Tipp: Ganze Listen löschen unter ''Öffnen-Liste...'' ",
                                       vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                                       Produkt()) != vbOK)
        return;
    // Kinds 6 and 7 have an empty section name, and 0 means that no kind could be read, so neither
    // may reach the settings calls below.
    if (Liste < 1 || Liste > 5)
        return;
    const std::wstring abschnitt = kListenarten[Liste - 1].Abschnitt;
    if (Rückgängig) {
        // For slot 3 holding C:\Daten, column 1 gives back the text "3. C:\Daten" and column 3 the
        // stored value "C:\Daten", written under the key from column 2.
        zeile.Text(zeile.SubItems(1));
        SaveSetting(abschnitt, zeile.SubItems(2), zeile.SubItems(3));
        TonSpielen(L"standard");
    } else {
        zeile.Text(L"");
        DeleteSetting(abschnitt, zeile.SubItems(2));
        TonSpielen(L"loeschen");
    }
    // The settings are changed by now, so the menus built from them are read again. Programs and
    // filters each need one further refresh.
    Recent_einlesen(Liste);
    if (Liste == 4)
        Programm_Liste();
    else if (Liste == 5)
        Filterspeichercheck();
}

void Form1::mnuListeändernInfo_Click(int Index)
{
    if (Index != 0 || !ListView2_.Visible())
        return;
    const kit::ListItem zeile = ListView2_.SelectedItem();
    if (!zeile)
        return;
    // Column 3 is used because the visible text starts with the slot number and would not be a
    // valid path.
    std::wstring wert = zeile.SubItems(3);
    if (PfadArt(wert) != 0)
        EigenschaftenZeigen(wert);
    else
        Dialog().MsgBox(wert + L"\r\n(kein Ordner oder Datei)", vbQuestion);
}

// Nr must be 0 to 4, since it indexes kOeffnenListen directly. Nothing is deleted until both
// questions are answered with OK, and Cancel is the default in each.
void Form1::ÖffnenListe(int Nr)
{
    const OeffnenListeArt& art = kOeffnenListen[Nr];
    if (OeffnenListeStarten(art.Abschnitt, L"", L""))
        return;
    std::vector<std::wstring> werte;
    if (const kit::MenuArray* menue = ListenartMenue(Nr + 1)) {
        for (int k = 1; k <= menue->UBound(); ++k)
            if (menue->Loaded(k))
                werte.push_back((*menue)(k).Tag);
    } else {
        for (int k = 1; k <= kFilterplaetze; ++k)
            werte.push_back(GetSetting(art.Abschnitt, qx::RecentSchluessel(k)));
    }
    const std::wstring liste = OeffnenListeText(werte, art.Ebenen);
    const int fragen = vbOKCancel | vbQuestion | vbDefaultButton2;
    if (Dialog().MsgBox(std::wstring(art.Frage) + L"\r\n" + art.Unberuehrt + L"\r\n" + art.Tipp + L"\r\n\r\n" + liste,
                        fragen, Produkt() + art.Titelteil) != vbOK)
        return;
    if (Dialog().MsgBox(std::wstring(art.Bestaetigung) + L"\r\n", fragen, Produkt() + L"  -  Öffnen-Liste") != vbOK)
        return;
    // Without a key the whole section goes, unlike in Listeändernlöschen, which names a single
    // slot.
    DeleteSetting(art.Abschnitt);
    TonSpielen(L"loeschen");
    Recent_einlesen(3);
}

}  // namespace quendrix
