#pragma once

#include "common/kit/form.h"
#include "common/runtime/fehler.h"
#include "common/util/albumseiten.h"
#include "common/util/arbeitszustand.h"
#include "common/util/auswahldialoge.h"
#include "quendrix/design/aussehen.h"
#include "quendrix/design/designbilder.h"
#include "quendrix/form1/explorerteil.h"
#include "quendrix/form1/hoststeuerelemente.h"
#include "quendrix/form1/listenteil.h"
#include "quendrix/form1/menueleiste.h"
#include "quendrix/form1/programmauswahlteil.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qx {
struct Kopie;
}

namespace quendrix {

// Quendrix's main window: drive tree, detail list, address line and filters. It is the
// program's start object and the host of every other window. Its files: steuerelemente.h
// (the controls), hoststeuerelemente.h (those other windows reach by name), form1_gestalt
// (their design-time properties), form1_start (start-up, timers, window place, shut-down),
// form1_layout (placement, views, hover look), form1_fehler (error list and cancel rule).
class Form1 : public kit::Form, public Form1Hoststeuerelemente {
public:
    Form1();

    // ---- Events ----
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // ---- Host members ----
    kit::Form& Fenster() override { return *this; }

    // Error list and cancel rule.
    void Fehlerliste(const std::wstring& Fehlermeldung) override;
    void FehlermeldungenZeigen();
    void Fehler() override;
    void Abbruch() override;
    bool Abbrechen();
    // Pending input lets the window's messages run; when Esc has set the cancel flag
    // then, Fehler cleans up and the result is true.
    bool EscAbbruch();

    bool OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                             const std::wstring& FTitel) override;
    void Recent_speichern(int Index) override;
    void Recent_einlesen(int Index) override;
    void Listspalten(bool Alle) override;
    void Listsuche() override;
    void Rolladen(const std::wstring& PlusMinus) override;
    void Aktualisieren(const std::wstring& Adresse) override;
    void OrdnerNeuEinlesen();

    // One long job at a time (arbeitszustand.h): loads, filters and page writes mark their
    // job with Arbeit(); the window's commands go through Befehl and wait while one runs.
    void Befehl(const std::wstring& Name, std::function<void()> Ausfuehren);
    [[nodiscard]] qx::Arbeitszustand::Arbeit Arbeit() { return arbeitszustand_.Beginnen(); }

    // The explorer view: drive tree and detail list.
    void Laufwerke();
    void DetaillisteLaden(const std::wstring& Adresse);
    void Listeeinlesen();
    void SortierpfeilSetzen();
    void Markieren(const std::wstring& OrdnerDatei);
    void Lupe();
    void Label11_Click();
    void Treeview1_Klick(const std::wstring& TOrdner);
    // Remembered entries drawn marked in the explorer view ("@"-joined, lower case).
    std::wstring Textmarker;

    // ---- The explorer view's sorting, preview, splitter, history and drive information, and
    // the address line (form1_detailwahl, form1_vorschau, form1_verlauf, form1_ordnermenue,
    // form1_adresse) ----
    Explorerteil Explorer;
    void ListView1_ColumnClick(int Index), ListView1_MouseUp(int Button, int y), LinieExplo_MouseMove(int x),
        mVorschaufensterWeb(const std::wstring& OrdnerDatei), InfoLaufwerke(), TreeView1_MouseDown(int Button),
        Eingabefeld_KeyUp(int KeyCode), LabelZ_Click(), Adresszeile_Change(), AdresspfeilB_Click();
    // The drop-down entries of "Zurueck" ("-") or "Vorwaerts" ("+").
    std::vector<qx::Sprungeintrag> RecentRückwärtsVorwärts(const std::wstring& Richtung);

    // Filters of the simple file list.
    std::wstring Filtercheck();
    void Filtern();
    void Filteranzahl();

    // State kept in captions and tags. The explorer view shows PC filter results (Label1
    // reads a line break & "PC-FILTER"); TimerFilter's Tag "Stopp" keeps typing from
    // starting the filter timer; Timer3's Tag "Z" has its tick lay the window out again.
    bool PCFilterAktiv() const;
    void FilterSperren();
    void FilterFreigeben();
    bool FilterGesperrt() const;
    void NeuAnordnenVormerken(bool an);
    bool NeuAnordnenVorgemerkt() const;

