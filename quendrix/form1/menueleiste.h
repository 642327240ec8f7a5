#pragma once

#include "common/kit/controls/menu.h"

namespace quendrix {

class Form1;

// A key of the main toolbar and the command it runs.
struct Tastenbefehl {
    const wchar_t* Key;
    const wchar_t* Ziel;  // the member or menu entry the key runs
    void (*Ausfuehren)(Form1& fenster);
};

// The main window's menu entries that belong to no concern of their own file: the top
// menus, the entries of "&Datei", "&Bearbeiten" and "&Ansicht" that stand for commands
// of the page, the history, the notes and the toolbars, the filter menus, the design,
// search and help menus, and the pop-up menus. Form1 holds them; form1_menueleiste puts
// the bar together, form1_menuebefehle binds the entries to Form1's handlers.
struct Menueleiste {
    // "&Datei".
    kit::Menu mnuOrdner, mnuNotizen, mnuNotizenOrdner, mnuSpeichern, mnuSpeichernUnter, mnuSpeichernalsAlbum,
        mnuSpeichernalsAlbumUnter, mnuAlbumBilderproSeite, mnuQuelltext;
    // "&Bearbeiten".
    kit::Menu mnuDateiöffnen, mnuRückwärts, mnuVorwärts, mnuAktualisieren, mnuletzteÄnderung, mnuZwischenablage,
        mnuWinSuche, mnuPCSucheDateiöffnen;
    // "&Ordner": the special folders, which open in "Ordner-Liste" of "&Datei" too.
    kit::Menu mnuSOrdner;
    kit::MenuArray mnuSOrdnerX;
    // "&Filter": examples, remembered slots, storing the current filter, all files, PC filter.
    kit::Menu mnuFilterBeispiele, mnuFilterspeicherbearbeiten, mnuAlleDateien, mnuPCFilter1;
    kit::MenuArray mnuFilter, mnuFilterspeicher, mnuFilterbearbeiten;
    // "Filter": the filters of this run.
    kit::Menu mnuFilter2;
    kit::MenuArray mnuFilterRecent;
    // "&Ansicht": toolbars, album and picture viewer.
    kit::MenuArray mnuSymbolleisteX, mnuFensterkopie;
    kit::Menu mnuSymbolleistemitText, mnuSymbolleisteIcongröße, mnuMenüLeisteausblenden, mnuAlbumExtra,
        mnuDiashowForm2;
    // "Design": entries filled by the designs.
    kit::Menu mnuDesignMenue;
    kit::MenuArray mnuDesign;
    // "&Ordner-Datei-Suche".
    kit::Menu mnuSuchen;
    kit::MenuArray mnuSuchenX;
    // "&?": the maker's page and the system tools.
    kit::Menu mnuHomepageMenue, mnuSystemMenue;
    kit::MenuArray mnuHomepage, mnuSystem;

    // Pop-up menus. The folder menu of the tree and the folder button.
    kit::Menu mnuMenuOrdner, mnuInfoOrdner, mnuInfoOrdnerExplorer, mnuOrdnergröße, mnuExternbeabeiten,
        mnuSchriftgrößeExplo, mnuNeueinlesenOrdner;
    kit::MenuArray mnuOrdnerMerken2, mnuInfoSpeicherplatten;
    // The preview picture's menu in the explorer view.
    kit::Menu mnuExploBild;
    kit::MenuArray mnuExploBildx;
    // The print menu of the text panel.
    kit::Menu mnuMenuDrucken;
    kit::MenuArray mnuDrucken2;
    // The overflow menus of the main toolbar and the programs toolbar.
    kit::Menu mnuMenuMenue, mnuMenuMenue2;
    kit::MenuArray mnuMenuleiste, mnuMenuleiste2;

    // Separators, in the order they stand in the bar.
    kit::Menu Trenner[17];
};

}  // namespace quendrix
