// The copier window's menus: file and pair items, capacity, design, external views, search,
// album, info and error list, the auxiliary program, the info line and the quick slots.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/kopierer/merklisten.h"
#include "shared_windows/suche/form3_ordnersuche.h"

namespace {

// The methods below build the window's menu bar and carry out its commands. MenuesAnlegen loads
// the entries once and ties each array to a handler that receives the index; pane and operation
// are worked out from that index, so the order of the captions is part of the logic. Texts, check
// marks and enabled states that can change are set when a menu opens, from the settings and the
// panes. Remembered folder pairs are reached in two ways, through the file menu and through the
// three quick slots, and both use PaarLesen and PaarSchreiben. This hint ends the info box and the
// error list.
const wchar_t kTipp[] =
    L"Tipp: Anderes Gerät oder (noch) nicht bereit, Adresse umbenannt, verschoben, gelöscht (siehe Papierkorb)?";

}  // namespace

// Entries 0 and 1 move from pane 1 or 2, and 2 and 3 copy, where Index - 1 gives the pane again. 4
// and 7 are separators and fall to default.
void Form2_OrdnerDateien::mnuFunktionenX_Click(int Index)
{
    switch (Index) {
    case 0: case 1: MarkierteDateienBearbeiten(0, Index + 1); break;
    case 2: case 3: MarkierteDateienBearbeiten(1, Index - 1); break;
    case 5: Wiederherstellen1x(); break;
    case 6: ImExplorerZeigen(L"", true); break;
    case 8: HilfsprogrammStarten(0); break;
    case 9: HilfsprogrammStarten(1); break;
    case 10: FilterDateienVergleichen(); break;
    default: break;
    }
}

