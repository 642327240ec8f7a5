/*
 * Gives the file menus their captions, shortcuts and numbered entries, and connects them and a few
 * other controls to the handlers of Form1. One method creates the entries, the other assigns the
 * events. The number an entry is loaded with is the number its click handler receives, so both
 * methods have to agree on it. Commands pass through Befehl under a name, and where a menu entry
 * and a button or key do the same thing they share both name and handler.
 */
#include "quendrix/form1/form1.h"

#include "common/util/verknuepfungen.h"

// The menu entries and events of the file actions: copying, selecting, deleting,
// renaming, new folders, shortcuts, file information and screen copies. Commands wait
// while a long job of the window runs; the copy submenu is built as the menu opens.
namespace quendrix {

void Form1::DateiaktionenMenusGestalten()
{
    mnuKopierenDateiNach.Caption(L"Kopiere Datei(en) nach...");
    // A numbered entry is loaded first, then captioned, and the finished group is attached to its
    // parent menu.
    mnuKopiereninOrdner.Load(0);
    mnuKopiereninOrdner(0).Caption(L"Ordner wählen...");
    mnuKopierenDateiNach.Hinzufuegen(mnuKopiereninOrdner);
    mnuAllesauswählen.Caption(L"Alle Dateien auswählen");
    mnuAllesauswählen.Shortcut('A', kit::vbCtrlMask);
    // The key is only text in the caption. Del is handled by the KeyUp events of the two lists, so
    // pressing it in a text field does not reach this command from here.
    mnuListlöschen.Caption(L"Lösche Dateien...                [Entf]");
    mnuPapierkorb.Caption(L"Papierkorb...");
    mnuUmbenennen.Caption(L"Umbenennen...");
    mnuUmbenennen.Shortcut(VK_F6);
    mnuRückgängigmachen.Caption(L"&Rückgängig (Umbenennen)...");
    mnuRückgängigmachen.Shortcut('Z', kit::vbCtrlMask);
    mnuNeuerOrdner.Caption(L"Neuen Ordner erstellen...");
    const wchar_t* const verknuepfungen[] = {L"Symbol in Desktop (Bildschirm)",
                                             L"Symbol in Start >  Programme",
                                             L"Symbol in Start > Menü",
                                             L"Verknüpfungsdatei auslesen...",
                                             L"Symbol in Favoriten (Lesezeichen im IE-Browser)",
                                             L"Symbol in Autostart (startet mit Computer)"};
    // The position of a text is its entry number: "Verknüpfungsdatei auslesen..." is 3, and 3 is
    // what the click handler gets. Inserting a text in the middle shifts the numbers after it, and
    // the bound 6 must match the number of texts.
    for (int i = 0; i < 6; ++i) {
        mnuDateiverknüpfungerstellenX.Load(i);
        mnuDateiverknüpfungerstellenX(i).Caption(verknuepfungen[i]);
    }
    mnuVerknüpfungerstellen.Caption(L"Verknüpfungsdatei  erstellen (*.lnk)...    im Ordner oder Bildschirm");
    mnuDateiInfo.Caption(L"Datei-Info...");
    mnuDateiInfo.Shortcut(VK_F4);
    mnuDateiOrdner.Caption(L"Ordner bearbeiten...");
    mnuDateiNamekopieren.Caption(L"&Kopiere Dateinamen   (x:\\Ordner\\Datei)");
    mnuDateiNamekopieren.Shortcut('C', kit::vbCtrlMask);

    mnuBildschirmkopie.Caption(L"Bildschirmkopie");
    mnuBildschirmfoto.Load(0);
    mnuBildschirmfoto(0).Caption(L"Bildschirmkopie ohne Quendrix");
    // The number matters beyond the caption: mnuBildschirmfoto_Click minimises the window for 0
    // and leaves it alone for 1.
    mnuBildschirmfoto(0).Shortcut(VK_F12);
    mnuBildschirmfoto.Load(1);
    mnuBildschirmfoto(1).Caption(L"Bildschirmkopie mit Quendrix");
    mnuBildschirmkopie.Hinzufuegen(mnuBildschirmfoto);
    // The print entries of "&Datei": the window photo.
    mnuDruckenX.Load(3);
    // Only entry 3 of this group is set up here, and the click event below singles out the same
    // number for mFoto.
    mnuDruckenX(3).Caption(L"Fotografieren, aktives Fenster          Strg+1");

    // The program's own shortcuts in "E&instellungen".
    const wchar_t* const programmsymbole[] = {L"Programm-Symbol auf dem Desktop...", L"Programm-Symbol im Start-Menü...",
                                              L"Programm-Symbol im Autostart...",
                                              L"Programm-Eintrag unter Start > Programme..."};
    // The order must match the switch in the click event of mnuSymbolDesktop: desktop 0, start
    // menu 1, autostart 2, programs entry 3.
    for (int i = 0; i < 4; ++i) {
        mnuSymbolDesktop.Load(i);
        mnuSymbolDesktop(i).Caption(programmsymbole[i]);
    }
    mnuEinstellungen.Hinzufuegen(mnuSymbolDesktop);

    // This is the polling step, not the wait before the picture; each tick asks FotoFaellig
    // whether the wait is over. The timer stays off until mnuBildschirmfoto_Click starts it.
    TimerFoto.Interval(60);
    TimerFoto.Enabled(false);
}

// Each event gets a small lambda that hands a second one to Befehl. The lambdas hold a plain this
// pointer, so the window must outlive the events of its controls. An index is copied into the
// inner lambda and does not depend on the parameter of the click.
void Form1::DateiaktionenEreignisse()
{
    // Called directly and not through Befehl, so opening the menu is not held back by a long job.
    mnuBearbeiten.Click = [this] { mnuBearbeiten_Click(); };
    mnuKopiereninOrdner.Click = [this](int index) {
        Befehl(L"mnuKopiereninOrdner", [this, index] { mnuKopiereninOrdner_Click(index); });
    };
    mnuAllesauswählen.Click = [this] { Befehl(L"mnuAllesauswählen", [this] { mnuAllesauswählen_Click(); }); };
    mnuListlöschen.Click = [this] { Befehl(L"mnuListlöschen", [this] { mnuListlöschen_Click(); }); };
    // The Del key released in the file list or the detail list deletes what is marked there.
    for (kit::Control* liste : std::initializer_list<kit::Control*>{&File1_, &ListView1_})
        liste->KeyUp = [this](int& taste, int) {
            // Other keys pass without effect, and taste is left unchanged. The command name is
            // that of the menu entry, so key and menu take the same way.
            if (taste == VK_DELETE)
                Befehl(L"mnuListlöschen", [this] { mnuListlöschen_Click(); });
        };
    mnuPapierkorb.Click = [this] { Befehl(L"mnuPapierkorb", [this] { mnuPapierkorb_Click(); }); };
    mnuUmbenennen.Click = [this] { Befehl(L"mnuUmbenennen", [this] { mnuUmbenennen_Click(); }); };
    Command1.Click = [this] { Befehl(L"Command1_Click", [this] { Command1_Click(); }); };
    Command2.Click = [this] { Befehl(L"Command2_Click", [this] { Command2_Click(); }); };
    // The three Change events also skip Befehl, so typing is handled at once even while commands
    // wait.
    Text4.Change = [this] { Text4_Change(); };
    Text4b.Change = [this] { Text4b_Change(); };
    Text4c.Change = [this] { Text4c_Change(); };
    mnuRückgängigmachen.Click = [this] { Befehl(L"mnuRückgängigmachen", [this] { mnuRückgängigmachen_Click(); }); };
    // Same name and handler as the menu entry above, so both triggers are treated alike.
    undo.Click = [this] { Befehl(L"mnuRückgängigmachen", [this] { mnuRückgängigmachen_Click(); }); };
    mnuNeuerOrdner.Click = [this] { Befehl(L"mnuNeuerOrdner", [this] { mnuNeuerOrdner_Click(); }); };
    mnuDateiverknüpfungerstellenX.Click = [this](int index) {
        Befehl(L"mnuDateiverknüpfungerstellenX", [this, index] { mnuDateiverknüpfungerstellenX_Click(index); });
    };
    mnuVerknüpfungerstellen.Click = [this] {
        Befehl(L"mnuVerknüpfungerstellen", [this] { mnuVerknüpfungerstellen_Click(); });
    };
    mnuDateiInfo.Click = [this] { Befehl(L"mnuDateiInfo", [this] { mnuDateiInfo_Click(); }); };
    mnuDateiOrdner.Click = [this] { Befehl(L"mnuDateiOrdner", [this] { mnuDateiOrdner_Click(); }); };
    Label10.Click = [this] { Befehl(L"mnuDateiOrdner", [this] { mnuDateiOrdner_Click(); }); };
    // Only the mouse button is passed on; the other three arguments are dropped.
    Label2.MouseUp = [this](int button, int, int, int) { Befehl(L"Label2_MouseUp", [this, button] { Label2_MouseUp(button); }); };
    mnuSymbolDesktop.Click = [this](int index) {
        // Captures the index alone, since none of the four functions needs the window. The default
        // branch serves entry 3.
        Befehl(L"mnuSymbolDesktop", [index] {
            switch (index) {
            case 0: DesktopSymbolFragen(); break;
            case 1: StartmenueSymbolFragen(); break;
            case 2: AutostartSymbolFragen(); break;
            default: StartmenueEintragPruefen(true); break;
            }
        });
    };
    mnuDateiNamekopieren.Click = [this] { Befehl(L"mnuDateiNamekopieren", [this] { mnuDateiNamekopieren_Click(); }); };
    mnuBildschirmfoto.Click = [this](int index) {
        Befehl(L"mnuBildschirmfoto", [this, index] { mnuBildschirmfoto_Click(index); });
    };
    // A tick is a command too and may be held back. The handler measures from fotoAnfang_ and does
    // not count ticks, so a delayed tick does not lengthen the wait that is measured.
    TimerFoto.Timer = [this] { Befehl(L"TimerFoto", [this] { TimerFoto_Timer(); }); };
    mnuDruckenX.Click = [this](int index) {
        // Entry 3 is the window photo and runs under its own command name; the other numbers go on
        // to the general print handler.
        if (index == 3)
            Befehl(L"mFoto", [this] { mFoto(); });
        else
            Befehl(L"mnuDruckenX", [this, index] { mnuDruckenX_Click(index); });
    };
}

}  // namespace quendrix
