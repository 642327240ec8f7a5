// The frame of the search window: pictures, menus, design background, status bar, busy
// light, hover highlight, keys and the info box.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/controls/bild.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/bildtransparent.h"
#include "common/util/dateisuche.h"
#include "common/util/designhintergrund.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/platform/programmstart.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/suche/suchtexte.h"

namespace {

// Sets up the search window and answers its small events. The pictures and menus are made once,
// and each menu's click handler chooses by the entry's position in the lists laid down here.
// EscTaste only sets AbbruchSuche, which a running search reads at its next pause test.
// LEDSchalten serves both Esc and the start and end of a run. The status bar takes the index
// list's path from IndexlisteStatusZeigen and hands it on to the click on its panel.
template <class F>
bool Sichtbar()
{
    // The slot is tested for a form first, then Loaded, so Visible is asked only of a form that is
    // there and loaded.
    const auto& form = kit::Fensterplatz<F>();
    return form && form->Loaded() && form->Visible();
}

}  // namespace

void Form3_Ordnersuche::BilderLaden()
{
    // A filled list ends the call, so a second call cannot add the same keys again.
    if (ImageList2.ListImages.Count() > 0)
        return;
    ImageList2.MaskColor(Schluesselfarbe);
    // Key and resource; the list shares the pictures of the program's other lists.
    const std::pair<const wchar_t*, const wchar_t*> bilder[] = {
        {L"ORDNER", L"ORDNER"},
        {L"LEDGRUEN", L"ICONLEDGRUEN"},
        {L"LEDROT", L"ICONLEDROT"},
        {L"ERNEUERT", L"ERNEUERT"},
        {L"FRAGE", L"FRAGE"},
        {L"ICONGELB", L"ICONGELB"},
        {L"INFO", L"INFO"},
        {L"1KB", L"ICON1KB"},
        {L"PFEILLINKS", L"ICONPFEILLINKS"},
        {L"ICONPFEILUNTEN", L"ICONPFEILUNTEN"},
        {L"ICONPFEILOBEN", L"ICONPFEILOBEN"},
        {L"PFEILRECHTS", L"ICONPFEILRECHTS"},
        {L"ICONHAUS", L"ICONHAUS"},
        {L"LOESCHEN", L"MENUICONLOESCHENROT"},
        {L"lt", L"LT"},
    };
    // The tree of searched folders picks its pictures by these keys, "ORDNER" and "ICONHAUS", so a
    // changed key has to change there too.
    for (const auto& [key, name] : bilder)
        ImageList2.ListImages.Add(key, name);
}

void Form3_Ordnersuche::MenuesAnlegen()
{
    // The entries are loaded and wired on the first call only, with entry 0 of the first menu as
    // the sign that this was done. The menu bar itself is set at each call.
    if (!mnuIndexListeX.Loaded(0)) {
        // Numbers the entries from 0 in the order of the texts. The click handlers switch on these
        // numbers, so a text put in between shifts the meaning of all entries after it.
        const auto laden = [](kit::MenuArray& feld, std::initializer_list<const wchar_t*> texte) {
            int i = 0;
            for (const wchar_t* text : texte) {
                feld.Load(i);
                feld(i++).Caption(text);
            }
        };
        mnuIndexListe.Caption(L"1.Indexliste erstellen");
        // The first two literals have no comma between them and form one entry, so this menu has
        // the entries 0 to 3.
        laden(mnuIndexListeX, {L"Indexliste erstellen       (Standard, System-Festplatte ohne System-Ordner, schneller)    "
                               L"Gelegentlich erneuern",
                               L"Indexliste erstellen       (alle Ordner + Dateien in allen verfügbaren Speichermedien)",
                               L"Indexliste öffnen...", L"Indexliste im Ordner..."});
        mnuIndexListe.Hinzufuegen(mnuIndexListeX);
        // The title has a click of its own because the size and age of the index list are written
        // into entry 2 at that moment.
        mnuIndexListe.Click = [this] { mnuIndexListe_Click(); };
        mnuIndexListeX.Click = [this](int i) { mnuIndexListeX_Click(i); };
        mnuSuche.Caption(L"2.Suche");
        // The separator "-" takes a number as well: it is entry 3, and "Suche extern..." is entry
        // 4, as mnuSucheX_Click expects.
        laden(mnuSucheX, {L"Suche nur Ordner                   (schneller)", L"Suche nur Dateien",
                          L"Suche Ordner + Dateien      (Standard)", L"-", L"Suche extern..."});
        mnuSuche.Hinzufuegen(mnuSucheX);
        mnuSucheX.Click = [this](int i) { mnuSucheX_Click(i); };
        mnuOrdner.Caption(L"&Ordner");
        // The separator is entry 7 here, which puts the current folder at 8, the external editing
        // at 9 and the collecting copy at 10.
        laden(mnuOrdnerX, {L"Eigene Dateien  (Privat, Benutzer)", L"Eigene Dateien (Öffentlich, Alle Benutzer)",
                           L"Favoriten, Internetlesezeichen  (IE)", L"Cookies", L"System-Ordner", L"Temp-Ordner",
                           L"Programme  (installierte)", L"-", L"Aktueller Ordner im Hauptprogramm",
                           L"Ordner extern bearbeiten...",
                           L"Speichern...           Sammelfunktion. Dateien in ''einen'' ausgewählten "
                           L"Über-Ordner+Datum kopieren (Kopie speichern)    "});
        mnuOrdner.Hinzufuegen(mnuOrdnerX);
        mnuOrdnerX.Click = [this](int i) { mnuOrdnerX_Click(i); };
        mnuDurchsuchteOrdner.Caption(L"Durchsuchte_Ordner");
        mnuDurchsuchteOrdner.Click = [this] { mnuDurchsuchteOrdner_Click(); };
        mnuInfo.Caption(L"&?");
        laden(mnuInfoX, {L"Info", L"Markierte Datei direckt starten...  [F1]",
                         L"Markierte Datei mit ausgewähltem Programm starten...  [F2]"});
        mnuInfo.Hinzufuegen(mnuInfoX);
        mnuInfoX.Click = [this](int i) { mnuInfoX_Click(i); };
    }
    kit::Menuleiste(*this, {&mnuIndexListe, &mnuSuche, &mnuOrdner, &mnuDurchsuchteOrdner, &mnuInfo});
}

