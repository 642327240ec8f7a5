/*
 * Builds the menu bar of the icon form and carries out the entries for recent files and for the
 * remembered format. MenusGestalten creates the entries once and ties each index to an action.
 * Handlers on the top menus then refresh captions, check marks and enabled states from the
 * settings, the clipboard and the visible controls. The recent entries carry their path in Tag,
 * which links RecentMenueIconAufbauen to RecentEintragLaden. The format is kept as one setting
 * text that FormatMerken writes and FormatLaden reads.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/zwischenablage.h"
#include "shared_windows/zwischenablage/form2_zablage.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/form2_ico/ikonmacher.h"
#include "zelqor/form2_ico/recentlisteicon.h"

#include <algorithm>

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";

}  // namespace

void Form2_ico::MenusGestalten()
{
    mnuDatei.Caption(L"&Datei");
    const std::pair<int, const wchar_t*> datei[] = {
        {0, L"&Öffnen..."},
        {1, L"Icon aus Programmdatei...     *.exe"},
        {2, L"-"},
        {3, L"Speichern unter... "},
        {4, L"Speichern unter...    *.bmp   (ohne transparente Bereiche)"},
        {5, L"Neu                                     1.bearbeiten 2.kopieren 3. einfügen"},
        {6, L"Testdateien löschen...   (Cache)"},
        {7, L"Testbild"},
        {8, L"Ordnerliste          Ein/Ausblenden"},
        {9, L"-"},
    };
    // The number in the table is both the control index and the case in the switch below, so the
    // two must change together. The dashes at 2 and 9 fall through to default.
    for (const auto& [i, text] : datei) {
        mnuDateiX.Load(i);
        mnuDateiX(i).Caption(text);
    }
    mnuDateiX.Click = [this](int i) {
        switch (i) {
        case 0: mÖffnen(); break;
        case 1: ProgrammIcon(); break;
        case 3: IconSpeichernUnter(); break;
        case 4: BitmapSpeichernUnter(); break;
        case 5: BildNeuInPaint(); break;
        case 6: TestdateienLoeschen(); break;
        case 7: Testbild(); break;
        case 8: OrdnerlisteEinAus(); break;
        default: break;
        }
    };
    mnuDatei.Hinzufuegen(mnuDateiX);
    // Entry 0 stays hidden; the entries from 1 take the remembered files.
    const int anzahl = std::max(1, int(GetSettingZahl(OPTIONEN, L"RecentAnzahlmax", 20)));
    mnuOrdner1X.Load(0);
    mnuOrdner1X(0).Visible(false);
    for (int i = 1; i <= anzahl; ++i) {
        mnuOrdner1X.Load(i);
        mnuOrdner1X(i).Visible(true);
    }
    mnuOrdner1X.Click = [this](int i) { RecentEintragLaden(i); };
    mnuDatei.Hinzufuegen(mnuOrdner1X);
    mnuÖffnenListe.Caption(L"Öffnen-Liste...");
    mnuÖffnenListe.Click = [] { Host().OeffnenListeStarten(RECENT_LISTE_ICON, L"", L""); };
    mnuDatei.Hinzufuegen(mnuÖffnenListe);
    mnuBeenden.Caption(L"&Beenden");
    mnuBeenden.Click = [this] { Unload(); };
    mnuDatei.Hinzufuegen(mnuBeenden);
    mnuDatei.Click = [this] {
        RecentMenueIconAufbauen();
        mnuDateiX(8).Checked(File1.Visible());
    };

    mnuBearbeiten.Caption(L"&Bearbeiten");
    const wchar_t* bearbeiten[] = {L"Einfügen",
                                   L"Kopieren",
                                   L"Bild bearbeiten...    (Paint)",
                                   L"Bild bearbeiten...    (mit Programm-Auswahl)",
                                   L"Transparente Farbe wählen...",
                                   L"Farbcode-Leiste           Ein/Ausblenden",
                                   L"Zwischenablage...",
                                   L"Dateienliste vom Ordner           Ein/Ausblenden"};
    // The position in the array is the case number below; inserting a caption shifts all later
    // ones, and the bound 8 must match.
    for (int i = 0; i < 8; ++i) {
        mnuBearbeitenX.Load(i);
        mnuBearbeitenX(i).Caption(bearbeiten[i]);
    }
    mnuBearbeitenX.Click = [this](int i) {
        switch (i) {
        case 0: IconEinfuegen(); break;
        case 1: IconKopieren(); break;
        case 2: InPaintBearbeiten(); break;
        case 3: OeffnenMitDialog(TempIconPfad); break;
        case 4: TransparenteFarbeWaehlen(); break;
        case 5: FarbcodeLeisteUmschalten(); break;
        case 6: {
            kit::Form& ablage = kit::Fenster<Form2_Zablage>();
            ablage.Show();
            ablage.Visible(true);
            break;
        }
        // Toggles visibility only, whereas OrdnerlisteEinAus also brings the list to the front.
        case 7: File1.Visible(!File1.Visible()); break;
        default: break;
        }
    };
    mnuBearbeiten.Hinzufuegen(mnuBearbeitenX);
    mnuBearbeiten.Click = [this] {
        const std::wstring inhalt = ZwischenablageInhalt();
        // Pasting is offered only if the description of the clipboard contains the word Bild. The
        // description then appears after the tab, in the column menus use for shortcuts.
        const bool bild = inhalt.find(L"Bild") != std::wstring::npos;
        mnuBearbeitenX(0).Enabled(bild);
        mnuBearbeitenX(0).Caption(bild ? L"Einfügen  \t" + inhalt : L"Einfügen");
        mnuBearbeitenX(5).Checked(Picture5.Visible());
        mnuBearbeitenX(7).Checked(File1.Visible());
    };

    mnuFormatmerker.Caption(L"&Formatmerker");
    mnuFormatmerkerX.Load(0);
    mnuFormatmerkerX(0).Caption(L"Format laden  ");
    mnuFormatmerkerX.Load(1);
    mnuFormatmerkerX(1).Caption(L"Format merken");
    mnuFormatmerkerX.Click = [this](int i) { i == 0 ? FormatLaden() : FormatMerken(); };
    mnuFormatmerker.Hinzufuegen(mnuFormatmerkerX);
    mnuFormatmerker.Click = [this] { FormatmerkerAufbauen(); };

    mnuHilfe.Caption(L"&?");
    mnuHilfe.Click = [this] { IconInfoZeigen(); };
    kit::Menuleiste(*this, {&mnuDatei, &mnuBearbeiten, &mnuFormatmerker, &mnuHilfe});
}

// Matches menu entries, counted from 1, with list items, counted from 0: entry 3 shows
// eintraege[2]. The loop ends at the first index not loaded, so items beyond the menu's size are
// not shown. Spare entries read like "5. -" and get an empty Tag, which also removes a path left
// from an earlier filling.
void Form2_ico::RecentMenueIconAufbauen()
{
    const auto eintraege = RecentIconMenue(GetAllSettings(RECENT_LISTE_ICON), DateiVorhanden);
    for (int i = 1; mnuOrdner1X.Loaded(i); ++i) {
        kit::Menu& punkt = mnuOrdner1X(i);
        if (size_t(i) <= eintraege.size()) {
            const RecentIconEintrag& e = eintraege[size_t(i) - 1];
            punkt.Caption(e.beschriftung);
            punkt.Enabled(e.vorhanden);
            punkt.Tag = e.pfad;
        } else {
            punkt.Caption(std::to_wstring(i) + L". -");
            punkt.Enabled(true);
            punkt.Tag.clear();
        }
    }
}

void Form2_ico::RecentEintragLaden(int index)
{
    const std::wstring pfad = mnuOrdner1X(index).Tag;
    // An empty Tag marks a spare entry. The file is looked up again because it can vanish after
    // the menu was filled.
    if (pfad.empty() || !DateiVorhanden(pfad))
        return;
    const kit::Bild bild = QuelleLaden(pfad);
    if (!bild)
        return;
    // Stored only after the picture has loaded, so an unreadable file does not become the last
    // file.
    SaveSetting(OPTIONEN, L"LetzteDatei", pfad);
    QuelleSetzen(bild);
}

// Without a readable stored format the load entry is disabled. Otherwise its caption takes the
// texts of the size and depth labels, with the stored numbers used directly as their indices.
void Form2_ico::FormatmerkerAufbauen()
{
    const auto merker = FormatMerkerLesen(GetSetting(OPTIONEN, L"IconFormatMerker"));
    mnuFormatmerkerX(0).Enabled(merker.has_value());
    mnuFormatmerkerX(0).Caption(merker ? L"Format laden  " + Label1(merker->groesse).Caption() + L"     " +
                                             Label2(merker->tiefe).Caption()
                                       : L"Format laden  ");
}

void Form2_ico::FormatMerken()
{
    FormatMerker merker;
    merker.datei = GetSetting(OPTIONEN, L"LetzteDatei");
    // The numbers pick elements of Label1 and Label2 just below, so they are held to 0 to 6 and 0
    // to 5: a stored size of 9 becomes 6. Without a setting both are 2.
    merker.groesse = std::clamp(int(GetSettingZahl(OPTIONEN, L"BildformatAuswahl", 2)), 0, 6);
    merker.tiefe = std::clamp(int(GetSettingZahl(OPTIONEN, L"BildfarbtiefeAuswahl", 2)), 0, 5);
    const std::wstring frage = merker.datei + L"\r\nBreite: " + Label1(merker.groesse).Caption() + L"\r\nFarbtiefe: " +
                               Label2(merker.tiefe).Caption() + L"\r\n\r\nMerken?";
    // Cancel is the default button, so pressing Enter straight away leaves the earlier format in
    // place.
    if (Dialog().MsgBox(frage, vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        SaveSetting(OPTIONEN, L"IconFormatMerker", FormatMerkerText(merker));
}

// Applies size and depth only; the file name stored with them is not used here. The setting is
// read again rather than taken from the menu, and nothing happens if it holds no format.
void Form2_ico::FormatLaden()
{
    const auto merker = FormatMerkerLesen(GetSetting(OPTIONEN, L"IconFormatMerker"));
    if (!merker)
        return;
    FormatMarkieren(merker->groesse);
    FarbtiefeWaehlen(merker->tiefe);
}

void Form2_ico::IconInfoZeigen()
{
    Dialog().MsgBox(IconInfoText(ProgrammangabenLesen()), vbInformation, Programm().Produktname + L"  -  Info");
}

}  // namespace zelqor
