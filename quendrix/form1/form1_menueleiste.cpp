/*
 * Builds the main window's menus in code. MenusGestalten runs the builders one after another and
 * then hands the finished top menus to kit::Menuleiste. A builder sets captions and shortcuts,
 * loads its menu arrays, often through Laden, and hangs the entries under their parent with
 * Hinzufuegen, where the order of the calls is the order shown. The separators come from one
 * shared array, Menues.Trenner, which DateiMenueGestalten captions for the other builders too.
 * MenuePicturesSetzen is a separate step that gives pictures to entries already loaded.
 */
#include "quendrix/form1/form1.h"

#include "quendrix/filter/filtermenue.h"

// The main window's menu bar: every top menu in the bar's order with its entries in the
// order they stand, captions and shortcut keys. The entries of the remembered lists, the
// program slots, the settings file and the list panel get their captions in their own
// files; this file gives them their place.
namespace quendrix {
namespace {

// Loads elements from..from+n-1 of a menu array with these captions.
void Laden(kit::MenuArray& feld, std::initializer_list<const wchar_t*> captions, int von = 0)
{
    // With von = 0 and twelve captions the elements 0 to 11 are loaded, so a caption's place in
    // the list is its index in the array. Inserting or moving a caption shifts the index of those
    // behind it, and code that addresses them by number has to follow.
    int i = von;
    for (const wchar_t* caption : captions) {
        // Loaded first, so that feld(i) exists when it gets its caption.
        feld.Load(i);
        feld(i).Caption(caption);
        ++i;
    }
}

}  // namespace

void Form1::MenusGestalten()
{
    RecentMenusGestalten();
    EinstellungenMenusGestalten();
    ListenmenueGestalten();
    ListenaendernGestalten();
    ProgrammMenusGestalten();
    DateiaktionenMenusGestalten();
    DateiMenueGestalten();
    BearbeitenMenueGestalten();
    FilterMenusGestalten();
    AnsichtMenueGestalten();
    HilfeMenueGestalten();
    PopupMenusGestalten();
    HilfeMenuErgaenzen();
    Menueleiste& m = Menues;
    // The pop-up menus made by PopupMenusGestalten, such as mnuMenuOrdner, are not in this list. A
    // new top menu has to be entered here to appear in the bar.
    kit::Menuleiste(*this, {&mnuDatei, &mnuBearbeiten, &mnuProgramme, &m.mnuSOrdner, &m.mnuFilterBeispiele,
                            &m.mnuFilter2, &mnuAnsicht, &m.mnuDesignMenue, &m.mnuSuchen, &mnuHilfe});
}

void Form1::DateiMenueGestalten()
{
    Menueleiste& m = Menues;
    // The & marks the access key, here Alt+D, and is not shown as a character.
    mnuDatei.Caption(L"&Datei");
    m.mnuOrdner.Caption(L"Öffne &Ordner...");
    m.mnuOrdner.Shortcut('O', kit::vbCtrlMask);
    m.mnuNotizen.Caption(L"Notizen...");
    m.mnuNotizenOrdner.Caption(L"Notizen (Ordner)...");
    m.mnuSpeichern.Caption(L"&Speichern...");
    m.mnuSpeichern.Shortcut('S', kit::vbCtrlMask);
    m.mnuSpeichernUnter.Caption(L"Speichern &unter...");
    m.mnuSpeichernalsAlbum.Caption(L"Album        Cache (temp.) ");
    // Without a mask F8 works alone, while the Ctrl shortcuts pass vbCtrlMask.
    m.mnuSpeichernalsAlbum.Shortcut(VK_F8);
    m.mnuSpeichernalsAlbumUnter.Caption(L"Album speichern unter...");
    m.mnuAlbumBilderproSeite.Caption(L"Album: Bilder pro Seite...");
    m.mnuQuelltext.Caption(L"Quelltext");
    // The print entries around the window photo.
    mnuDruckenX.Load(0);
    // A caption of a single hyphen makes the entry a separator line; elements 0 and 4 enclose the
    // print entries this way.
    mnuDruckenX(0).Caption(L"-");
    mnuDruckenX.Load(1);
    mnuDruckenX(1).Caption(L"&Druckvorschau...                 Inhaltsliste");
    mnuDruckenX(1).Shortcut('P', kit::vbCtrlMask);
    mnuDruckenX.Load(2);
    mnuDruckenX(2).Caption(L"Druckvorschau...                   Datei");
    // Index 3 is not loaded here, which leaves a gap between 2 and 4. Code that goes through
    // mnuDruckenX by number has to ask Loaded first, as MenuePicturesSetzen does for element 2.
    mnuDruckenX.Load(4);
    mnuDruckenX(4).Caption(L"-");
    // Captions the whole array at once, for the other menus too: 0 to 3 are used in this function,
    // 4 to 6 and 12 to 16 in the edit menu, 7 and 8 in the filter menu, 9 and 10 in the view menu,
    // 11 in the help menu. Each index is used once, since an entry has one place; a further
    // separator needs an index from 17 on and room for it in the array.
    for (kit::Menu& trenner : m.Trenner)
        trenner.Caption(L"-");

    // "Ordner-Liste": the special folders, the remembered folders, "Öffnen-Liste...".
    Laden(m.mnuSOrdnerX, {L"Eigene Dateien (privat, Benutzer)", L"Eigene Dateien (öffentlich, alle Benutzer)",
                          L"Start > Menü", L"Start > Zuletzt geöffnete Dokumente", L"Start > Einstragungen  Programme",
                          L"Programme > Autostart", L"Desktop Symbole", L"Favoriten IE", L"Cookies", L"System-Ordner",
                          L"Temp-Ordner", L"Programme  (installierte)"});
    // Each link of the chain appends to the menu it starts with, not to the entry just added, so
    // these four parts stand side by side in mnuRecentOrdnerliste.
    mnuRecentOrdnerliste.Hinzufuegen(m.mnuSOrdnerX)
        .Hinzufuegen(m.Trenner[0])
        .Hinzufuegen(mnuRecentOrdner)
        .Hinzufuegen(Listen.mnuÖffnenListeOrdner);
    mnuRecentMerkListe.Hinzufuegen(mnuRecentMerken).Hinzufuegen(Listen.mnuÖffnenMerkListe);
    // mnuSOrdner is a top menu of the bar. The entries of mnuSOrdnerX, despite the similar name,
    // hang under mnuRecentOrdnerliste in the file menu.
    m.mnuSOrdner.Caption(L"&Ordner");

    // EinstellungenMenusGestalten has already run, so this entry comes after whatever that
    // function has put into the settings menu.
    mnuEinstellungen.Hinzufuegen(m.mnuAlbumBilderproSeite);
    // A menu array such as mnuDruckenX takes one place in the chain and brings its elements along.
    // To move an entry it is enough to move its link here, because captions and pictures are set
    // by member and not by position.
    mnuDatei.Hinzufuegen(m.mnuOrdner)
        .Hinzufuegen(Listen.mnuListenMenu)
        .Hinzufuegen(m.Trenner[1])
        .Hinzufuegen(mnuRecentOrdnerliste)
        .Hinzufuegen(Listen.mnuOrdnerMerken)
        .Hinzufuegen(m.Trenner[2])
        .Hinzufuegen(mnuRecentMerkListe)
        .Hinzufuegen(Listen.mnuDateiMerken)
        .Hinzufuegen(m.Trenner[3])
        .Hinzufuegen(m.mnuNotizen)
        .Hinzufuegen(m.mnuNotizenOrdner)
        .Hinzufuegen(m.mnuSpeichern)
        .Hinzufuegen(m.mnuSpeichernUnter)
        .Hinzufuegen(m.mnuSpeichernalsAlbum)
        .Hinzufuegen(m.mnuSpeichernalsAlbumUnter)
        .Hinzufuegen(m.mnuQuelltext)
        .Hinzufuegen(mnuDruckenX)
        .Hinzufuegen(mnuEinstellungen)
        .Hinzufuegen(mnuRecentTrenner)
        .Hinzufuegen(mnuRecent)
        .Hinzufuegen(Listen.mnuÖffnenListe)
        .Hinzufuegen(mnuBeendenTrenner)
        .Hinzufuegen(mnuBeenden);
    mnuBeenden.Caption(L"&Beenden");
}

// Apart from the separators, the entries that belong to Menues get their captions here; the
// others, such as mnuUmbenennen or mnuPapierkorb, are only put in their place.
void Form1::BearbeitenMenueGestalten()
{
    Menueleiste& m = Menues;
    mnuBearbeiten.Caption(L"&Bearbeiten");
    m.mnuDateiöffnen.Caption(L"Ö&ffnen");
    m.mnuRückwärts.Caption(L"R&ückwärts <");
    m.mnuVorwärts.Caption(L"Vor&wärts      >");
    m.mnuAktualisieren.Caption(L"Aktualisieren");
    m.mnuletzteÄnderung.Caption(L"Letzte Änderung");
    m.mnuZwischenablage.Caption(L"Zwischenablage...");
    m.mnuWinSuche.Caption(L"&Suchen...");
    m.mnuPCSucheDateiöffnen.Caption(L"Öffnen...                   (Suchmaschinendatei)");
    // The separators jump from 6 to 12 because 7 to 11 belong to the filter, view and help menus.
    mnuBearbeiten.Hinzufuegen(m.mnuDateiöffnen)
        .Hinzufuegen(m.mnuRückwärts)
        .Hinzufuegen(m.mnuVorwärts)
        .Hinzufuegen(m.Trenner[4])
        .Hinzufuegen(mnuProgramme2)
        .Hinzufuegen(mnuÖffnenMit2)
        .Hinzufuegen(m.Trenner[5])
        .Hinzufuegen(mnuUmbenennen)
        .Hinzufuegen(mnuRückgängigmachen)
        .Hinzufuegen(mnuDateiNamekopieren)
        .Hinzufuegen(mnuAllesauswählen)
        .Hinzufuegen(mnuListlöschen)
        .Hinzufuegen(mnuKopierenDateiNach)
        .Hinzufuegen(mnuNeuerOrdner)
        .Hinzufuegen(m.Trenner[6])
        .Hinzufuegen(mnuPapierkorb)
        .Hinzufuegen(m.mnuletzteÄnderung)
        .Hinzufuegen(m.Trenner[12])
        .Hinzufuegen(m.mnuZwischenablage)
        .Hinzufuegen(m.Trenner[13])
        .Hinzufuegen(m.mnuAktualisieren)
        .Hinzufuegen(m.Trenner[14])
        .Hinzufuegen(mnuDateiOrdner)
        .Hinzufuegen(mnuDateiInfo)
        .Hinzufuegen(mnuVerknüpfungerstellen)
        .Hinzufuegen(m.Trenner[15])
        .Hinzufuegen(m.mnuWinSuche)
        .Hinzufuegen(m.mnuPCSucheDateiöffnen)
        .Hinzufuegen(m.Trenner[16])
        .Hinzufuegen(mnuDateiverknüpfungerstellenX);
}

void Form1::FilterMenusGestalten()
{
    Menueleiste& m = Menues;
    m.mnuFilterBeispiele.Caption(L"&Filter");
    // Element 0 is hidden and holds no example, so the visible examples are numbered from 1.
    m.mnuFilter.Load(0);
    m.mnuFilter(0).Visible(false);
    // Menu index and list index differ by one: entry 1 shows kFilterbeispiele[0], and the last
    // entry's index equals the number of examples. With an empty list the loop does not run and
    // the hidden element 0 stays alone.
    for (int i = 1; i <= static_cast<int>(qx::kFilterbeispiele.size()); ++i) {
        m.mnuFilter.Load(i);
        m.mnuFilter(i).Caption(qx::kFilterbeispiele[i - 1]);
        // Set explicitly, so that the examples do not depend on the state a new element starts
        // with, element 0 having just been hidden.
        m.mnuFilter(i).Visible(true);
    }
    // Both arrays begin alike with one hidden element 0, so neither shows an entry until further
    // elements are loaded.
    for (kit::MenuArray* feld : {&m.mnuFilterspeicher, &m.mnuFilterbearbeiten}) {
        feld->Load(0);
        (*feld)(0).Caption(L"*LEER*.*");
        (*feld)(0).Visible(false);
    }
    m.mnuFilterspeicherbearbeiten.Caption(L"Den aktuellen Filter merken in");
    m.mnuFilterspeicherbearbeiten.Hinzufuegen(m.mnuFilterbearbeiten).Hinzufuegen(Listen.mnuÖffnenListeFilter);
    m.mnuAlleDateien.Caption(L"Filter: Alle Dateien *.*");
    m.mnuPCFilter1.Caption(L"PC-Filter");
    m.mnuFilterBeispiele.Hinzufuegen(m.mnuFilter)
        .Hinzufuegen(m.Trenner[7])
        .Hinzufuegen(m.mnuFilterspeicher)
        .Hinzufuegen(m.mnuFilterspeicherbearbeiten)
        .Hinzufuegen(m.Trenner[8])
        .Hinzufuegen(m.mnuAlleDateien)
        .Hinzufuegen(m.mnuPCFilter1);
    m.mnuFilter2.Caption(L"Filter");
    m.mnuFilterRecent.Load(0);
    // Not hidden, in contrast to element 0 of the filter arrays above, so this menu has a line to
    // show from the start.
    m.mnuFilterRecent(0).Caption(L"leer");
    m.mnuFilter2.Hinzufuegen(m.mnuFilterRecent);
}

void Form1::AnsichtMenueGestalten()
{
    Menueleiste& m = Menues;
    mnuAnsicht.Caption(L"&Ansicht");
    Laden(m.mnuSymbolleisteX, {L"Symbolleiste1                           Ein/Aus", L"Symbolleiste1 anpassen",
                               L"Symbolleiste2 Programme      Ein/Aus", L"Symbolleiste2 Programme anpassen"});
    m.mnuSymbolleistemitText.Caption(L"Symbolleiste1 mit/ohne Text");
    m.mnuSymbolleisteIcongröße.Caption(L"Symbolleiste2 Programme Icongröße...");
    m.mnuMenüLeisteausblenden.Caption(L"Menü: Symbol-Leiste einblenden");
    // Starts hidden but still gets its place in the chain below, so showing it later takes no more
    // than Visible(true).
    m.mnuMenüLeisteausblenden.Visible(false);
    m.mnuAlbumExtra.Caption(L"Album + Diaschau extra...             alternativ");
    m.mnuDiashowForm2.Caption(L"Diashow...");
    mnuSchaltertoene.Caption(L"Schaltertöne");
    // Element 0 is itself a separator, so this array needs none from Trenner; its commands have
    // the indices 1 to 3.
    Laden(mnuFensterPosition, {L"-", L"Fensterposition speichern", L"Gehe zu Fensterposition",
                               L"Fensterposition einschalten"});
    Laden(m.mnuFensterkopie, {L"Zelqor", L"(Zelqor.exe neu erstellen)..."});
    // The copy entries hang one level deeper, under mnuBildschirmkopie, which the chain below
    // takes into the view menu.
    mnuBildschirmkopie.Hinzufuegen(m.mnuFensterkopie);
    mnuAnsicht.Hinzufuegen(m.mnuSymbolleisteX)
        .Hinzufuegen(m.mnuSymbolleistemitText)
        .Hinzufuegen(mnuBildschirmkopie)
        .Hinzufuegen(m.mnuSymbolleisteIcongröße)
        .Hinzufuegen(m.mnuMenüLeisteausblenden)
        .Hinzufuegen(m.Trenner[9])
        .Hinzufuegen(m.mnuAlbumExtra)
        .Hinzufuegen(m.mnuDiashowForm2)
        .Hinzufuegen(m.Trenner[10])
        .Hinzufuegen(mnuSchaltertoene)
        .Hinzufuegen(mnuFensterPosition);

    // "Design": entry 0 is the form's, the designs load the others.
    m.mnuDesignMenue.Caption(L"Design");
    m.mnuDesign.Load(0);
    // F5 is only text in the caption; no Shortcut is set for the entry here. The same goes for F1
    // in the help menu.
    m.mnuDesign(0).Caption(L"Fensterdesign   Standard         F5");
    m.mnuDesignMenue.Hinzufuegen(m.mnuDesign);

    m.mnuSuchen.Caption(L"&Ordner-Datei-Suche");
    Laden(m.mnuSuchenX, {L"Suche Ordner+Dateien", L"System-Suche  Ordnerpfad", L"Liste(n)..."});
    m.mnuSuchen.Hinzufuegen(m.mnuSuchenX);
}

void Form1::HilfeMenueGestalten()
{
    Menueleiste& m = Menues;
    mnuHilfe.Caption(L"&?");
    Laden(mnuHilfeX, {L"Info", L"&Hilfe     F1", L"Laufwerke", L"Fehlermeldugen", L"Hilfe zum Deinstallieren...",
                      L"Programm-Ordner..."});
    m.mnuHomepageMenue.Caption(L"Homepage / Update");
    Laden(m.mnuHomepage, {L"Neue Versionen", L"Update: quendrix_entpacken_.zip ...", L"Programm-Version prüfen...",
                          L"Ordnerpfad\\Eigene Dateien...    extern öffnen", L"Suche im PC..."});
    m.mnuHomepageMenue.Hinzufuegen(m.mnuHomepage);
    m.mnuSystemMenue.Caption(L"System");
    Laden(m.mnuSystem, {L"Systemsteuerung...", L"Rechner", L"Laufende Programme (Task)", L"Zwischenablage"});
    // Hidden but still loaded, so the two entries behind it keep the indices 2 and 3.
    m.mnuSystem(1).Visible(false);
    m.mnuSystemMenue.Hinzufuegen(m.mnuSystem);
    mnuHilfe.Hinzufuegen(mnuHilfeX)
        .Hinzufuegen(m.Trenner[11])
        .Hinzufuegen(m.mnuHomepageMenue)
        .Hinzufuegen(m.mnuSystemMenue);
}

// The small pictures beside menu entries.
void Form1::MenuePicturesSetzen()
{
    Menueleiste& m = Menues;
    // The list is emptied first; otherwise a second call would find the keys of the first one and
    // take its own pictures for repeated uses.
    ImageListMENUICON.ListImages.Clear();
    // Array elements are entered only when they are loaded and otherwise as a null pointer, which
    // the loop skips. The designs 2 and 7, for example, get a picture only if they were loaded
    // before this call.
    const std::pair<kit::Menu*, const wchar_t*> bilder[] = {
        {&m.mnuOrdner, L"ORDNEROFFEN"},
        {&mnuRecentOrdnerliste, L"MERKEN"},
        {&mnuRecentMerkListe, L"MERKEN"},
        {&m.mnuNotizen, L"NOTIZEN"},
        {&m.mnuSpeichern, L"SPEICHERN"},
        {&m.mnuSpeichernalsAlbum, L"ALBUM"},
        {mnuDruckenX.Loaded(2) ? &mnuDruckenX(2) : nullptr, L"DRUCKEN"},
        {&mnuEinstellungen, L"EIGENSCHAFTEN"},
        {&m.mnuRückwärts, L"PFEILLINKS"},
        {&m.mnuVorwärts, L"PFEILRECHTS"},
        {&mnuProgramme2, L"PROGRAMM"},
        {&mnuUmbenennen, L"NENNEN"},
        {&mnuRückgängigmachen, L"UNDO"},
        {&mnuDateiNamekopieren, L"KOPIEREN"},
        {&mnuAllesauswählen, L"HAKEN"},
        {&mnuListlöschen, L"LOESCHENROT"},
        {&mnuKopierenDateiNach, L"KOPIERENNACH"},
        {&mnuPapierkorb, L"LISTE"},
        {&m.mnuZwischenablage, L"SUCHE"},
        {&mnuDateiOrdner, L"ORDNER"},
        {&m.mnuPCSucheDateiöffnen, L"LISTE"},
        {mnuBearbeitenMit.Loaded(0) ? &mnuBearbeitenMit(0) : nullptr, L"PROGRAMM"},
        {&mnuBildschirmkopie, L"BILDSCHIRMFOTO"},
        {m.mnuDesign.Loaded(2) ? &m.mnuDesign(2) : nullptr, L"FRAGE"},
        {m.mnuDesign.Loaded(7) ? &m.mnuDesign(7) : nullptr, L"PUNKT"},
    };
    for (auto [eintrag, name] : bilder) {
        if (!eintrag)
            continue;
        // A second use of a picture goes under the name and "2".
        std::wstring key = name;
        // MERKEN stands twice in the table: mnuRecentOrdnerliste gets the key MERKEN, then
        // mnuRecentMerkListe gets MERKEN2. Only the plain name is tested, so a third use would
        // arrive at MERKEN2 again; a name may therefore stand in the table twice at most.
        if (ImageListMENUICON.ListImages.Exists(key))
            key += L"2";
        // The picture's name is built from name and not from key, so both uses of MERKEN ask for
        // MENUICONMERKEN.
        const kit::ListImage bild = ImageListMENUICON.ListImages.Add(key, L"MENUICON" + std::wstring(name));
        eintrag->Picture(bild);
    }
}

// The pop-up menus, which stay out of the bar.
void Form1::PopupMenusGestalten()
{
    Menueleiste& m = Menues;
    m.mnuMenuOrdner.Caption(L"MenuOrdner");
    Laden(m.mnuOrdnerMerken2, {L"Ordner merken", L"Als Ziel-Ordner merken für Kopiervorgang",
                               L"Neuen Ordner erstellen...", L"Diashow..."});
    m.mnuInfoOrdner.Caption(L"Info Ordner");
    m.mnuInfoOrdnerExplorer.Caption(L"Übersicht");
    m.mnuOrdnergröße.Caption(L"Info Laufwerke");
    // A single caption loads element 0 alone; the array then hangs as a submenu under
    // mnuOrdnergröße.
    Laden(m.mnuInfoSpeicherplatten, {L"Info..."});
    m.mnuOrdnergröße.Hinzufuegen(m.mnuInfoSpeicherplatten);
    m.mnuExternbeabeiten.Caption(L"Ordner extern bearbeiten, umbenennen, kopieren, löschen...");
    m.mnuSchriftgrößeExplo.Caption(L"Schriftgröße - / +    (in Details)");
    m.mnuNeueinlesenOrdner.Caption(L"Neu einlesen");
    m.mnuMenuOrdner.Hinzufuegen(m.mnuOrdnerMerken2)
        .Hinzufuegen(m.mnuInfoOrdner)
        .Hinzufuegen(m.mnuInfoOrdnerExplorer)
        .Hinzufuegen(m.mnuOrdnergröße)
        .Hinzufuegen(m.mnuExternbeabeiten)
        .Hinzufuegen(m.mnuSchriftgrößeExplo)
        .Hinzufuegen(m.mnuNeueinlesenOrdner);

    m.mnuExploBild.Caption(L"ExploBild");
    Laden(m.mnuExploBildx, {L"Öffnen mit Standardprogramm", L"Bild-Kopie in die Zwischenablage", L"[ Abbrechen ]"});
    m.mnuExploBild.Hinzufuegen(m.mnuExploBildx);

    m.mnuMenuDrucken.Caption(L"MenuDrucken");
    Laden(m.mnuDrucken2, {L"Vorlage aktualisieren", L"Drucken...", L"Vorschau bearbeiten", L"Senden abbrechen",
                          L"Drucken extern...", L"[ Abbrechen ]"});
    m.mnuMenuDrucken.Hinzufuegen(m.mnuDrucken2);

    // The overflow menus; Menuladen and SymbolenleisteProgramme fill them.
    m.mnuMenuMenue.Caption(L"MenuMenue");
    m.mnuMenuleiste.Load(0);
    // With its one element hidden, the menu has nothing to show until it has been filled.
    m.mnuMenuleiste(0).Visible(false);
    m.mnuMenuMenue.Hinzufuegen(m.mnuMenuleiste);
    m.mnuMenuMenue2.Caption(L"MenuMenue2");
    m.mnuMenuleiste2.Load(0);
    m.mnuMenuleiste2(0).Visible(false);
    m.mnuMenuMenue2.Hinzufuegen(m.mnuMenuleiste2);
}

}  // namespace quendrix