void Form3_Ordnersuche::DesignHintergrundLesen() { qx::DesignHintergrundLesen(*this, Image1); }

void Form3_Ordnersuche::IndexlisteStatusZeigen()
{
    if (StatusBar1.Panels.Count() < 1)
        return;
    kit::Panel& panel = StatusBar1.Panels(1);
    panel.Text(PfadIndexliste + L", " + DateiGroesseText(PfadIndexliste) + L", " +
               DateiDatumText(PfadIndexliste, L"ddd dd.mm.yyyy hh:nn:ss"));
    // The visible text has size and date added to the path, so the bare path is kept in the tag
    // for StatusBar1_PanelClick.
    panel.Tag = PfadIndexliste;
}

void Form3_Ordnersuche::Timer1_Timer()
{
    if (StatusBar1.Panels.Count() < 3)
        return;
    const SYSTEMTIME jetzt = Jetzt();
    const std::wstring uhr = FormatDatum(jetzt, L"hh:nn:ss");
    // The clock text changes once a second. Ticks that fall into the same second end here and
    // leave both panels unpainted.
    if (StatusBar1.Panels(3).Text() == uhr)
        return;
    StatusBar1.Panels(2).Text(FormatDatum(jetzt, L"Ddd dd.mm.yyyy"));
    StatusBar1.Panels(3).Text(uhr);
}

void Form3_Ordnersuche::StatusBar1_PanelClick(kit::Panel& panel)
{
    switch (panel.Index()) {
    case 1: {
        // The tag holds the index list's path. While no such file exists, the path of File1 takes
        // its place.
        const std::wstring pfad = DateiVorhanden(panel.Tag) ? panel.Tag : File1.Path();
        const std::wstring ordner = OrdnerVonPfad(pfad);
        SucheImVordergrund(false);
        // Cancel is the default button, so a quick Enter opens nothing.
        if (Dialog().MsgBox(ordner + L"\r\n\r\nOrdner extern öffnen?",
                            vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                            Programm().Produktname) != vbOK)
            return;
        std::wstring ziel = pfad;
        // The target falls back in steps: the file itself, else the first file found in its
        // folder, else the folder.
        if (!DateiVorhanden(ziel)) {
            ziel = ErsteDateiZumMuster(qx::MitSchraegstrich(ordner) + L"*.*");
            if (ziel.empty())
                ziel = ordner;
        }
        ImExplorerZeigen(ziel, true);
        break;
    }
    case 2:
    case 3: SystemsteuerungOeffnen(); break;
    default: break;
    }
}

// Reached from the date panel and the clock panel alike, and asks before it starts anything.
void Form3_Ordnersuche::SystemsteuerungOeffnen()
{
    SucheImVordergrund(false);
    if (Dialog().MsgBox(L"Systemsteuerung öffnen? (Zeit, Uhr...)", vbOKCancel | vbQuestion | vbDefaultButton2,
                        Programm().Produktname) == vbOK)
        Starter().BefehlAusfuehren(L"control");
}

// Two pictures lie in the same role: PictureLEDb is the red one for a running job, PictureLED the
// green one for rest. One is hidden whenever the other is shown.
void Form3_Ordnersuche::LEDSchalten(bool laeuft)
{
    kit::Image& an = laeuft ? PictureLEDb : PictureLED;
    kit::Image& aus = laeuft ? PictureLED : PictureLEDb;
    // Each picture is loaded and made transparent when it is first needed; later switches only
    // change what is visible.
    if (!an.Picture()) {
        an.Picture(kit::Bild::Uebernehmen(BildLaden(laeuft ? L"LEDROT" : L"ICONLEDGRUEN")));
        BildTransparent(an);
    }
    // The state is kept on PictureLED in both cases, "1" for running and "0" for rest, even while
    // that picture is hidden.
    PictureLED.Tag = laeuft ? L"1" : L"0";
    aus.Visible(false);
    an.Visible(true);
    an.ZOrder(0);
}

