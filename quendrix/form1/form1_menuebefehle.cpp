/*
 * Ties menu entries to member functions in MenueleisteEreignisse, which also has the filter menu
 * and the tool bars wired. Two local helpers wrap a handler in Befehl under a given name, one for
 * single entries and one for menu arrays that pass an index; entries that need a fixed argument or
 * a choice by index get their own lambda. The handlers of whole menus read the settings afresh on
 * opening, so the marks follow what was saved last. mnuDesign_Click writes the very setting from
 * which the design menu takes its mark.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/farben.h"
#include "common/util/pfade.h"
#include "common/util/ton.h"

#include <shlobj.h>

// The menu bar's entries bound to their handlers, the check marks and captions menus get
// as they open, and the small commands of the bar: the folder command, the special-folder
// menu and the design menu's questions.
namespace quendrix {
namespace {

// The program's shortcut in one of the folders the "&Datei" menu marks.
bool ProgrammsymbolDa(int csidl)
{
    // SHGetFolderPathW expects room for MAX_PATH characters. If the folder cannot be found, the
    // answer is no and the entry stays without a mark.
    wchar_t ordner[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, ordner)))
        return false;
    return DateiVorhanden(std::wstring(ordner) + L"\\" + Programm().Produktname + L".lnk");
}

}  // namespace

void Form1::MenueleisteEreignisse()
{
    Menueleiste& m = Menues;
    // The lambda stored in Click outlives this function, so it copies the name pointer and the
    // member pointer. The name must therefore be a string that lasts, such as the literals below.
    // The menu entry itself is only needed while binding and is not captured.
    const auto befehl = [this](kit::Menu& eintrag, const wchar_t* name, void (Form1::*aktion)()) {
        eintrag.Click = [this, name, aktion] { Befehl(name, [this, aktion] { (this->*aktion)(); }); };
    };
    // The same for a menu array: one Click serves all its elements, and the index of the chosen
    // one is passed on to the handler.
    const auto befehle = [this](kit::MenuArray& feld, const wchar_t* name, void (Form1::*aktion)(int)) {
        feld.Click = [this, name, aktion](int index) { Befehl(name, [this, aktion, index] { (this->*aktion)(index); }); };
    };
    befehl(m.mnuOrdner, L"mnuOrdner", &Form1::mnuOrdner_Click);
    befehl(m.mnuNotizen, L"mnuNotizen", &Form1::mnuNotizen_Click);
    befehl(m.mnuNotizenOrdner, L"mnuNotizenOrdner", &Form1::mnuNotizenOrdner_Click);
    // Bound by hand because MenuSpeichern takes an argument and does not fit the helper's member
    // pointer.
    m.mnuSpeichern.Click = [this] { Befehl(L"MenuSpeichern", [this] { MenuSpeichern(L""); }); };
    befehl(m.mnuSpeichernUnter, L"mnuSpeichernUnter", &Form1::mnuSpeichernUnter_Click);
    befehl(m.mnuSpeichernalsAlbum, L"mnuSpeichernalsAlbum", &Form1::mnuSpeichernalsAlbum_Click);
    befehl(m.mnuSpeichernalsAlbumUnter, L"mnuSpeichernalsAlbumUnter", &Form1::mnuSpeichernalsAlbumUnter_Click);
    befehl(m.mnuAlbumBilderproSeite, L"mnuAlbumBilderproSeite", &Form1::mnuAlbumBilderproSeite_Click);
    befehl(m.mnuQuelltext, L"mnuQuelltext", &Form1::mnuQuelltext_Click);
    befehl(m.mnuDateiöffnen, L"mnuDateiöffnen", &Form1::mnuDateiöffnen_Click);
    befehl(m.mnuRückwärts, L"mnuRückwärts", &Form1::mnuRückwärts_Click);
    befehl(m.mnuVorwärts, L"mnuVorwärts", &Form1::mnuVorwärts_Click);
    // The name is that of the command, not of the menu entry: mnuNeueinlesenOrdner below runs the
    // same function under the same name.
    befehl(m.mnuAktualisieren, L"OrdnerNeuEinlesen", &Form1::OrdnerNeuEinlesen);
    befehl(m.mnuletzteÄnderung, L"letzteÄnderung", &Form1::letzteÄnderung);
    befehl(m.mnuZwischenablage, L"mnuZwischenablage", &Form1::mnuZwischenablage_Click);
    befehl(m.mnuWinSuche, L"SystemSuche", &Form1::SystemSuche);
    befehl(m.mnuPCSucheDateiöffnen, L"SuchmaschinendateiInfo", &Form1::SuchmaschinendateiInfo);
    m.mnuSOrdner.Click = [this] { mnuSOrdner_Click(); };
    befehle(m.mnuSOrdnerX, L"mnuSOrdnerX", &Form1::mnuSOrdnerX_Click);
    befehle(m.mnuFensterkopie, L"mnuFensterkopie", &Form1::mnuFensterkopie_Click);
    befehl(m.mnuAlbumExtra, L"AlbumfensterZeigen", &Form1::AlbumfensterZeigen);
    befehl(m.mnuDiashowForm2, L"DiashowZeigen", &Form1::DiashowZeigen);
    befehle(m.mnuDesign, L"mnuDesign", &Form1::mnuDesign_Click);
    befehle(m.mnuSuchenX, L"mnuSuchenX", &Form1::mnuSuchenX_Click);
    befehle(m.mnuHomepage, L"mnuHomepage", &Form1::mnuHomepage_Click);
    befehle(m.mnuSystem, L"mnuSystem", &Form1::mnuSystem_Click);
    // The case numbers are the element indexes of mnuHilfeX, so a new or moved element needs its
    // case here; an index without a case does nothing.
    mnuHilfeX.Click = [this](int index) {
        Befehl(L"mnuHilfeX", [this, index] {
            switch (index) {
            case 0: ProgrammInfoZeigen(); break;
            case 1: HilfeAnAus(); break;
            case 2: OrdnermenueZeigen(); break;
            case 3: FehlermeldungenZeigen(); break;
            case 4: DeinstallierenHilfe(); break;
            case 5: ProgrammordnerZeigen(); break;
            default: break;
            }
        });
    };

    // The folder menu of the tree and the folder button.
    m.mnuOrdnerMerken2.Click = [this](int index) {
        Befehl(L"mnuOrdnerMerken2", [this, index] {
            switch (index) {
            case 0: mnuOrdnerMerken_Click(); break;
            case 1: AlsZielOrdnerMerken(); break;
            case 2: mnuNeuerOrdner_Click(); break;
            case 3: DiashowZeigen(); break;
            default: break;
            }
        });
    };
    befehl(m.mnuInfoOrdner, L"mnuInfoOrdner", &Form1::mnuInfoOrdner_Click);
    befehl(m.mnuInfoOrdnerExplorer, L"mnuInfoOrdnerExplorer", &Form1::mnuInfoOrdnerExplorer_Click);
    befehle(m.mnuInfoSpeicherplatten, L"mnuInfoSpeicherplatten", &Form1::mnuInfoSpeicherplatten_Click);
    befehl(m.mnuExternbeabeiten, L"mnuDateiOrdner", &Form1::mnuDateiOrdner_Click);
    befehl(m.mnuSchriftgrößeExplo, L"Lupe", &Form1::Lupe);
    befehl(m.mnuNeueinlesenOrdner, L"OrdnerNeuEinlesen", &Form1::OrdnerNeuEinlesen);
    befehle(m.mnuExploBildx, L"mnuExploBildx", &Form1::mnuExploBildx_Click);
    befehle(m.mnuDrucken2, L"mnuDrucken2", &Form1::mnuDrucken2_Click);

    // Check marks and captions as the menus open.
    mnuDatei.Click = [this] {
        RichTextBox1.Visible(false);
        // The order must match the elements of mnuSymbolDesktop: 0 is the desktop, 1 the start
        // menu, 2 the startup folder, 3 the programs folder. The loop stops at the first element
        // that is not loaded.
        const int ordner[] = {CSIDL_DESKTOPDIRECTORY, CSIDL_STARTMENU, CSIDL_STARTUP, CSIDL_PROGRAMS};
        for (int i = 0; i < 4 && mnuSymbolDesktop.Loaded(i); ++i)
            mnuSymbolDesktop(i).Checked(ProgrammsymbolDa(ordner[i]));
        // The default 1 means that the mark is set as long as nothing has been saved; the
        // window-position mark in the Ansicht menu has 0 and starts unset.
        mnuSchaltertoene.Checked(GetSettingZahl(L"Optionen", L"Schaltertöne", 1) != 0);
        // The caption is put together at each opening, so it shows the number saved last, or 30 if
        // there is none.
        Menues.mnuSpeichernalsAlbum.Caption(L"Album" + std::wstring(15, L' ') + L"Einstellungen Anzahl Bilder: "
                                            + GetSetting(L"Optionen", L"AlbumbilderproSeite", L"30"));
        // List 3 is read in at each opening. Lists 2 and 1 are read only while their first element
        // is loaded with an empty Tag, that is, before they have been filled.
        Recent_einlesen(3);
        if (mnuRecentMerken.Loaded(1) && mnuRecentMerken(1).Tag.empty())
            Recent_einlesen(2);
        if (mnuRecentOrdner.Loaded(1) && mnuRecentOrdner(1).Tag.empty())
            Recent_einlesen(1);
    };
    mnuAnsicht.Click = [this] {
        Menues.mnuSymbolleisteX(0).Checked(GetSettingZahl(L"Optionen", L"Symbolleiste", 1) != 0);
        Menues.mnuSymbolleisteX(2).Checked(GetSettingZahl(L"Optionen", L"Symbolleiste2", 1) != 0);
        mnuFensterPosition(3).Checked(GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) != 0);
    };
    m.mnuDesignMenue.Click = [this] {
        // The saved number is compared with the element index, so a value of 3 marks element 3 and
        // takes the mark from the others. Gaps in the array are passed over, as an element that is
        // not loaded cannot be marked.
        const long design = GetSettingZahl(L"Optionen", L"Design", 1);
        for (int i = Menues.mnuDesign.LBound(); i <= Menues.mnuDesign.UBound(); ++i)
            if (Menues.mnuDesign.Loaded(i))
                Menues.mnuDesign(i).Checked(i == design);
    };
    FilterMenueEreignisse();
    SymbolleistenEreignisse();
}

void Form1::mnuOrdner_Click()
{
    TonSpielen(L"einblenden");
    std::wstring titel;
    Aktualisieren(OrdnerWählen(titel, false));
}

// The folder list with the special folders, at the mouse.
void Form1::mnuSOrdner_Click() { kit::PopupMenu(*this, mnuRecentOrdnerliste); }

// The Tag of the entry decides whether a question comes first: FANDERE asks for a colour,
// FHINTERGRUNDBILD for a picture, and other entries are applied at once. A cancelled question
// returns before anything is saved here, so the design in use stays.
void Form1::mnuDesign_Click(int Index)
{
    const std::wstring tag = Menues.mnuDesign(Index).Tag;
    if (tag == L"FANDERE") {
        if (!qx::FarbeWaehlen(std::nullopt, L"Ansicht. Andere Farbe wählen..."))
            return;
    } else if (tag == L"FHINTERGRUNDBILD") {
        DateiDialogOptionen optionen;
        optionen.Titel = L"Ein Hintergrundbild auswählen...";
        optionen.Filter = L"Hintergrund-Bild (*.bmp;*.jpg)|*.bmp;*.jpg|Alle Dateien (*.*)|*.*|";
        // The picture chosen last sets the dialog's starting folder and file name; if none is
        // saved, the path of File1_ takes its place.
        const std::wstring bisher = GetSetting(L"Optionen", L"FHINTERGRUNDBILD", File1_.Path());
        optionen.Ordner = OrdnerVonPfad(bisher);
        optionen.Dateiname = bisher;
        const auto wahl = Dialog().DateiOeffnen(optionen);
        if (!wahl || wahl->Pfad.empty())
            return;
        WIN32_FILE_ATTRIBUTE_DATA daten{};
        if (GetFileAttributesExW(wahl->Pfad.c_str(), GetFileExInfoStandard, &daten)) {
            const ULONGLONG groesse = (static_cast<ULONGLONG>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
            // The limit is in bytes: 2000000 is still accepted, 2000001 is refused. The message
            // shows KB of 1024 bytes, so the smallest refused file appears as about 1953 KB.
            if (groesse >= 2000001) {
                Dialog().MsgBox(DateinameTeil(wahl->Pfad) + L" = " + FormatZahl(static_cast<double>(groesse) / 1024, L"###,###0")
                                    + L" KB\r\n\r\nHinweis: Die Datei ist zu groß.\r\n"
                                      L"Tipp: Das Bild vorher in einem Bildbearbeitungsprogramm komprimieren (*.jpg) < 2 MB",
                                vbInformation, L"Hintergrund-Bild");
                return;
            }
        }
        SaveSetting(L"Optionen", L"FHINTERGRUNDBILD", wahl->Pfad);
    }
    // Reached only when the questions have been answered. The index is stored as text and read
    // back as a number when the design menu opens, which puts the mark on this entry.
    SaveSetting(L"Optionen", L"Design", std::to_wstring(Index));
    DesignAnwenden(Index);
}

}  // namespace quendrix