    // The folder index page and the count label.
    void MenuSpeichern(const std::wstring& Titel);
    void OrdnerseiteSpeichern(std::wstring& Pfad);
    void mnuSpeichernUnter_Click();
    void Label6_Click();
    void mnuQuelltext_Click();
    void GespeichertAnzeigen();

    // Album pages of the shown list (form1_album): a cache album in the temp folder, shown
    // at once, or a saved album in a chosen folder.
    // The page name of the album of the temp folder and of the album saved under a name.
    static constexpr wchar_t kAlbumName[] = L"Album-Quendrix.html";
    void AlbumSpeichern(std::wstring Ordner, const std::wstring& Seitenname, bool Cache);

    // Designs (form1_design): the 28 looks, their menu and F5 (the next design).
    void DesignAnwenden(int design);
    // "Design" as stored: an empty or unreadable value gives 0, a missing one 1.
    static int GespeichertesDesign();

    // Opens the folder (empty: the program folder) in Explorer; three tries, then the error list.
    void OrdnerExplorerOeffnen(std::wstring Pfad);

    // Layout and views.
    void Umschalten(int FSeite) override;
    void Nullschalter() override;
    void Ausblenden() override;
    void WebansichtAnordnen();
    // Hides the explorer view's preview picture, label and web view.
    void VorschauAusblenden();

    // The folder dialog on the main window.
    std::wstring OrdnerWählen(std::wstring& Titel, bool MitDateien) { return ::OrdnerWählen(Titel, MitDateien); }

    // Window place, status bar and sound switch.
    void Fensterposition();
    void FensterpositionSpeichern();
    void FensterpositionAn();
    void FensterpositionUmschalten();
    void SystemsteuerungOeffnen();
    void SchaltertoeneUmschalten();

    // ---- State ----
    SYSTEMTIME Laufzeitprogramm{};
    long LaufzeitSekunden = 0;  // whole seconds since the start-up finished
    bool FensterGeladen = false;
    bool Textverändert = false;  // heading or footnote edited and not saved
    std::wstring app_ToolbarPfad;
    kit::ListenModell Detailzeilen;  // the rows of ListView1

    // ---- Remembered-list menus and program slots (form1_recent, form1_programme) ----
    int Nureinmal = 0;  // the one-time part of MenuRecent ran
    void mnuRecentOrdner_Click(int Index);
    void mnuRecentMerken_Click(int Index);
    void mnuRecent_Click(int Index);
    void Programm_Liste();
    void SpeicherplatzöffnenmitProgramm(int Nr, const std::wstring& Pfad);
    std::wstring mProgrammwählen();
    void mnuProgramme_Click();
    void mnuBearbeitenMit_Click(int Index);
    void mnuProgramme2Liste_Click(int Index);
    void mnuÖffnenMitProgramm_Click(int Index);
    void mnuProgrammwählen_Click();
    void mnuEinstellungFormatProgramm_Click();
    void mnuÖffnenMit2_Click();

    // ---- Text panel: help, notes and printing (form1_hilfe, form1_drucken); their menu
    // handlers are with the menu bar's ----
    void HilfetextLaden();
    void Drucktext();
    void TextfeldDrucken();
    // "NotizenOrdner", the program folder when it does not exist; ending in "\".
    static std::wstring Notizenordner();

    // ---- The embedded snapshot program, versions and the help menu (form1_zelqor, form1_versionen) ----
    void ZelqorStarten();
    // The toolbar key "Zelqor": renewal while the program is missing, else check and start.
    void ZelqorKnopf();
    static std::wstring Zelqorpfad();
    // The program folder; the working folder when the program runs from outside the drives.
    static std::wstring Eigenordner();
    // The running program's version difference; no value without a connection.
    std::optional<long long> NeueVersionenPruefen(bool immer);
    void ProgrammInfosZeigen();
    void UpdateAnleitung();
    void VersionVergleichen();

