/*
 * Runs the album window: it takes folder, filter and page settings from the stored options, shows
 * one of four editor pages and passes buttons, keys and menus on to the album and slide-show
 * functions. Form_Load fills the boxes while the window is still hidden, and the folder is read on
 * activation. AlbumOrdner and the selection in ListView1 give the file that most file commands
 * work on. Escape sets Abbrechen, which AbbruchAlbum turns into a question to the user.
 * Form_Unload writes back the settings that the next Form_Load reads.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/abbruch.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/fortschritt.h"
#include "common/runtime/val.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/album/recentalbum.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/recentabschnitt.h"
#include "common/util/texte.h"
#include "common/util/vorschauseite.h"
#include "shared_windows/album/albumlayout.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/suche/form3_ordnersuche.h"

#include <algorithm>

namespace {

constexpr COLORREF kAbbruchfarbe = RGB(255, 192, 192);
constexpr COLORREF kHellgruen = RGB(192, 255, 192);

}  // namespace

Form2_DiaOrdner::Form2_DiaOrdner()
{
    // Lets Form_KeyUp see the keys while a control has the focus.
    KeyPreview = true;
    // The array elements must exist before Form_Load addresses them. Option1 gets 0 to 5, the
    // range to which the stored filter switch is clamped.
    for (int i = 0; i <= 11; ++i)
        Command1.Anlegen(i);
    for (int i = 0; i <= 2; ++i)
        Command4.Anlegen(i);
    for (int i = 0; i <= 5; ++i) {
        Option1.Anlegen(i);
        CommandWeb1.Anlegen(i);
        CommandTitel.Anlegen(i);
    }
    MenuesGestalten();
}

void Form2_DiaOrdner::Form_Load()
{
    const std::wstring produkt = Programm().Produktname;
    Caption(L"Album - " + produkt);
    Gestalten();
    // Taken after Gestalten, so it keeps the label's colour as designed, before anything later
    // changes it.
    designfarbe_ = Label1.ForeColor();

    std::wstring adresse = HostVorhanden() ? Host().Eingabefeld().Text() : L"";
    Ordnerpfad(adresse);
    Label2.Caption(L"1 Seite = " + std::to_wstring(qx::BilderProSeiteLesen()) + L" Bild(er)");
    if (HostVorhanden())
        Icon(Host().Fenster().Icon());
    BrowserLeeren();
    Text1.Text(GetSetting(L"Optionen", L"LetzerAlbumOrdner", HostVorhanden() ? Host().Buch : L""));
    Text3.Text(GetSetting(L"Optionen", L"LetzerAlbumFilter", L"*.*"));
    // No focus while the window is hidden: that would activate it, and the activation would read
    // the folder before an opener has set the folder line and filter.
    Text2.Text(L"Albumseite_" + produkt + L"_");
    // Text2b.Tag keeps the suggested page name and Text2.Tag the user's own. Both start equal, so
    // NamenUmschalten changes nothing until a name has been typed.
    Text2.Tag = Text2b.Tag = Text2.Text();
    // The tag keeps the default title, which a right click on Command1(6) puts back.
    Text4.Tag = produkt + L" - Album " + FormatDatum(Jetzt(), L"yyyy");
    Text4.Text(Text4.Tag);
    Label5.Caption(GetSetting(L"Optionen", L"AlbumrahmenHxB", L"120x90") + L" Pixel");
    // The tag of element 0 holds the chosen switch for the whole group: Form_Activate tests it for
    // "5" and Form_Unload saves it.
    Option1(0).Tag = GetSetting(L"Optionen", L"LetzerAlbumFilterSchalter", Option1(0).Tag);
    // A stored value outside the group is pulled to the nearest element: 9 selects Option1(5), -1
    // selects Option1(0).
    const int schalter = static_cast<int>(std::clamp(ValGanz(Option1(0).Tag), 0L, 5L));
    Option1(schalter).Value(true);
    AlbumDiaEinstellungen(1);
    const COLORREF hintergrund = static_cast<COLORREF>(GetSettingZahl(L"Optionen", L"Albumhintergrundfarbe", 16777215));
    CommandTitel(5).BackColor(hintergrund);
    Label4.BackColor(hintergrund);
    AlbumDiaSeiteZeigen(1);
}

void Form2_DiaOrdner::Form_Activate()
{
    // A start entry (Tag) is read each time; without one the first activation reads the
    // folder of Text1 unless the list holds rows already.
    bool einlesen = !Tag.empty();
    // A start entry is either a folder or a file; for an existing file the filter text is also
    // derived from it.
    if (einlesen) {
        Text1.Text(Tag);
        if (DateiVorhanden(Tag))
            Text3.Text(qx::FilterMitEndung(Text3.Text(), Tag));
    } else if (aktiviert_) {
        return;
    } else {
        einlesen = zeilen_.Anzahl() == 0;
    }
    // Set before the read, so that a further activation without a start entry returns above
    // instead of reading the folder a second time.
    aktiviert_ = true;
    if (einlesen) {
        std::wstring ordner = Text1.Text();
        Ordnerpfad(ordner);
        OrdnerEinlesen(L"");
        // Taken from the stored setting again, not from the tag, and clamped to the elements that
        // exist.
        const int schalter = static_cast<int>(std::clamp(GetSettingZahl(L"Optionen", L"LetzerAlbumFilterSchalter", 0), 0L, 5L));
        Option1(schalter).Value(true);
    }
    if (Option1(0).Tag == L"5") {
        if (kit::ListItem gewaehlt = ListView1.SelectedItem())
            gewaehlt.EnsureVisible();
        ListView1.SetFocus();
    }
}

void Form2_DiaOrdner::Form_Resize()
{
    // A minimized window has no usable area, and laying out would squeeze the controls.
    if (WindowState() == kit::vbMinimized)
        return;
    qx::Albummasse masse;
    masse.Breite = ScaleWidth();
    masse.Hoehe = ScaleHeight();
    masse.Statusleiste = StatusBar1.Height();
    // 540 stands in as row height as long as Text1 has none.
    masse.Zeile = Text1.Height() > 0 ? Text1.Height() : 540;
    masse.Titelknopf = 540;
    // The layout names its places. A name is looked up among the album controls first, then among
    // those of the slide show; invalid places, unknown names and controls not yet created are
    // skipped.
    for (const qx::Albumplatz& p : qx::AlbumLayout(masse)) {
        if (!p.Gueltig())
            continue;
        kit::Control* control = LayoutControl(p.Name);
        if (!control)
            control = DiaControl(p.Name);
        if (control && control->Erstellt())
            control->Move(p.Links, p.Oben, p.Breite, p.Hoehe);
    }
    // The first column takes the list's width less 1000, so 5000 gives 4000. The check keeps a
    // narrow list from getting a zero or negative column width.
    if (ListView1.ColumnHeaders.Count() > 0 && ListView1.Width() > 1000)
        ListView1.ColumnHeaders(1).Width(ListView1.Width() - 1000);
    if (ListView3.ColumnHeaders.Count() > 0)
        ListView3.ColumnHeaders(1).Width(ListView3.Width() / 2);
    if (ComboListView3.ColumnHeaders.Count() > 0 && ComboListView3.Width() > 400)
        ComboListView3.ColumnHeaders(1).Width(ComboListView3.Width() - 400);
    if (WebBrowser1)
        WebBrowser1->Anordnen();
    if (WebBrowser2)
        WebBrowser2->Anordnen();
    if (WebBrowserAutoDia)
        WebBrowserAutoDia->Anordnen();
}

void Form2_DiaOrdner::Form_Unload(int&)
{
    // Label1.Tag is saved, the folder that OrdnerMerken also uses, and not the text in Text1,
    // which may have been edited since.
    SaveSetting(L"Optionen", L"LetzerAlbumOrdner", Label1.Tag);
    SaveSetting(L"Optionen", L"LetzerAlbumFilter", Text3.Text());
    SaveSetting(L"Optionen", L"LetzerAlbumFilterSchalter", Option1(0).Tag);
    AlbumDiaEinstellungen(2);
    // The browsers leave their pages before the preview file is deleted, so none of them still
    // shows it.
    BrowserLeeren();
    const std::wstring vorschau = qx::MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + qx::kVorschauseiteAlbum;
    if (DateiVorhanden(vorschau))
        DeleteFileW(vorschau.c_str());
    // Stopped here so that no tick reaches the window after it has closed.
    Timer2.Enabled(false);
    TimerDia1.Enabled(false);
    TimerNeuName1.Enabled(false);
    // The slide windows are asked first whether they are loaded, so closing the album only unloads
    // what is open.
    if (kit::Fenster<Form2_DiaFensterTrans>().Loaded())
        kit::Fenster<Form2_DiaFensterTrans>().Unload();
    if (kit::Fenster<Form2_DiaFenster>().Loaded())
        kit::Fenster<Form2_DiaFenster>().Unload();
    // Makes the next opening count as a first activation, which reads the folder again if the list
    // is empty.
    aktiviert_ = false;
}

void Form2_DiaOrdner::AlbumDiaSeiteZeigen(int Seite)
{
    kit::Menu* seiten[] = {&mnuAlbumDiaSeite1, &mnuAlbumDiaSeite2, &mnuAlbumDiaSeite3, &mnuAlbumDiaSeite4};
    // The marks are removed from all four entries before one is set at the end, so ">1.Album<"
    // turns back into "1.Album" and no more than one entry is marked.
    for (kit::Menu* menu : seiten)
        menu->Caption(qx::ErsetzenAlle(qx::ErsetzenAlle(menu->Caption(), L">", L""), L"<", L""));
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Text1b, &ListView3, &ComboListView3, &ListView2,
                                                                &TextADia4, &CommandADiaMuster})
        c->Visible(false);
    // Pages 2 to 4 share PictureAutoDia as their base. Page 3 lays PictureAutoDia2 over it, page 4
    // the source text and PictureAutoDia3, and each case hides the panels of the others. A number
    // outside 1 to 4 only closes the boxes above and marks no entry.
    switch (Seite) {
    case 1:
        PictureAutoDia.Visible(false);
        // Lets the window repaint without the panel before the pages are built.
        kit::DoEvents();
        DiaschauseitenErstellen(true, 1);
        // Form_Load calls this while the window is hidden, when setting the focus would activate
        // it too early.
        if (Visible())
            ListView1.SetFocus();
        break;
    case 2:
        PictureAutoDia.Visible(true);
        PictureAutoDia.ZOrder(0);
        kit::DoEvents();
        DiaschauseitenErstellen(true, 1);
        ZurueckdateiPruefen();
        PictureAutoDia2.Visible(false);
        TextADiaQuelltext.Visible(false);
        PictureAutoDia3.Visible(false);
        Commandadia4(4).BackColor(kit::vbButtonFace);
        break;
    case 3:
        PictureAutoDia.Visible(true);
        PictureAutoDia.ZOrder(0);
        PictureAutoDia2.Visible(true);
        PictureAutoDia2.ZOrder(0);
        Commandadia4(4).BackColor(kHellgruen);
        TextADia(10).SelStart(static_cast<int>(TextADia(10).Text().size()));
        TextADia(10).SetFocus();
        PictureAutoDia3.Visible(false);
        break;
    case 4:
        PictureAutoDia.Visible(true);
        PictureAutoDia.ZOrder(0);
        TextADiaQuelltext.Visible(true);
        TextADiaQuelltext.ZOrder(0);
        DiaSeitenListeFuellen();
        PictureAutoDia2.Visible(false);
        PictureAutoDia3.Visible(true);
        PictureAutoDia3.ZOrder(0);
        ListViewADia3.SetFocus();
        if (kit::ListItem gewaehlt = ListViewADia3.SelectedItem())
            gewaehlt.EnsureVisible();
        break;
    default: break;
    }
    if (Seite >= 1 && Seite <= 4)
        seiten[Seite - 1]->Caption(L">" + seiten[Seite - 1]->Caption() + L"<");
}

// Works on the mouse button's release because several buttons have a second action on the right
// button, such as copying the path line instead of choosing a folder.
void Form2_DiaOrdner::Command1_MouseUp(int Index, int Button)
{
    // Clears an earlier Escape, which would otherwise interrupt the command that starts now.
    Abbrechen = false;
    const bool links = Button == kit::vbLeftButton;
    switch (Index) {
    case 0:
        if (links)
            OrdnerUeberDateiWaehlen();
        else
            PfadzeileKopieren();
        break;
    case 1: OrdnerMerken(); break;
    // The left button passes false and the right one true, the same value Command1(11) passes
    // after its question.
    case 2: AlbumErstellenOeffnen(!links); break;
    case 3: Unload(); break;
    case 4: FilterAnwenden(); break;
    case 5: NamenUmschalten(); break;
    case 6:
        if (links)
            TitelEditorUmschalten();
        else
            Text4.Text(Text4.Tag);
        break;
    case 7: {
        std::wstring pfad = GewaehltePfad();
        if (links) {
            EigenschaftenZeigen(pfad);
            if (kit::ListItem gewaehlt = ListView1.SelectedItem())
                gewaehlt.EnsureVisible();
        } else {
            OeffnenMitDialog(pfad);
        }
        break;
    }
    case 8: VorschauDateiZeigen(GewaehltePfad()); break;
    case 9: DiaFensterOeffnen(); break;
    case 10: AlleMarkieren(Button); break;
    case 11:
        // The box is ticked and its handler run before the question; nothing here takes the tick
        // back if the answer is Cancel.
        if (Check1.Value() == kit::vbUnchecked) {
            Check1.Value(kit::vbChecked);
            Check1_Click();
        }
        if (Dialog().MsgBox(L"Albumseiten erstellen und in den Ordner speichern?\r\n",
                            vbQuestion | vbOKCancel | vbDefaultButton2) == vbOK)
            AlbumErstellenOeffnen(true);
        break;
    default: break;
    }
}

void Form2_DiaOrdner::OrdnerMerken()
{
    SaveSetting(L"Recent_OrdnerMerkenAlbum", L"Recent00", Label1.Tag);
    qx::RecentAbschnittVerdichten(L"Recent_OrdnerMerkenAlbum");
    Dialog().MsgBox(Label1.Tag + L"\r\n\r\nGemerkt", vbInformation);
}

// Swaps between the suggested name and the typed one. With "Urlaub" in the box, the first press
// stores it in Text2.Tag and shows the suggestion, the next brings "Urlaub" back.
void Form2_DiaOrdner::NamenUmschalten()
{
    if (Text2.Text() == Text2b.Tag) {
        Text2.Text(Text2.Tag);
    } else {
        Text2.Tag = Text2.Text();
        Text2.Text(Text2b.Tag);
    }
}

void Form2_DiaOrdner::AlleMarkieren(int Button)
{
    const int anzahl = ListView1.ListItems.Count();
    // Hidden during the loop so that it is not redrawn for every row; it must be visible again
    // before it can take the focus.
    ListView1.Visible(false);
    // Only the first and last row decide whether all count as selected: with rows 1 and 5 of 5
    // selected and row 3 not, a left click clears everything. Any other button always clears.
    const bool alleAus = Button != kit::vbLeftButton ||
                         (anzahl > 0 && ListView1.ListItems(1).Selected() && ListView1.ListItems(anzahl).Selected());
    for (int i = 1; i <= anzahl; ++i)
        ListView1.ListItems(i).Selected(!alleAus);
    ListView1.BackColor(alleAus ? kit::vbWindowBackground : kHellgruen);
    ListView1.Visible(true);
    ListView1.SetFocus();
    AuswahlAnzahl();
}

void Form2_DiaOrdner::Form_KeyUp(int& keyCode, int shift)
{
    const bool strg = (shift & kit::vbCtrlMask) != 0, alt = (shift & kit::vbAltMask) != 0;
    // Ctrl+1 is handled ahead of the switch and returns, so no other key action follows.
    if (strg && keyCode == '1') {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
        return;
    }
    switch (keyCode) {
    case VK_ESCAPE:
        // The flag stays set until AbbruchAlbum has asked or the next Command1 button clears it.
        Abbrechen = true;
        for (kit::Control* c : std::initializer_list<kit::Control*>{&Text1b, &ListView3, &ListView2, &ComboListView3})
            c->Visible(false);
        Timer2.Enabled(false);  // a roll under way would show the roller again
        TitelAbbrechen();
        ProgressBar1.Visible(false);
        VorschauSchliessen();
        Label5.BackStyle = kit::vbTransparent;
        Label5.Refresh();
        BrowserLeeren();
        break;
    case VK_SPACE:
        if (PictureWeb1.Visible())
            VorschauBlaettern(L"+");
        break;
    case 'V':
        if (alt)
            VorschauDateiZeigen(GewaehltePfad());
        break;
    case 'D':
        if (alt || strg)
            DiaFensterOeffnen();
        break;
    default: break;
    }
}

void Form2_DiaOrdner::StatusBar1_PanelClick(int panel)
{
    if (panel == 2) {
        DiaFensterOeffnen();
        return;
    }
    if (Dialog().MsgBox(OrdnerTeil(Text1.Text()) + L"\r\n\r\nOrdner öffnen?",
                        vbQuestion | vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
        ImExplorerZeigen(Text1.Text(), true);
}

void Form2_DiaOrdner::InfoZeigen()
{
    const ProgrammInfo& p = Programm();
    const std::wstring exe = qx::Klein(ProgrammDatei());
    std::wstring datum, groesse;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // If the file cannot be read, date and size stay empty and the message is shown all the same.
    if (GetFileAttributesExW(exe.c_str(), GetFileExInfoStandard, &daten)) {
        FILETIME lokal{};
        SYSTEMTIME zeit{};
        if (FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal) && FileTimeToSystemTime(&lokal, &zeit))
            datum = FormatDatum(zeit, L"dd/mm/yyyy");
        groesse = GroesseInEinheit(exe, 0, L"KB");
    }
    const long sekunden = HostVorhanden() ? Host().ZeitvergangeneProgramm : 0;
    Dialog().MsgBox(p.Produktname + L" " + p.Version + L"\r\n" + p.Firmenname + L"\r\n\r\n" + p.Produktname +
                        L" Album-Diaschau\r\n\r\n- Albumseiten erstellen  (Webseiten *.html)\r\n"
                        L"- Diaschau erstellen, nachbearbeiten (Webseiten *.html)\r\n"
                        L"- Diaschau direckt sehen, Ordner und Filter auswählen\r\n\r\nVerzeichnis: \r\n" +
                        exe + L"\r\n\r\nLetzte Änderung: " + datum + L"\r\nDateigröße: " + groesse + L" KB\r\n\r\n" +
                        L"Dieses Programm läuft seit " + ZeitspanneText(sekunden, L"hh:nn:ss") +
                        L"   (vergangene Zeit in hh:mm:ss)",
                    vbInformation, p.Produktname + L"  -  Info");
}

void Form2_DiaOrdner::Form_MouseMove(int, int, int, int) { MausMarkierungZuruecksetzen(L"Form"); }

void Form2_DiaOrdner::MausMarkierungZuruecksetzen(const std::wstring& Name)
{
    // Mouse moves arrive in quick succession, so the labels are redrawn only when the pointer
    // reaches another area. An empty name forces the reset.
    if (!Name.empty() && Name == letzteMaus_)
        return;
    letzteMaus_ = Name;
    for (kit::Label* label : {&Label2, &Label5}) {
        label->BackStyle = kit::vbTransparent;
        label->Refresh();
    }
    // The index range may have gaps, so each label is checked for existence before it is used.
    for (int i = LabelADia.LBound(); i <= LabelADia.UBound(); ++i)
        if (LabelADia.Vorhanden(i) && LabelADia(i).Erstellt()) {
            LabelADia(i).BackStyle = kit::vbTransparent;
            LabelADia(i).Refresh();
        }
}

// Returns 0 when nothing interrupts, otherwise the user's answer. Only vbOK restores the normal
// display; after any other answer the red text and the coloured list stay, and the caller has to
// end its run.
int Form2_DiaOrdner::AbbruchAlbum(std::wstring FMeldetext)
{
    if (!Abbrechen && !qx::EingabeWartet())
        return 0;
    Labelinfo.Caption(L"Abgebrochen durch Eingabe");
    Labelinfo.ForeColor(RGB(255, 0, 0));
    ListView1.BackColor(kAbbruchfarbe);
    Labelinfo.Tag = Labelinfo.Caption() + L"\r\n\r\n" + Labelinfo.Tag;
    kit::DoEvents();
    const int antwort = WeiterNachUnterbrechung(FMeldetext);
    if (antwort == vbOK) {
        Labelinfo.Caption(L"...");
        Labelinfo.ForeColor(RGB(0, 0, 0));
        Labelinfo.Tag.clear();
        ListView1.BackColor(RGB(255, 255, 255));
        kit::DoEvents();
    }
    // Cleared after either answer, or the next call would ask again without a new key press.
    Abbrechen = false;
    return antwort;
}

void Form2_DiaOrdner::FortschrittAlbum(double, double Wert, bool Anzeigen)
{
    if (!Anzeigen) {
        ProgressBar1.Value(10);
        ProgressBar1.Visible(false);
        return;
    }
    // Placed over the first status panel on every call, so the bar follows a resized window.
    if (StatusBar1.Panels.Count() > 0)
        ProgressBar1.Move(0, StatusBar1.Top(), StatusBar1.Panels(1).Width(), StatusBar1.Height());
    ProgressBar1.Value(qx::Fortschrittswert(ProgressBar1.Value(), Wert, ProgressBar1.Min(), ProgressBar1.Max()));
    ProgressBar1.Visible(true);
    ProgressBar1.ZOrder(0);
    // Besides drawing the bar, this lets an Escape reach Form_KeyUp during a long run.
    kit::DoEvents();
}

void Form2_DiaOrdner::BrowserLeeren()
{
    // A browser that has not been created is a null pointer and is passed over.
    for (auto* browser : {WebBrowser1.get(), WebBrowser2.get(), WebBrowserAutoDia.get()})
        if (browser)
            browser->Navigate(L"about:blank");
}

void Form2_DiaOrdner::AlbumOrdnersucheOeffnen()
{
    auto& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.Visible(true);
    suche.Text1.Text(Text1.Text());
    suche.SetFocus();
}

std::wstring Form2_DiaOrdner::GewaehltePfad() const
{
    const kit::ListItem gewaehlt = ListView1.SelectedItem();
    // Folder and name are joined without a separator, so AlbumOrdner has to end in "\". Without a
    // selection the result is empty, and the callers pass that on unchecked.
    return gewaehlt ? AlbumOrdner + gewaehlt.Text() : L"";
}

void Form2_DiaOrdner::MenuesGestalten()
{
    kit::Menu* seiten[] = {&mnuAlbumDiaSeite1, &mnuAlbumDiaSeite2, &mnuAlbumDiaSeite3, &mnuAlbumDiaSeite4};
    const wchar_t* texte[] = {L"1.Album", L"2.Diaschau-erstellen", L"Dia-Text", L"Dia-bearbeiten"};
    // Entry i opens page i + 1. The handlers copy i, since the loop variable no longer exists when
    // a click arrives.
    for (int i = 0; i < 4; ++i) {
        seiten[i]->Caption(texte[i]);
        // The switch lets messages run: a page entry clicked meanwhile waits until it has ended.
        seiten[i]->Click = [this, i] { zustand_.Befehl(L"AlbumDiaSeiteZeigen", [this, i] { AlbumDiaSeiteZeigen(i + 1); }); };
    }
    mnuSucheAlbum.Caption(L"&Ordner-Datei-Suche");
    mnuSucheAlbumX.Load(0);
    mnuSucheAlbumX(0).Caption(L"Suche Ordner+Dateien");
    mnuSucheAlbumX(0).Shortcut(VK_F1);
    mnuSucheAlbumX.Load(1);
    mnuSucheAlbumX(1).Caption(L"System-Suche  ");
    mnuSucheAlbum.Hinzufuegen(mnuSucheAlbumX);
    // The folder is written into the entry each time the menu is opened, as it may have changed
    // since the last time.
    mnuSucheAlbum.Click = [this] { mnuSucheAlbumX(1).Caption(L"System-Suche  " + AlbumOrdner); };
    mnuSucheAlbumX.Click = [this](int i) {
        if (i == 0)
            AlbumOrdnersucheOeffnen();
        else
            WindowsSucheOeffnen(AlbumOrdner);
    };
    mnuInfo.Caption(L"&?");
    mnuInfoX.Load(0);
    mnuInfoX(0).Caption(L"Info");
    mnuInfo.Hinzufuegen(mnuInfoX);
    mnuInfoX.Click = [this](int) { InfoZeigen(); };
}