// Passes a name but no label, so moving onto the bare form clears the highlight and sets no new
// one.
void Form3_Ordnersuche::Form_MouseMove(int, int, int, int) { HervorhebungZuruecksetzen(L"Form3_Ordnersuche"); }

void Form3_Ordnersuche::HervorhebungZuruecksetzen(const std::wstring& name, kit::Label* label)
{
    // Mouse moves come in quick succession. Repeats over the same control end here, which spares
    // the refresh of twelve labels and their flicker. An empty name is let through and so forces a
    // reset.
    if (name == LetztesSteuerelement && !name.empty())
        return;
    LetztesSteuerelement = name;
    for (kit::Label* l : {&LabelSuche, &Label6(0), &Label6(1), &Label1, &LabelIndexliste})
        l->BackStyle = kit::vbTransparent, l->Refresh();
    for (int i = 1; i <= 7; ++i)
        Label7(i).BackStyle = kit::vbTransparent, Label7(i).Refresh();
    // Set after the loops, since they would make this label transparent again.
    if (label) {
        label->BackStyle = kit::vbOpaque;
        label->Refresh();
    }
}

void Form3_Ordnersuche::Form_KeyUp(int& keyCode, int shift)
{
    if (keyCode == '1' && shift == 2) {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
        return;
    }
    // F1 and F2 do the same as entries 1 and 2 of the info menu, whose texts name these keys.
    if (keyCode == VK_ESCAPE)
        EscTaste();
    else if (keyCode == VK_F1)
        DateiDirektStarten();
    else if (keyCode == VK_F2)
        MitProgrammOeffnen();
}

void Form3_Ordnersuche::EscTaste()
{
    // Stops nothing by itself: a running search meets the flag in Weiter, which then asks whether
    // to go on. The lines below only put the window's display back to rest.
    AbbruchSuche = true;
    Text1b.Visible(false);
    ListView2.Visible(true);
    ComboListView3.Visible(false);
    LabelSuche.Caption(L"Suche");
    LEDSchalten(false);
    TreeView1.Visible(false);
    Command5.Visible(false);  // it goes with the tree
    PictureWeb1.Visible(false);
    PictureWebMenu1.Visible(false);
}

void Form3_Ordnersuche::Form_Activate()
{
    // The colours are worked out when the window is activated: blue for a companion window that is
    // loaded and visible, black otherwise. Label 5 stands for the album, labels 6 and 7 for the
    // copier.
    const COLORREF album = Sichtbar<Form2_DiaOrdner>() ? RGB(0, 0, 255) : RGB(0, 0, 0);
    const COLORREF kopierer = Sichtbar<Form2_OrdnerDateien>() ? RGB(0, 0, 255) : RGB(0, 0, 0);
    Label7(5).ForeColor(album);
    Label7(6).ForeColor(kopierer);
    Label7(7).ForeColor(kopierer);
}

void Form3_Ordnersuche::mnuInfoX_Click(int Index)
{
    if (Index == 0)
        SucheInfoZeigen();
    else if (Index == 1)
        DateiDirektStarten();
    else if (Index == 2)
        MitProgrammOeffnen();
}

void Form3_Ordnersuche::SucheInfoZeigen()
{
    const ProgrammInfo& p = Programm();
    const std::wstring exe = ProgrammDatei();
    // Without a main window there is no running time to read, so it counts as 0 seconds.
    const long sekunden = HostVorhanden() ? Host().ZeitvergangeneProgramm : 0;
    const std::wstring text =
        L"Produktname: \n" + p.Produktname + L"  V. " + p.Version + L"\n\n" + p.Produktname +
        L" Ordner-Datei-Suche\r\n\r\nSchalterfunktion Indexliste:\r\nDer Computer wird maschinell durchsucht und trägt die "
        L"gefundenen Ordner und Dateien in eine Textdatei (Indexliste). Aus dieser Textdatei sucht die ''Suche'' mit dem "
        L"Suchwort-Muster.\r\n\nBeispiel-Einträge Indexliste:\r\nc:\\Ordner\\Meine Dokumente\\\r\nDatei.txt\r\nBild.jpg\r\n"
        L"\r\nBeispiel Such-Eingabe: ''Meine Dok Datei .txt''\r\nErgebnis: ''c:\\Ordner\\Meine Dokumente\\Datei.txt''\r\n"
        L"\r\nVerzeichnis: \n" + qx::Klein(exe) + L"\n\nLetzte Änderung: " + DateiDatumText(exe, L"dd/mm/yyyy") +
        L"\r\nDateigröße: " + GroesseInEinheit(exe, 0, L"KB") + L" KB\r\n\r\nDieses Programm läuft seit " +
        ZeitspanneText(sekunden, L"hh:nn:ss") + L"   (vergangene Zeit in hh:mm:ss)\r\n";
    SucheImVordergrund(false);
    Dialog().MsgBox(text, vbInformation, p.Produktname + L"  -  Info");
}