    // ---- The settings text file (form1_einstellungen) ----
    // Mode 1 reads the file, 2 saves it, 3 saves it when missing and deletes the settings
    // tree. An empty Pfad is the default file, which the caller's variable then holds.
    // False when a step failed (reported to the error list).
    bool EinstellungenDatei(std::wstring& Pfad, int Modus);
    // The default file: the program folder, the executable's name and "_Einstellungen.txt".
    static std::wstring Einstellungsdatei();
    void mnuUpdateMerkdaten_Click(int Index);
    void mnuEinstellungenlöschen_Click();

    // ---- Lists in the list panel (form1_listenmenue, form1_listenfeld, form1_listenaendern,
    // form1_merken, form1_merkdaten) ----
    Listenteil Listen;
    // The list menu's entry: fills the list panel or goes to a folder (100 is 13, 0 is 1).
    void mnuRecentlisten_Click(int& Index);
    // Reads a list file into the list panel, numbered; with Begrenzt at most 1000 rows.
    void Listeöffnen(const std::wstring& Pfad, bool Begrenzt);
    // The list file of the filter searches in the temp folder.
    static std::wstring Listendatei();
    void Hakencheck();
    void mnuListenändern_Click(int Index);
    void ListlöschenMenü();
    // Deletes the marked row's entry of list kind Liste (1..5), or writes it back.
    void Listeändernlöschen(int Liste, bool Rückgängig);
    void mnuListeändernInfo_Click(int Index);
    // The "Öffnen-Liste..." entries: 0 folders, 1 files, 2 opened entries, 3 programs, 4 filters.
    void ÖffnenListe(int Nr);
    void mnuDateiMerken_Click();
    void mnuOrdnerMerken_Click();
    void mnuAnzahlinÖffnenListe_Click();
    void mnuOrdnerGeleseneTitel_Click();
    // The import of older lists into the five target sections; Übernehmen writes it.
    void MerkdatenUpdate(const std::vector<std::wstring>& Ziele, bool Übernehmen);

    // ---- The search-engine list, the PC filter and the multi-folder filter list
    // (form1_suchliste, form1_pcfilter, form1_filtersuche) ----
    // The list of every folder and file of the computer: "Suchmaschine.txt" in the program folder.
    static std::wstring Suchmaschinendatei();
    // The list the window writes and reads (the program folder's; a test gives its own).
    std::wstring Suchmaschinenliste = Suchmaschinendatei();
    // Writes the list over all drives; Filter (lower-cased in place, empty is "*.*") keeps
    // only the files whose name holds it. Progress and result rows go to the list panel.
    void SuchmaschinenlisteErstellen(const std::wstring& Pfad, std::wstring& Filter);
    // Reads the list's paths that pass the name and extension filters into the detail list.
    void SuchmaschinenlisteDurchsuchen(const std::wstring& Pfad, const std::wstring& Namensfilter,
                                       const std::wstring& Endungsfilter);
    // The PC filter with one pattern: mode 2 into the list panel, any other into the detail list.
    void PCFilterSuche(const std::wstring& Pfad, std::wstring& Muster, long Grenze, int Modus, std::wstring& Trenner,
                       std::wstring& Entfernen);
    // The program selection list (programmauswahlteil.h).
    Programmauswahlteil Programmauswahl{*this};
    // Writes the list panel's path column to the file, one line per row.
    void ListeSpeichern2(const std::wstring& Pfad);
    // Collects the files below the folder that match File1's pattern in List2; the result text.
    std::wstring FilterSucheInUnterordnern(const std::wstring& Ordner);
    static const std::vector<std::wstring>& Merklistenziele();
    void ListView2_MouseUp(int Button, int x, int y);
    void ListView2_KeyUp(int KeyCode);
    void ListenfeldLoeschen();

