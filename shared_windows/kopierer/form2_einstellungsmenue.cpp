// The copier's menu "Einstellungen...": its lists saved to, read from and reset with the
// settings file, another program's file taken over, and the capacity of the lists.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/kopierereinstellungen.h"
#include "shared_windows/kopierer/merklisten.h"

// Builds a submenu of the file menu with seven commands on the settings file and a choice of how
// many remembered places the lists hold. A command's index travels to mnuEinstellungenX_Click,
// which turns it into a path and a mode and hands both, with a set of callbacks into this window,
// to ABKopiererEinstellungenDatei. The capacity choice only stores a setting. The captions show
// the stored number again whenever their menu opens, so this method has to run before the other
// menu methods touch the entries.
void Form2_OrdnerDateien::EinstellungsmenueAnlegen()
{
    mnuEinstellungen.Caption(L"Einstellungen...");
    // The position is the meaning: mnuEinstellungenX_Click decides by index, so moving an entry
    // here requires changing the index tests there.
    static const wchar_t* const kEintraege[] = {
        L"Einstellungen in Datei speichern...",
        L"Einstellungen aus Datei einlesen...",
        L"Einstellungen aus Datei im Textprogramm öffnen",
        L"Einstellungen ABKopierer aus Programm Quendrix übernehmen...",
        L"Einstellungen ABKopierer aus Programm Glimmerfax übernehmen...",
        L"Einstellungen ABKopierer aus  Programm Brasswick3 übernehmen...",
        L"Einstellungen zurück setzen   (Neuzustand ABKopierer) "};
    for (int i = 0; i < 7; ++i) {
        mnuEinstellungenX.Load(i);
        mnuEinstellungenX(i).Caption(kEintraege[i]);
    }
    mnuEinstellungen.Hinzufuegen(mnuEinstellungenX);
    mnuEinstellungenX.Click = [this](int i) { mnuEinstellungenX_Click(i); };

    mnuRecentanzahlmaximal.Caption(L"Merkplätze maximal... ");
    static const wchar_t* const kAnzahl[] = {L"3           (reservierte Ränge, Recent)", L"10", L"20"};
    for (int i = 0; i < 3; ++i) {
        mnuRecentanzahlmaximalX.Load(i);
        mnuRecentanzahlmaximalX(i).Caption(kAnzahl[i]);
    }
    mnuRecentanzahlmaximal.Hinzufuegen(mnuRecentanzahlmaximalX);
    mnuRecentanzahlmaximalX.Click = [](int i) {
        // Only stored here. MenuesAnlegen reads the number once when it loads the menu entries, so
        // an open window keeps its old count.
        SaveSetting(L"Optionen", L"RecentAnzahlmax", i == 0 ? L"3" : i == 1 ? L"10" : L"20");
        Dialog().MsgBox(L"Die geänderte Einstellung wird nach einem neuen Programmstart sichtbar. Fenster schliessen "
                        L"und neu öffnen.",
                        vbInformation | vbMsgBoxSetForeground);
    };
    mnuEinstellungen.Hinzufuegen(mnuRecentanzahlmaximal);
    mnuEinstellungen.Click = [this] { mnuEinstellungen_Click(); };
    mnuDatei.Hinzufuegen(mnuEinstellungen);
}

// The check mark follows the stored number; a value other than 3, 10 or 20 leaves the three
// entries unchecked.
void Form2_OrdnerDateien::mnuEinstellungen_Click()
{
    const int anzahl = qx::RecentAnzahlmax();
    static const int kWerte[] = {3, 10, 20};
    for (int i = 0; i < 3; ++i)
        mnuRecentanzahlmaximalX(i).Checked(anzahl == kWerte[i]);
    // Cutting at "..." first removes the number from the last opening, so "Merkplätze
    // maximal...\t10" becomes "Merkplätze maximal...\t20" and does not grow. The tab puts the
    // number in the menu's right-hand column.
    mnuRecentanzahlmaximal.Caption(TextVor(mnuRecentanzahlmaximal.Caption(), L"...") + L"...\t" +
                                   std::to_wstring(anzahl));
}

// Called when the file menu opens, one level above, so the number is visible before the submenu
// is; it cuts at "..." in the same way.
void Form2_OrdnerDateien::EinstellungsmenueBeschriften()
{
    mnuEinstellungen.Caption(TextVor(mnuEinstellungen.Caption(), L"...") + L"...\t" +
                             std::to_wstring(qx::RecentAnzahlmax()) + L" Merkplätze");
}

void Form2_OrdnerDateien::mnuEinstellungenX_Click(int Index)
{
    if (zustand_.Beschaeftigt())
        return;
    std::wstring pfad;
    if (Index >= 2 && Index <= 5) {
        const std::wstring programme = OrdnerVonPfad(SpezialordnerPfad(38, false, true).value_or(L""));
        static const wchar_t* const kOrdner[] = {L"Quendrix\\", L"Glimmerfax\\", L"Brasswick3\\"};
        const std::wstring produkt = Programm().Produktname;
        // Index 2 looks for this program's own file; 3, 4 and 5 pick kOrdner[0], [1] and [2].
        const std::wstring start = Index == 2 ? programme + produkt + L"\\" + produkt + L"-ABKopierer_Einstellungen.txt"
                                              : programme + kOrdner[Index - 3];
        const auto gewaehlt = DateiOeffnenWaehlen(start, L"Öffnen... Einstellungen [*.txt, Nur-Text]",
                                                  L"Kopierer Einstellungen *.txt", L"*kopierer*Einstellung*.txt");
        // A cancelled dialog or a file that is not there ends the command before any setting is
        // touched.
        if (!gewaehlt || !DateiVorhanden(*gewaehlt))
            return;
        // Index 2 only shows the file in the text program; nothing is read in, so the busy state
        // is not claimed.
        if (Index == 2) {
            ProgrammStarten(L"Notepad", *gewaehlt);
            return;
        }
        pfad = *gewaehlt;
    }
    // Index 0 gives mode 2 (save), 6 gives mode 3 (reset), and 1, 3, 4 and 5 give mode 1 (read).
    // Index 0, 1 and 6 arrive with pfad still empty.
    const short modus = Index == 0 ? 2 : Index == 6 ? 3 : 1;
    ABKopiererEinstellungsfenster fenster;
    fenster.Schritt = [this] { FortschrittKopierer(100, 10, true, 1); };
    fenster.FortschrittAus = [this] { FortschrittKopierer(100, 100, false, 1); };
    fenster.ListenNeuLesen = [this] { EinstellungslistenNeuLesen(); };
    fenster.HintergrundLesen = [this] { DesignHintergrundLesen(); };
    fenster.HervorhebungZuruecksetzen = [this] { HervorhebungZuruecksetzen(L""); };
    fenster.EingabeWartet = [] { return qx::EingabeWartet(); };
    // Claimed only after the file dialog, and held in a local until the method ends, so file
    // operations asked for during the work are turned away.
    const auto arbeit = zustand_.Beginnen();
    ABKopiererEinstellungenDatei(pfad, modus, fenster);
}

// Brings menus and address lists in line with the settings just read. The number of menu entries
// stays as loaded; only their contents change.
void Form2_OrdnerDateien::EinstellungslistenNeuLesen()
{
    RecentOrdner1Lesen();
    RecentOrdner1bLesen();
    MarkierungenMenuLesen();
    MerkOrdnerMenuLesen();
    for (int seite : {1, 2}) {
        AdresszeilenListeFuellen(seite);
        Seite(seite).Rolladen(L"-");
    }
}
