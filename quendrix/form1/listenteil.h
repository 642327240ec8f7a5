#pragma once

#include "common/kit/controls/menu.h"
#include "common/kit/controls/timer.h"

namespace quendrix {

// The main window's menus and timer of its lists: the list menu of the list panel, the
// panel's row menu, the list editing and the "Öffnen-Liste..." entries. Form1 holds them;
// their handlers are Form1's (form1_listenmenue, form1_listenaendern, form1_rolladen).
struct Listenteil {
    // The list menu, a pop-up menu; its Tag holds the number (1 to 6) of the list last shown.
    kit::Menu mnuRecentMenü;
    kit::MenuArray mnuRecentlisten;
    // "Liste..." of "&Datei": opens the list menu.
    kit::Menu mnuListenMenu;
    // The row menu of the list panel in list-editing mode, a pop-up menu.
    kit::Menu mnuMenuListelöschen, mnuListeändernlöschen, mnuListeändernRückgängigmachen;
    kit::MenuArray mnuListeändernInfo;
    // In "E&instellungen": the seven kinds of list editing and the two list settings.
    kit::MenuArray mnuListenändern;
    kit::Menu mnuAnzahlinÖffnenListe, mnuOrdnerGeleseneTitel, mnuListenTrenner;
    // Remembering the current folder and file.
    kit::Menu mnuOrdnerMerken, mnuDateiMerken;
    // The "Öffnen-Liste..." entries of the folder, file and opened-entries lists and of the
    // filter slots (the program slots' entry is mnuÖffnenListeProgramme of Form1).
    kit::Menu mnuÖffnenListeOrdner, mnuÖffnenMerkListe, mnuÖffnenListe, mnuÖffnenListeFilter;
    // The list panel's roll (Tag "+" open, "-" shut).
    kit::Timer Timer2;
    // Opens the list menu one tick after a command asked for it.
    kit::Timer TimerPopup;
};

}  // namespace quendrix