    // ---- File actions (form1_dateiaktionen: menus; form1_kopieren, form1_loeschen,
    // form1_umbenennen, form1_verknuepfungen, form1_bildschirmkopie) ----
    std::wstring LetzterKopierpfad;  // the last copy target, lower case with "\\"
    void mnuBearbeiten_Click();
    void mnuKopiereninOrdner_Click(int Index);  // -1 quick copy, 0 choose, 1.. the entry's folder
    void Kopieren(std::wstring& Ordner2, bool Überschreiben, bool Liste, bool X);
    void mnuAllesauswählen_Click();
    void mnuListlöschen_Click();
    void mnuPapierkorb_Click();
    void mnuUmbenennen_Click();
    void Command1_Click();
    void Command2_Click();
    bool Zeichencheck(const std::wstring& Zeichen);
    void mnuRückgängigmachen_Click();
    void mnuNeuerOrdner_Click();
    void mnuDateiverknüpfungerstellenX_Click(int Index);
    void DateiverknuepfungBearbeiten(const std::wstring& Text, int Nummer);
    std::wstring Symbolerstellen_in(const std::wstring& FOrdnerDatei, const std::wstring& FSymbolordner);
    void mnuVerknüpfungerstellen_Click();
    void Dateigröße(const std::wstring& Text);
    void mnuDateiInfo_Click();
    void mnuDateiOrdner_Click();
    void mnuDateiNamekopieren_Click();
    void mnuBildschirmfoto_Click(int Index);
    void BildschirmfotoinOrdner();
    void mFoto();

    // ---- Menu bar, toolbars and command dispatch (form1_menueleiste, form1_menuebefehle,
    // form1_befehle, form1_symbolleiste, form1_tasten) ----
    Menueleiste Menues;
    void Form_KeyUp(int& keyCode, int shift) override;
    // Runs the command of a main-toolbar key; a key not in the table does nothing.
    void Buttonclick(const std::wstring& Text);
    static const std::vector<Tastenbefehl>& Befehlstabelle();
    void OrdnersucheZeigen(), ABKopiererZeigen(), Abbrechen_Esc(), SystemSuche();
    void mnuOrdner_Click(), mnuSOrdner_Click(), mnuDesign_Click(int Index), mnuSuchenX_Click(int Index);
    // Toolbars.
    void Menuladen(), MenuePicturesSetzen(), MenueleisteAbgleichen(), Timer2Rezise_Timer();
    void Symbolleiste1Info(), Symbolleiste2Info(), Symbolleiste1Anpassen(), Symbolleiste2Anpassen(),
        Symbolleiste1AnAus(), Symbolleiste2AnAus(), mnuSymbolleistemitText_Click(), mnuMenüLeisteausblenden_Click();
    void mnuMenuleiste_Click(int Index), mnuMenuleiste2_Click(int Index);
    // Programs toolbar (form1_programmleiste).
    void Buttonclick2(const std::wstring& Text), ProgrammleisteMitText(), mnuSymbolleisteIcongröße_Click(),
        ProgrammVorgabenSchalten();
    // A question before a start: OK goes on, Cancel (the default) ends the command.
    static bool StartFrage(const std::wstring& text);
    // Filter menus (form1_filtermenue).
    void mnuFilterBeispiele_Click(), mnuFilter_Click(int Index), mnuAlleDateien_Click(),
        mnuFilterspeicher_Click(int Index), mnuFilterbearbeiten_Click(int Index), mnuFilterRecent_Click(int Index);
    void Filter_Recent(), Filterspeichercheck(), LabelPCFilter_Click(), SuchmaschinendateiInfo();
    // Members of the text panel, the history, the explorer view, the designs and pages and
    // the help menu (those not built yet in form1_orte).
    // Text panel, notes, printing, Zelqor and the help menu:
    void mnuNotizen_Click(), mnuNotizenOrdner_Click(), mnuDruckenX_Click(int Index), mnuDrucken2_Click(int Index),
        HilfeAnAus(), WebDruckvorschau(std::wstring& Adresse), DruckenAbbrechen(), mnuFensterkopie_Click(int Index),
        ZelqorUpdatePruefen(), mnuHomepage_Click(int Index), mnuSystem_Click(int Index), mnuZwischenablage_Click();
    bool DruckauftragLaeuft() const;
    // Program info (form1_info) and album pages (form1_album):
    void ProgrammInfoZeigen() override;
    void DeinstallierenHilfe(), ProgrammordnerZeigen(), mnuSpeichernalsAlbum_Click(),
        mnuSpeichernalsAlbumUnter_Click(), mnuAlbumBilderproSeite_Click();
    // History, explorer view, folder menu and editors:
    void mnuRückwärts_Click(), mnuVorwärts_Click(), mnuSOrdnerX_Click(int Index), mnuDateiöffnen_Click(),
        letzteÄnderung(), AlbumfensterZeigen(), DiashowZeigen(), OrdnermenueZeigen(), mnuInfoOrdner_Click(),
        mnuInfoOrdnerExplorer_Click(), mnuInfoSpeicherplatten_Click(int Index), mnuExploBildx_Click(int Index),
        CommandWeb1_Click(), Labeltext2_Click(), Labeltext3_Click();

private:
    friend class Programmauswahlteil;

