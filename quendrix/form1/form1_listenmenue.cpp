/*
 * Builds the list menu and carries out its entries. A click on the menu button only starts
 * TimerPopup; its tick opens the popup, and the chosen entry reaches mnuRecentlisten_Click with
 * its number. That handler writes rows into ListView2_ through Panelzeile, directly or by way of a
 * helper, or it goes to a folder. A helper that returns false makes the handler leave before the
 * title row. The two filter searches save their rows in the file named by Listendatei, from which
 * LetzteFilterliste can show them again.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/fehler.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/auswahldialoge.h"
#include "common/util/fortschritt.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/listen/listenmenue.h"
#include "quendrix/seiten/auswahlseite.h"
#include "quendrix/suchliste/suchmaschinenliste.h"

#include <windows.h>
#include <shlobj.h>

// The list menu mnuRecentMenü: each entry fills the list panel with one list or goes to a
// special folder.
namespace quendrix {

namespace {

// The position fixes the meaning: the text at array place i gets menu index i + 1, and the switch
// in mnuRecentlisten_Click is written against these numbers. The PC-Filter text stands at place 9,
// so it arrives as case 10. Inserting or moving a text means renumbering the cases, the range
// tests there and the loop limit 18; the separators count too, as 6 and 11.
const wchar_t* const kEintraege[] = {L"Ordner-Liste",
                                     L"Dateien-Liste",
                                     L"Öffnen-Liste",
                                     L"Ordner-Umgebung",
                                     L"Letzte Filterliste",
                                     L"-",
                                     L"Eigene Dateien",
                                     L"Gelesene Dateien   (Start > Dokumente)",
                                     L"Gelesene Dateien   (Quendrix)",
                                     L"PC-Filter  *.*",
                                     L"-",
                                     L"Filter Ordner wählen...  *.*",
                                     L"Suchmaschinen-Liste (Neu einlesen)",
                                     L"Ordner wählen...",
                                     L"Datei  wählen...",
                                     L"Datei - Info",
                                     L"Eintrag löschen...",
                                     L"[ Abbrechen ]"};
// COLORREF holds red in the lowest byte, then green, then blue: 49152 is 0xC000, so green is 192
// and the other two are 0.
constexpr COLORREF kErfolgsgruen = 49152;
constexpr const wchar_t* kBitteWarten = L"Bitte warten... Abbrechen mit [Esc] - Taste";

// The folder above, with "\"; empty for a drive root.
std::wstring Oberordner(const std::wstring& ordner)
{
    // The backslash is added first, so the comparison uses the same form that was handed to
    // UebergeordneterOrdner. A path that comes back as its own parent has nothing above it and
    // yields an empty text, which Ordnerumgebung tests for.
    const std::wstring mit = qx::MitSchraegstrich(ordner);
    const std::wstring oben = UebergeordneterOrdner(mit);
    return qx::GleichOhneGross(oben, mit) ? L"" : oben;
}

}  // namespace

// The one place that names the saved list: PCFilterListe and FilterOrdnerListe write to it,
// LetzteFilterliste reads it. A change here moves all three together.
std::wstring Form1::Listendatei()
{
    return qx::MitSchraegstrich(SystemordnerPfad(2)) + Programm().Produktname + L"_Suche.txt";
}

void Form1::ListenmenueGestalten()
{
    Listen.mnuRecentMenü.Caption(L"Liste");
    // Element 0 is loaded but hidden, so the visible entries run from 1 to 18 and match the case
    // numbers.
    Listen.mnuRecentlisten.Load(0);
    Listen.mnuRecentlisten(0).Visible(false);
    for (int i = 1; i <= 18; ++i) {
        Listen.mnuRecentlisten.Load(i);
        Listen.mnuRecentlisten(i).Caption(kEintraege[i - 1]);
        Listen.mnuRecentlisten(i).Tag = kEintraege[i - 1];
        Listen.mnuRecentlisten(i).Visible(true);
    }
    Listen.mnuRecentMenü.Hinzufuegen(Listen.mnuRecentlisten);
    Listen.mnuListenMenu.Caption(L"Liste...");
    Listen.mnuRecentlisten.Click = [this](int index) {
        // mnuRecentlisten_Click takes its index by reference and may change it. Without mutable
        // the captured copy would be const and could not be passed.
        Befehl(L"mnuRecentlisten", [this, index]() mutable { mnuRecentlisten_Click(index); });
    };
    Listen.mnuListenMenu.Click = [this] { mnuListenMenu_Click(); };
    Listen.TimerPopup.Interval(60);
    Listen.TimerPopup.Enabled(false);
    Listen.TimerPopup.Timer = [this] { TimerPopup_Timer(); };
    Listen.Timer2.Interval(50);
    Listen.Timer2.Enabled(false);
    Listen.Timer2.Timer = [this] { Timer2_Timer(); };
    ListView2_.MouseUp = [this](int button, int, int x, int y) { ListView2_MouseUp(button, x, y); };
    ListView2_.KeyUp = [this](int& keyCode, int) { ListView2_KeyUp(keyCode); };
}

// Opens nothing itself: the popup comes with the tick of TimerPopup, about 60 ms later, when this
// click handler has already returned.
void Form1::mnuListenMenu_Click() { Listen.TimerPopup.Enabled(true); }

void Form1::TimerPopup_Timer()
{
    // Stopped first: the menu's own loop goes on raising ticks while the menu is open.
    Listen.TimerPopup.Enabled(false);
    Befehl(L"TimerPopup", [this] {
        kit::DoEvents();
        // The field's Left is added to that of Picture2, and the top of the menu is the lower edge
        // of Picture3: a top of 40 and a height of 30 put it at 70.
        const int x = Picture2.Left() + Eingabefeld_.Left();
        const int y = Picture3.Top() + Picture3.Height();
        kit::PopupMenu(*this, Listen.mnuRecentMenü, kit::vbPopupMenuLeftAlign, x, y);
    });
}

// Works in three stages: the index is normalised and the panel prepared, the switch does the
// entry's work, and the common end writes the title row and resets cursor, address tag and
// progress bar. Index is a reference, so the caller's variable holds the normalised number
// afterwards. Cases that do not set weiter go on to the common end.
void Form1::mnuRecentlisten_Click(int& Index)
{
    const auto arbeit = Arbeit();
    ProgressBar1_.Value(0);
    FortschrittZeigen(100, 10, true);
    MousePointer(kit::vbHourglass);
    if (Index == 100)
        Index = 13;
    // Has to come before the test for less than 7, so that an index of 0 is remembered as list 1.
    // Entry 17 later reads the remembered number from the menu's Tag to know which list it should
    // change.
    if (Index == 0)
        Index = 1;
    if (Index < 7)
        Listen.mnuRecentMenü.Tag = std::to_wstring(Index);
    // An index without a loaded menu entry has no caption to read. The title then starts empty,
    // and the default branch turns it into ". FEHLER".
    std::wstring titel =
        Listen.mnuRecentlisten.Loaded(Index) ? Listen.mnuRecentlisten(Index).Caption() : std::wstring();
    Abgebrochen = false;
    // Prepares the panel ahead of the cases that write rows from the start. 14 and 15 are not
    // among them, as they clear the rows themselves once their dialog has closed, and 17 has to
    // find the panel as the user left it, because it tests whether it is visible.
    const bool panel = (Index >= 1 && Index <= 6) || Index == 10 || Index == 12 || Index == 13 || Index > 18;
    if (panel)
        ListenfeldVorbereiten(2, Eingabefeld_.BackColor());
    bool weiter = true;  // false: the command ends without title row and common end
    switch (Index) {
    case 1:
    case 2:
    case 3: {
        Recent_einlesen(Index);
        kit::MenuArray& feld = *RecentMenue(Index);
        // Element 0 is skipped, and a place with an empty Tag holds no entry. The caption loses
        // its "&", which menus use to mark the access key, while the Tag is handed on unchanged.
        for (int k = 1; k <= feld.UBound(); ++k)
            if (feld.Loaded(k) && !feld(k).Tag.empty())
                Panelzeile(qx::ErsetzenAlle(feld(k).Caption(), L"&", L""), feld(k).Tag);
        weiter = Symbolpass();
        break;
    }
    // Symbolpass runs only if Ordnerumgebung got through its folder; a false from either one ends
    // the command.
    case 4: weiter = Ordnerumgebung() && Symbolpass(); break;
    case 5: weiter = LetzteFilterliste(); break;
    case 7:
    case 8:
    case 9: Sonderordner(Index); break;
    case 10: weiter = PCFilterListe(titel); break;
    case 12: weiter = FilterOrdnerListe(titel); break;
    case 13: {
        Panelzeile(titel);
        Panelzeile(kBitteWarten);
        ListView2_.Refresh();
        kit::DoEvents();
        std::wstring filter;
        SuchmaschinenlisteErstellen(Suchmaschinenliste, filter);
        // The two notices are the top rows. After the first removal the second notice has moved up
        // to row 1, so the same number is used twice.
        ListView2_.ListItems.Remove(1);
        ListView2_.ListItems.Remove(1);
        break;
    }
    case 14:
    case 15: {
        ProgressBar1_.Visible(false);
        TonSpielen(L"einblenden");
        std::wstring frage = Index == 14 ? L"" : L"Wählen Sie einen Ordner oder eine Datei:";
        const std::wstring wahl = OrdnerWählen(frage, Index == 15);
        // Cleared only after the dialog has closed, so the old rows are not removed while the user
        // is still choosing. An empty choice means cancelled.
        ListView2_.ListItems.Clear();
        if (wahl.empty()) {
            Panelzeile(L"Auswahl abgebrochen...");
        } else {
            Aktualisieren(wahl);
            Rolladen(L"-");
        }
        break;
    }
    case 16: mnuDateiInfo_Click(); break;
    case 17: {
        // Only lists 1 to 3 can be changed from here. With the panel visible, a Tag of 2 from the
        // Dateien-Liste is passed on as 2, while the 4 left by Ordner-Umgebung brings the hint.
        const long liste = ValGanz(Listen.mnuRecentMenü.Tag);
        if (!ListView2_.Visible() || liste < 1 || liste > 3)
            Dialog().MsgBox(L"Siehe unter Datei > Einstellungen > Löschen in ...", vbQuestion);
        else
            mnuListenändern_Click(static_cast<int>(liste));
        break;
    }
    case 18: ListView2_.SetFocus(); break;
    case 6:
    case 11: weiter = Symbolpass(); break;
    // Catches an index without a case of its own, such as 19. List 3 is read in first if its first
    // place is still empty, then its entries are shown under a title marked as an error.
    default:
        if (mnuRecent.Loaded(1) && mnuRecent(1).Tag.empty())
            Recent_einlesen(3);
        titel += L". FEHLER";
        for (int k = 1; k <= mnuRecent.UBound(); ++k)
            if (mnuRecent.Loaded(k) && !mnuRecent(k).Tag.empty())
                Panelzeile(mnuRecent(k).Tag, mnuRecent(k).Tag);
        weiter = Symbolpass();
        break;
    }
    if (!weiter)
        return;
    if (Index != 16 && Index != 17 && Index != 18)
        Titelzeile(titel);
    Eingabefeld_.Tag.clear();
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
}

// Picks the folder in three steps: the address text if it is an existing folder, else the folder
// part of that text, else the folder of File1_. With C:\Daten\brief.txt in the field, the second
// step takes C:\Daten. The subfolders follow after the folder itself, and false means that waiting
// input broke off the listing.
bool Form1::Ordnerumgebung()
{
    const std::wstring adresse = Eingabefeld_.Text();
    std::wstring ordner = File1_.Path();
    if (OrdnerVorhanden(adresse))
        ordner = adresse;
    else if (const std::wstring oben = OrdnerTeil(adresse); !oben.empty() && OrdnerVorhanden(oben))
        ordner = oben;
    std::wstring oben = Oberordner(ordner);
    if (oben.empty())
        oben = File1_.Path().substr(0, 2);
    const std::wstring mit = qx::MitSchraegstrich(ordner);
    // A drive root has no folder above: its drive is listed once.
    if (oben.size() > 1 && !qx::GleichOhneGross(qx::MitSchraegstrich(oben), mit))
        Panelzeile(oben);
    Panelzeile(ordner);
    WIN32_FIND_DATAW daten;
    HANDLE suche = FindFirstFileExW((mit + L"*").c_str(), FindExInfoBasic, &daten, FindExSearchLimitToDirectories,
                                    nullptr, 0);
    // A folder that cannot be searched still counts as done: the rows already written stay and the
    // command goes on.
    if (suche == INVALID_HANDLE_VALUE)
        return true;
    Schleifentakt eingabe(kEingabeAbstandMs);
    bool ganz = true;
    do {
        const std::wstring name = daten.cFileName;
        // The limit to directories in the search call is only a hint that a file system may
        // ignore, so each hit is tested again. "." and ".." stand for the folder itself and the
        // one above, not for subfolders.
        if (!(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == L"." || name == L"..")
            continue;
        // Faellig is asked first, so EingabeWartet is called only in rounds where it says yes. The
        // loop is left with break, not return, because FindClose must still release the search
        // handle.
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            ganz = false;
            break;
        }
        Panelzeile(mit + name);
    } while (FindNextFileW(suche, &daten));
    FindClose(suche);
    return ganz;
}

bool Form1::LetzteFilterliste()
{
    ListView2_.ListItems.Clear();
    Panelzeile(L"Abbrechen mit [Esc] - Taste");
    const std::wstring datei = Listendatei();
    Eingabefeld_.Text(datei);
    if (DateiVorhanden(datei))
        Listeöffnen(datei, true);
    else
        Dialog().MsgBox(L"Noch keine Liste gespeichert. Erst Filtersuche starten.", vbInformation);
    MousePointer(kit::vbHourglass);
    // The count taken here serves the progress figure, but the loop also checks the present count,
    // so that no row is asked for beyond the end if the list has become shorter. With 400 rows,
    // row 100 reports 25.
    const int anzahl = ListView2_.ListItems.Count();
    Schleifentakt eingabe(kEingabeAbstandMs);
    for (int i = 1; i <= anzahl && i <= ListView2_.ListItems.Count(); ++i) {
        if (i % 100 == 0)
            FortschrittZeigen(100, 100.0 * i / anzahl, true);
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            return false;
        }
        kit::ListItem zeile = ListView2_.ListItems(i);
        zeile.SmallIcon(Val(zeile.Text()) != 0 ? L"ICONDATEI" : L"ICONFRAGE");
        // A row without an entry in column 1 gets its own text there, and ICONGELB replaces the
        // icon chosen just before. The test must therefore follow the choice by number.
        if (zeile.SubItems(1).empty()) {
            zeile.SmallIcon(L"ICONGELB");
            zeile.SubItems(1, zeile.Text());
        }
    }
    return true;
}

void Form1::Sonderordner(int Index)
{
    std::wstring ordner;
    if (Index == 7) {
        ordner = EigeneDateienOrdner();
    } else if (Index == 8) {
        ordner = SpezialordnerPfad(CSIDL_RECENT, false, false).value_or(L"");
    } else {
        ordner = GeleseneTitelOrdner();
        if (!OrdnerVorhanden(ordner)) {
            Dialog().MsgBox(ordner + L" nicht gefunden", vbInformation);
            TonSpielen(L"abgebrochen");
        }
    }
    Eingabefeld_.Text(ordner);
    // Keeps the user's filter in Tag before it is replaced below. Without the second test,
    // choosing entry 8 and then 9 would overwrite the kept filter with *.lnk.
    if (Index != 7 && Text1b_.Text() != L"*.lnk")
        Text1b_.Tag = Text1b_.Text();
    if (ListView2_.Visible())
        Rolladen(L"-");
    else
        Aktualisieren(ordner);
    if (Index != 7) {
        FilterFreigeben();
        Text1b_.Text(L"*.lnk");
        Text1b_.SelStart(0);
        // 5 is the length of *.lnk: the whole filter is selected, so the next key typed replaces
        // it.
        Text1b_.SelLength(5);
        Text1b_.SetFocus();
    }
}

// Saves column 1 of the rows, not their visible text. The entries are copied out of the panel
// first, so the writer works on a fixed list and asks the lambda whether it should stop. A failed
// write is reported through Fehlerliste, an interrupted one through Fehler().
void Form1::ListeSpeichern2(const std::wstring& Pfad)
{
    MousePointer(kit::vbHourglass);
    std::vector<std::wstring> pfade;
    for (int i = 1; i <= ListView2_.ListItems.Count(); ++i)
        pfade.push_back(ListView2_.ListItems(i).SubItems(1));
    Schleifentakt eingabe(kEingabeAbstandMs);
    const qx::Listenergebnis ergebnis =
        qx::ListendateiSchreiben(Pfad, pfade, {[&] { return eingabe.Faellig() && qx::EingabeWartet(); }, {}});
    if (ergebnis == qx::Listenergebnis::Fehler)
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" ListeSpeichern2" + Pfad));
    else if (ergebnis == qx::Listenergebnis::Abgebrochen)
        Fehler();
    MousePointer(kit::vbDefault);
}

// Runs one search for each pattern that PCFilterMuster makes from the two filter fields, with a
// bold heading row added before each search. A list that SuchlisteGefuellt turns down only brings
// a tip; the searches still run.
bool Form1::PCFilterListe(const std::wstring& Titel)
{
    Panelzeile(Titel);
    Panelzeile(kBitteWarten);
    ListView2_.Refresh();
    const std::wstring liste = Suchmaschinenliste;
    if (!qx::SuchlisteGefuellt(liste))
        Dialog().MsgBox(L"Tipp: Suchmaschinen-Liste aktualisieren", vbInformation);
    for (const std::wstring& muster : PCFilterMuster(Text1_.Text(), Text1b_.Text())) {
        kit::ListItem zeile = Panelzeile(L"Filter  " + muster);
        zeile.Bold(true);
        zeile.ForeColor(Text1_.ForeColor());
        // Each round has its own variables, so nothing that PCFilterSuche leaves in them can reach
        // the next pattern.
        std::wstring m = muster, trenner, entfernen;
        PCFilterSuche(liste, m, 30, 2, trenner, entfernen);
    }
    ListView2_.ListItems.Remove(1);
    ListView2_.ListItems.Remove(1);
    // The order matters: the two notices are removed before saving, and the rows with the list's
    // date and age are added after it, so none of them gets into the file.
    ListeSpeichern2(Listendatei());
    Panelzeile(L"Suchmaschinen-Liste vom " + DateiDatumText(liste, L"Ddd dd/mm/yyyy") + L"  " +
                   DateiDatumText(liste, L"hh:mm:ss"),
               liste);
    kit::ListItem alter =
        Panelzeile(std::to_wstring(DateiAlterTage(liste)) + L" Tage alt. Menü > Liste > Suchmaschine neu einlesen");
    alter.Bold(true);
    alter.ForeColor(kErfolgsgruen);
    return Symbolpass();
}

// Titel belongs to the caller, which writes it as the title row; after a full listing it holds the
// result text of the search instead of the menu caption. A cancelled dialog returns true, so the
// common end still runs.
bool Form1::FilterOrdnerListe(std::wstring& Titel)
{
    Eingabefeld_.Tag = L"0";
    ListView2_.ListItems.Clear();
    Panelzeile(Titel);
    Panelzeile(kBitteWarten);
    ListView2_.Refresh();
    std::wstring frage = L"Suche mit Filter [" + File1_.Pattern() + L"] im ausgewählten Ordner:";
    const std::wstring ordner = OrdnerWählen(frage, false);
    if (ordner.empty()) {
        ListView2_.ListItems.Remove(1);
        ListView2_.ListItems.Remove(1);
        Panelzeile(L"Auswahl abgebrochen...");
        ListView2_.Refresh();
        return true;
    }
    AdressbildZeigen(ImageList4.ListImages(L"ICONFRAGE"));
    const std::wstring ergebnis = FilterSucheInUnterordnern(ordner);
    FortschrittZeigen(100, ProgressBar1_.Max() * 2 / 3, true);
    double summe = 0;
    Schleifentakt eingabe(kEingabeAbstandMs);
    bool ganz = true;
    for (int i = 0; i < List2_.ListCount(); ++i) {
        if ((i + 1) % 100 == 0)
            FortschrittZeigen(100, 10, true);
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            ganz = false;
            break;
        }
        const std::wstring eintrag = List2_.List(i);
        Eingabefeld_.Text(eintrag);
        Panelzeile(std::to_wstring(i + 1) + L". " + eintrag, eintrag);
        WIN32_FILE_ATTRIBUTE_DATA daten{};
        // The size comes in two 32-bit halves: high 1 and low 0 give 4294967296 bytes. A file
        // whose attributes cannot be read adds nothing to the sum.
        if (GetFileAttributesExW(eintrag.c_str(), GetFileExInfoStandard, &daten))
            summe += static_cast<double>((static_cast<ULONGLONG>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow);
    }
    if (ganz) {
        Eingabefeld_.Tag.clear();
        // Puts the size in KB wherever the result text has "(0". A sum of 51200 bytes is 50 KB and
        // turns "(0" into "(50".
        Titel = qx::ErsetzenAlle(ergebnis, L"(0", L"(" + FormatZahl(summe / 1024, L"###,###0"));
        TonSpielen(L"suchen");
        Eingabefeld_.Text(File1_.Path());
        // Taken from List2_ and not from the panel, whose texts carry a running number in front.
        // All this happens only after a full listing, so one that was broken off does not touch
        // the saved file.
        std::vector<std::wstring> eintraege;
        for (int i = 0; i < List2_.ListCount(); ++i)
            eintraege.push_back(List2_.List(i));
        if (qx::ListendateiSchreiben(Listendatei(), eintraege) == qx::Listenergebnis::Fehler)
            Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" ListeSpeichern" + Listendatei()));
        // The flag was reset before the switch, so it speaks of this run. Entries found before a
        // stop are still listed and saved; the title then names how many there were.
        if (Abgebrochen) {
            Titel += L" [ Abgebrochen bei " + std::to_wstring(List2_.ListCount()) + L"...]";
            Panelzeile(L"Abgebrochen...");
        }
        ListView2_.ListItems.Remove(1);
        ListView2_.ListItems.Remove(1);
    }
    return Symbolpass();
}

}  // namespace quendrix