void Form2_OrdnerDateien::MenuesAnlegen()
{
    // Read once while building, so a changed capacity takes effect only in a newly opened window.
    const int n = qx::RecentAnzahlmax();
    mnuDatei.Caption(L"&Datei");
    static const wchar_t* const kOeffnen[] = {L"Öffnen... 1.Ordner", L"Öffnen... 2.Ordner",
                                              L"Öffnen... 1.Ordner                  Alternativ",
                                              L"Öffnen... 2.Ordner                  Alternativ", L"-"};
    for (int i = 0; i < 5; ++i) {
        mnuDateiX.Load(i);
        mnuDateiX(i).Caption(kOeffnen[i]);
    }
    mnuDateiX.Click = [this](int i) {
        // Even entries belong to pane 1, odd ones to pane 2: 0 and 2 open the first folder, 1 and
        // 3 the second.
        Kopiererseite& seite = Seite(i % 2 == 0 ? 1 : 2);
        if (i <= 1) {
            seite.OrdnerOeffnenDialog();
            if (seite.ListView3.Visible())
                seite.Rolladen(L"-");
        } else if (i <= 3) {
            const std::wstring wahl = OrdnerAuswahlDialog(L"Ordner auswählen:", true);
            const std::wstring pfad = wahl.empty() ? L"" : OrdnerVonPfad(wahl);
            // A cancelled choice or a folder that does not exist leaves the pane as it is.
            if (!pfad.empty() && OrdnerVorhanden(pfad))
                seite.OrdnerAlles(pfad);
        }
    };
    mnuDatei.Hinzufuegen(mnuDateiX);
    mnuMerkOrdnerMerken.Caption(L"Merken in ...                (Ordner 1+2 merken oder löschen)");
    // Element 0 only starts the array and is hidden below, so the index of a visible entry equals
    // its slot number, 1 to n.
    mnuMerkOrdnerMerkenX.Load(0);
    mnuMerkOrdnerMerkenX(0).Caption(L"");
    mnuMerkOrdnerMX.Load(0);
    mnuMerkOrdnerMX(0).Caption(L"");
    for (int i = 1; i <= n; ++i) {
        mnuMerkOrdnerMerkenX.Load(i);
        mnuMerkOrdnerMX.Load(i);
    }
    mnuMerkOrdnerMerkenX(0).Visible(false);
    mnuMerkOrdnerMX(0).Visible(false);
    mnuMerkOrdnerMerken.Hinzufuegen(mnuMerkOrdnerMerkenX);
    mnuDatei.Hinzufuegen(mnuMerkOrdnerMerken);
    mnuDatei.Hinzufuegen(mnuMerkOrdnerMX);
    mnuÖffnenListeOrdnerMerker.Caption(L"Öffnen-Liste...");
    mnuÖffnenListeOrdnerMerker.Click = [] { Host().OeffnenListeStarten(L"Recent_OrdnerMerkerAB", L"", L""); };
    mnuDatei.Hinzufuegen(mnuÖffnenListeOrdnerMerker);
    EinstellungsmenueAnlegen();
    // Reads the pairs again at each opening, so a pair stored or deleted since then shows without
    // further calls.
    mnuDatei.Click = [this] {
        MerkOrdnerMenuLesen();
        EinstellungsmenueBeschriften();
    };
    mnuMerkOrdnerMX.Click = [this](int i) {
        const qx::Ordnerpaar paar = qx::PaarLesen(i);
        // An empty side leaves its pane unchanged, so a slot can hold just one folder.
        if (!paar.Links.empty())
            seite1_.OrdnerAlles(paar.Links);
        if (!paar.Rechts.empty())
            seite2_.OrdnerAlles(paar.Rechts);
    };
    mnuMerkOrdnerMerkenX.Click = [this](int i) {
        // The third button, Cancel, is the default, so Enter changes nothing. No writes an empty
        // pair over the slot, which is how a slot is deleted.
        const int antwort = Dialog().MsgBox(L"1.Ordner:\r\n" + Seitenordner1 + L"\r\n\r\n2.Ordner:\r\n" + Seitenordner1b +
                                                L"\r\n\r\nJa = merken\r\n\r\nNein = Speicherplatz löschen\r\n",
                                            vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (antwort == vbYes)
            qx::PaarSchreiben(i, {Seitenordner1, Seitenordner1b});
        else if (antwort == vbNo)
            qx::PaarSchreiben(i, {});
    };

    mnuBearbeiten.Caption(L"&Bearbeiten");
    static const wchar_t* const kFunktionen[] = {
        L"1.Ordner   > verschiebe markierte Dateien in   >   2.Ordner",
        L"1.Ordner   < verschiebe markierte Dateien aus <   2.Ordner",
        L"1.Ordner   > kopiere markierte Dateien in   >   2.Ordner",
        L"1.Ordner   < kopiere markierte Dateien aus <   2.Ordner",
        L"-",
        L"Wiederherstellen 1x                         verschieben, kopieren, umbenennen",
        L"siehe Papierkorb                              gelöschte",
        L"-",
    };
    // Eleven entries are loaded but the table names only the first eight; 8 to 10 get caption and
    // shortcut one by one, and the caption of 8 changes later with the auxiliary program.
    for (int i = 0; i < 11; ++i)
        mnuFunktionenX.Load(i);
    for (int i = 0; i < 8; ++i)
        mnuFunktionenX(i).Caption(kFunktionen[i]);
    mnuFunktionenX(8).Caption(L"Hilfsprogramm:");
    mnuFunktionenX(8).Shortcut(VK_F7);
    mnuFunktionenX(9).Caption(L"    - Anderes Hilfsprogramm wählen...");
    mnuFunktionenX(10).Caption(L"Vergleiche beidseitig vorhandene Filter-Dateien 1.Ordner <>  2.Ordner          Datum=Neuer? [F4]");
    mnuFunktionenX(10).Shortcut(VK_F4);
    mnuFunktionenX.Click = [this](int i) { mnuFunktionenX_Click(i); };
    // Uses the same test as the timer does for the button CommandK(2), so menu and button agree.
    mnuBearbeiten.Click = [this] { mnuFunktionenX(5).Enabled(!ListViewUndo.empty() || !ListViewRedo.empty()); };
    mnuBearbeiten.Hinzufuegen(mnuFunktionenX);

    mnuExtern.Caption(L"&Extern-Bearbeiten");
    for (int i = 0; i < 2; ++i)
        mnuExternX.Load(i);
    mnuExtern.Hinzufuegen(mnuExternX);
    mnuExtern.Click = [this] {
        mnuExternX(0).Caption(L"Extern bearbeiten... " + Label1(0).Caption());
        mnuExternX(1).Caption(L"Extern bearbeiten... " + Label1b(0).Caption());
    };
    mnuExternX.Click = [this](int i) {
        // Index 0 and 1 stand for pane 1 and 2, hence the 1 added.
        Kopiererseite& seite = Seite(i + 1);
        ImExplorerZeigen(seite.Seitenordner + seite.GewaehlteDatei(), true);
    };

    mnuSucheAB.Caption(L"&Ordner-Datei-Suche");
    for (int i = 0; i < 3; ++i)
        mnuSucheABX.Load(i);
    mnuSucheABX(0).Caption(L"Suche   Ordner+Dateien");
    mnuSucheABX(0).Shortcut(VK_F1);
    mnuSucheAB.Hinzufuegen(mnuSucheABX);
    mnuSucheAB.Click = [this] {
        mnuSucheABX(1).Caption(L"System-Suche  " + Label1(0).Caption());
        mnuSucheABX(2).Caption(L"System-Suche  " + Label1b(0).Caption());
    };
    mnuSucheABX.Click = [this](int i) {
        if (i == 0)
            SuchfensterOeffnen();
        else
            WindowsSucheOeffnen(Seite(i).File1.Path());
    };

    mnuAlbumDia.Caption(L"&Album+Dia");
    mnuAlbumDia.Click = [this] {
        // Pane 1 serves for every value of AktiveSeite_ other than 2, so there is a pane even
        // before one was chosen.
        Kopiererseite& seite = Seite(AktiveSeite_ == 2 ? 2 : 1);
        Form2_DiaOrdner& album = kit::Fenster<Form2_DiaOrdner>();
        // The Tag carries folder and file name to the album window and is set before Show.
        album.Tag = seite.Seitenordner + seite.GewaehlteDatei();
        album.Show();
        album.Visible(true);
        SetForegroundWindow(album.hWnd());
    };

    mnuDesign.Caption(L"Design");
    for (int i = 0; i < 2; ++i)
        mnuDesignX.Load(i);
    mnuDesignX(0).Caption(L"Design     (Standard)");
    mnuDesignX(1).Caption(L"Design     (Hauptfenster)");
    mnuDesign.Hinzufuegen(mnuDesignX);
    mnuDesign.Click = [this] {
        const long wert = GetSettingZahl(L"Optionen", L"DesignABKopiererEinAus", 0);
        for (int i = 0; i < 2; ++i)
            mnuDesignX(i).Checked(i == wert);
    };
    mnuDesignX.Click = [this](int i) {
        // Stored before the redraw, because Layout reads this very setting again.
        SaveSetting(L"Optionen", L"DesignABKopiererEinAus", std::to_wstring(i));
        DesignHintergrundLesen();
        Layout();
    };

    mnuInfo.Caption(L"&?");
    for (int i = 0; i < 2; ++i)
        mnuInfoX.Load(i);
    mnuInfoX(0).Caption(L"Info");
    mnuInfoX(1).Caption(L"Fehlermeldungen");
    mnuInfo.Hinzufuegen(mnuInfoX);
    mnuInfoX.Click = [this](int i) {
        if (i == 0)
            Host().ProgrammInfoZeigen();
        else
            Fehlermeldungen();
    };

    mnuBeenden.Caption(L"&Schliessen");
    mnuBeenden.Click = [this] { Unload(); };

    // The history menu has to be filled before the bar below takes it in.
    VerlaufsmenueAnlegen(n);

    // The order of this list is the order in the bar. The panes bring in a menu each, so both must
    // be constructed by now.
    kit::Menuleiste(*this, {&mnuDatei, &mnuBearbeiten, &mnuVerlauf, &seite1_.mnuOrdner1, &seite2_.mnuOrdner1, &mnuExtern,
                            &mnuSucheAB, &mnuAlbumDia, &mnuDesign, &mnuInfo, &mnuBeenden});
}

void Form2_OrdnerDateien::MerkOrdnerMenuLesen()
{
    // Runs to the entries really loaded, not to the stored capacity: if that was raised from 10 to
    // 20 meanwhile, entries 11 to 20 do not exist in this window.
    for (int i = 1; i <= mnuMerkOrdnerMX.UBound(); ++i) {
        const qx::Ordnerpaar paar = qx::PaarLesen(i);
        mnuMerkOrdnerMX(i).Caption(qx::PaarMenuetext(i, paar));
        mnuMerkOrdnerMX(i).Enabled(true);
        mnuMerkOrdnerMX(i).Tag = paar.Rechts;
        mnuMerkOrdnerMerkenX(i).Caption(qx::PaarMerkentext(i, paar));
        mnuMerkOrdnerMerkenX(i).Tag = paar.Rechts;
    }
}

void Form2_OrdnerDateien::SuchfensterOeffnen()
{
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.Visible(true);
    SucheImVordergrund(true);
    suche.WindowState(kit::vbNormal);
}

void Form2_OrdnerDateien::Fehlermeldungen()
{
    const std::wstring liste = HostVorhanden() ? Host().FehlermeldungEN : L"";
    // Line breaks are removed for the test only, so a list of nothing but blank lines counts as no
    // message.
    if (qx::ErsetzenAlle(liste, L"\r\n", L"").empty()) {
        Dialog().MsgBox(L"Keine Meldung", vbInformation);
        return;
    }
    const std::wstring datei = ProgrammTempOrdner(Programm().Produktname) + L"~Fehlermeldungen.txt";
    TextdateiSchreiben(datei,
                       liste + L"\r\n\r\n" + kTipp + L"\r\n\r\nFehlermeldungen: \r\n" +
                           L"...sind Hinweise auf Fehler im Programmablauf. Je komplexer ein Programm wird, umso mehr "
                           L"Fehler können entstehen. Die Fehler sind meistens formal und ohne Folgen für den Benutzer. "
                           L"In neueren Programmversionen sind erkannte Fehler, wenn möglich, korrigiert. In der unteren "
                           L"Statuszeile wird mit einem LED-Lämpchen auf Fehler hingewiesen. Die Fehlerliste ist "
                           L"einsehbar.\r\n",
                       true);
    ProgrammStarten(L"notepad", datei);
}

void Form2_OrdnerDateien::Labelinfo_Click()
{
    // The Tag is what Meldung left there, so this repeats the last message; without one a fixed
    // text appears.
    Dialog().MsgBox(Labelinfo_.Tag.empty() ? std::wstring(L"Leer. Keine Meldung.")
                                           : Labelinfo_.Tag + L"\r\n\r\n" + kTipp,
                    vbInformation, Programm().Produktname + L" - Info");
}

// Turns the stored path into the name for the menu. If the file is missing, the name becomes empty
// and the menu caption stays as it was.
std::wstring Form2_OrdnerDateien::mHilfsprogramm_exe()
{
    Hilfsprogrammname = GetSetting(L"Optionen", L"HilfsprogrammAB", Hilfsprogrammname);
    if (DateiVorhanden(Hilfsprogrammname)) {
        // Cut to the file name only after the existence test, which needs the full path.
        Hilfsprogrammname = DateinameTeil(Hilfsprogrammname);
        mnuFunktionenX(8).Caption(L"Hilfsprogramm > " + Hilfsprogrammname);
    } else {
        Hilfsprogrammname.clear();
    }
    return Hilfsprogrammname;
}

// Mode 0 starts the program, any other mode lets the user choose one without starting it. Both end
// by storing the path, so a replacement found in mode 0 is kept too.
void Form2_OrdnerDateien::HilfsprogrammStarten(int modus)
{
    const std::wstring s = qx::MitSchraegstrich(SpezialordnerNr(2));
    const std::wstring p = qx::MitSchraegstrich(SpezialordnerPfad(38, false, true).value_or(L""));
    // Without a stored choice this is the programs folder, not a program.
    std::wstring aktuell = GetSetting(L"Optionen", L"HilfsprogrammAB", p);
    std::wstring standard = s + L"mspaint.exe";
    // The order is the preference: the first file present wins. If none is there, mspaint.exe
    // stays the standard without being tested.
    for (const std::wstring& kandidat : {p + L"Quendrix\\zelqor.exe", p + L"zelqor\\zelqor.exe",
                                         s + L"snippingTool.exe", s + L"write.exe", s + L"notepad.exe"})
        if (DateiVorhanden(kandidat)) {
            standard = kandidat;
            break;
        }
    const std::wstring titel = Programm().Produktname + L" - AB-Kopierer Hilfsprogramm";
    const int frage = vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground;
    if (modus == 0) {
        // A stored program that has since been removed gives way to the standard.
        if (!DateiVorhanden(aktuell))
            aktuell = standard;
        ProgrammStarten(aktuell, L"");
    } else {
        const int antwort = Dialog().MsgBox(L"Hilfsprogramm:\r\n" + aktuell +
                                                L"\r\n\r\nEinstellung ändern:\r\n\r\nJa  = Standard-Einstellung \r\n" +
                                                standard + L"\r\n\r\nNein = Programm wählen...\r\n",
                                            frage, titel);
        // Leaves before the setting is written, so the old choice stays.
        if (antwort == vbCancel)
            return;
        if (antwort == vbYes) {
            aktuell = standard;
        } else {
            const int ort = Dialog().MsgBox(L"Hilfsprogramm aus: \r\n\r\nJa = Programme-Ordner...\r\n\r\nNein = "
                                            L"System-Ordner... (SnippingTool, Notpad, Paint, Calc u.a.)\r\n",
                                            frage, titel);
            const std::wstring start = ort == vbYes ? OrdnerVonPfad(p) : ort == vbNo ? OrdnerVonPfad(s) : aktuell;
            const auto wahl = DateiOeffnenWaehlen(qx::MitSchraegstrich(start) +
                                                      L"eine beliebige Datei markieren",
                                                  L"Ein Programm (*.exe) auswählen...", L"Programme", L"*.exe");
            // Cancelling the file dialog also keeps the old choice, with a sound as the only
            // reply.
            if (!wahl) {
                TonSpielen(L"abgebrochen");
                return;
            }
            aktuell = *wahl;
        }
    }
    // The full path must be stored before mHilfsprogramm_exe runs, because that method reads the
    // setting again and then shortens the member to the file name.
    SaveSetting(L"Optionen", L"HilfsprogrammAB", aktuell);
    Hilfsprogrammname = aktuell;
    mHilfsprogramm_exe();
    TonSpielen(L"standard");
}

// The left button opens the slot's folders, any other button offers to store the two address
// fields in it.
void Form2_OrdnerDateien::Picture2_MouseUp(int Index, int Button)
{
    const int slot = Index + 1;
    if (Button == kit::vbLeftButton) {
        const qx::Ordnerpaar paar = qx::PaarLesen(slot);
        // An empty side falls back on the address field. Both texts are fetched before the first
        // pane opens its folder, so that opening cannot alter the second one.
        std::wstring links = paar.Links.empty() ? Eingabefeld.Text() : paar.Links;
        std::wstring rechts = paar.Rechts.empty() ? EingabefeldB.Text() : paar.Rechts;
        seite1_.OrdnerAlles(links);
        seite2_.OrdnerAlles(rechts);
        return;
    }
    // Stores the text of the address fields, whereas the menu entry stores the folders
    // Seitenordner1 and Seitenordner1b. Cancel is the default, so Enter leaves the slot as it was.
    if (Dialog().MsgBox(Eingabefeld.Text() + L"\r\n\r\n" + EingabefeldB.Text() + L"\r\n\r\nOrdner merken in Platz " +
                            std::to_wstring(slot) + L"?",
                        vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        qx::PaarSchreiben(slot, {Eingabefeld.Text(), EingabefeldB.Text()});
}

// Previews a slot in the two folder labels, in blue, without opening anything or changing the
// stored pair.
void Form2_OrdnerDateien::SpeicherplatzZeigen(const std::wstring& name)
{
    // The last character gives the slot: "Picture20" leads to 1, "Picture22" to 3. A name ending
    // in a letter lands far above 3 and is dropped by the range test. The name must not be empty,
    // since back() needs a character.
    const int slot = name.back() - L'0' + 1;
    if (slot < 1 || slot > 3)
        return;
    const qx::Ordnerpaar paar = qx::PaarLesen(slot);
    Label1(0).Caption(qx::PlatzVorschau(slot, paar.Links));
    Label1(0).ForeColor(RGB(0, 0, 255));
    Label1b(0).Caption(qx::PlatzVorschau(slot, paar.Rechts));
    Label1b(0).ForeColor(RGB(0, 0, 255));
}