    void Gestalten();
    void MenusGestalten();
    void Ereignisse();
    void Timer1_Timer();
    void TimerStarten_Timer();
    void Timer3_Timer();
    void StatusBar1_PanelClick(int panel);
    void StatusBar1_MouseMove(int x);
    bool EinstellungenLoeschenFragen();
    void AndereFensterEntladen();
    int Randfaktor() const;
    void Schwebend(kit::Image& bild, kit::Image& zwilling);
    // The address line (form1_adresse): its events and its kind picture in Picture4.
    void AdresseEreignisse(), Eingabefeld_Change();
    void AdressbildZeigen(const kit::ListImage& bild);
    // A file's own small icon in Picture4.
    void AdressbildZeigen(HICON symbol);
    void AdressbildMalen(const std::function<void(HDC)>& malen);
    // The toolbar button of the key, or nullptr while the toolbar does not hold it.
    static kit::Button* Knopf(kit::Toolbar& leiste, const std::wstring& key);

    ULONGLONG startTicks_ = 0;  // the run time is measured in ticks, so midnight does not break it
    qx::Arbeitszustand arbeitszustand_;

    // Aktualisieren; neuLesen reads the detail list even when it shows the address already.
    void AdresseLesen(std::wstring Adresse, bool neuLesen);
    // Whether the detail list shows the folder as the last walk read it, with a row for the
    // file (a folder address leaves the file empty).
    bool DetaillisteZeigt(const std::wstring& ordner, const std::wstring& datei);
    // Markieren on File1 as it was last read, for a caller that has just read it.
    void MarkierenOhneEinlesen(const std::wstring& OrdnerDatei);

    // Places of later work, called at their steps of the start-up, timers and shut-down.
    void MenuRecent();
    void SymbolenleisteProgramme();
    void OrdnerBearbeiten();
    void EinstellungenDateiLesen();
    void Hilfefenstercheck();
    // The detail list's "PC-FILTER" address.
    void PCFilterLaden();
    void ListVHinzufuegen(const std::wstring& Adresse);
    void VerlaufSchalten();

    // Steps of the list panel's lists.
    void ListenmenueGestalten();
    void ListenaendernGestalten();
    // "Liste...": the list menu opens at the next tick of TimerPopup.
    void mnuListenMenu_Click();
    void TimerPopup_Timer();
    void Timer2_Timer();
    // Prepares the list panel for a list: columns (the first visible), colour, rolled open.
    void ListenfeldVorbereiten(int Spalten, COLORREF Hintergrund);
    // Adds a row; its second column holds the path.
    kit::ListItem Panelzeile(const std::wstring& Text, const std::wstring& Pfad = L"");
    // Adds a bold information row in that colour, with the picture when one is given.
    kit::ListItem Hinweiszeile(const std::wstring& Text, COLORREF Farbe, const wchar_t* Bild = nullptr);
    // The picture of every row; false when pending input stopped it.
    bool Symbolpass();
    // Walks the panel's rows in order, a progress step every Schritt rows; pending input
    // stops the walk with Fehler (false).
    bool PanelzeilenDurchgehen(int Schritt, const std::function<void(kit::ListItem&)>& Tun);
    void Titelzeile(std::wstring Titel);
    bool Ordnerumgebung();
    bool LetzteFilterliste();
    void Sonderordner(int Index);
    bool PCFilterListe(const std::wstring& Titel);
    bool FilterOrdnerListe(std::wstring& Titel);
    // The panel is in list-editing mode; the kind of the list it shows.
    bool ListenfeldBearbeitung() const;
    int Listenart() const;
    kit::MenuArray* ListenartMenue(int Liste);
    void AlsZielOrdnerMerken();

    // Timer and events of the text panel.
    void TextfeldGestalten();
    void HilfeMenuErgaenzen();
    void DruckerdialogUndWarten();
    void TimerDrucker_Timer();
    HDC druckauftrag_ = nullptr;  // the printer context while a job runs
    bool druckAbbruch_ = false;   // "Senden abbrechen" while the job runs
    std::wstring druckername_;    // the printer the dialog chose

    // Steps of the settings text file.
    void EinstellungenMenusGestalten();
    void EinstellungenEinlesen(std::wstring& Pfad);
    std::optional<Fehlerwert> EinstellungenSpeichern(const std::wstring& Pfad, int Modus);
    void EinstellungenLoeschenSchalter();
    void EinstellungsdateiBearbeiten();

    // Event bindings of the folder reading, the filters and the page.
    void OrdnerEreignisse();
    void File1_PathChange();
    void FilterEreignisse();
    void FilterzeileEreignisse();
    void ExplorerEreignisse(), VorschauEreignisse(), VerlaufEreignisse();
    // Seeds the back list with the opened entries once; goes to an address of the history.
    void VerlaufSaeen(), ImVerlaufGehen(const std::wstring& Adresse);
    void SeiteEreignisse();
    void Text1Geaendert(kit::TextBox& box);
    void FilterfarbeSetzen(COLORREF farbe);
    // Steps of DetaillisteLaden.
    void DetaillisteVorbereiten();
    void PapierkorbZeigen();
    void Ordnerweg(std::wstring pfad);
    void TimerFilter_Timer();
    // Sets the count label's caption, its colour and its shadow.
    void GespeichertText(const std::wstring& text);
    // The entries the page lists: File1's names, or the detail rows the filter has not greyed.
    std::vector<std::wstring> Seiteneintraege() const;
    // Whether the folder (ending in "\") holds the index page, its name in any case;
    // nachEinlesen: the folder was just read, its file lists are up to date.
    bool OrdnerseiteVorhanden(const std::wstring& ordner, bool nachEinlesen = false) const;
    // The selection page of a file; the window remembers it and lists what failed.
    void ImBrowserOeffnen(const std::wstring& Datei, const std::wstring& Abschnitt);

    // File actions: menus and events, and the steps of the copy run and the rename bar.
    void DateiaktionenMenusGestalten();
    void DateiaktionenEreignisse();
    void FilterTipp(const std::wstring& text, int knoepfe);
    std::size_t KopienMarkieren(const std::vector<qx::Kopie>& kopien);
    void Kontrollliste(const std::vector<qx::Kopie>& kopien, const std::wstring& Ordner2, bool fragen);
    void Text4_Change();
    void Text4b_Change();
    void Text4c_Change();
    void Text4cFarbeWechseln();
    void Label2_MouseUp(int Button);
    void TimerFoto_Timer();
    ULONGLONG fotoAnfang_ = 0;

    // Steps of the designs.
    void AussehenAnwenden(const Aussehen& a);
    COLORREF Designfarbe(const Farbwahl& wahl, COLORREF linieVorher) const;
    Designbilder designbilder_;

    // Steps of the album pages.
    void AlbumEreignisse();
    static long AlbumbilderproSeite();
    bool AlbumlisteLeer();
    std::vector<qx::Albumbild> Albumbilder(bool Cache) const;
    std::vector<std::wstring> AlbumKopf(const std::wstring& Farbe, long ProSeite) const;

    // Design of the remembered-list entries of "&Datei" and of the program menus.
    void RecentMenusGestalten();
    void DateiMenueGestalten();
    void BearbeitenMenueGestalten();
    void FilterMenusGestalten();
    void AnsichtMenueGestalten();
    void HilfeMenueGestalten();
    void PopupMenusGestalten();
    void MenueleisteEreignisse();
    void FilterMenueEreignisse();
    void SymbolleistenEreignisse();
    void SymbolleisteInfo(kit::Toolbar& leiste, const wchar_t* wert, void (Form1::*neuAufbauen)());
    void ProgrammMenusGestalten();
    // Event bindings of the remembered-list and program menus.
    void RecentEreignisse();
    void ProgrammeEreignisse();
    // Opens a remembered file or opened entry with the filters reset; einzeln switches the
    // explorer view's multi-select off meanwhile.
    void RecentEintragOeffnen(const std::wstring& Wert, bool einzeln);
    // The menu array of remembered list 1, 2 or 3; nullptr for any other index.
    kit::MenuArray* RecentMenue(int Index);
};

}  // namespace quendrix
