/*
 * Starts the main window, switches its pages, refreshes its state once a second and shuts it down.
 * Form_Load prepares the controls, menus and thumbnail folder and ends on the gallery page.
 * Umschalten shows one page, hides the others and records the change in Seiteaktuell and
 * Seitevorher; Timer1_Timer reads Seiteaktuell and brings menu ticks, icons and button colours
 * into line with it. Flags such as Fenstertransparent use -1 for on and 0 for off. Form_Unload
 * finally closes the other windows and drops the slide show settings.
 */
#include "zelqor/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/fensterplatz.h"
#include "common/util/fenstereffekte.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/verknuepfungen.h"
#include "shared_windows/album/form2_diaordner.h"
#include "zelqor/form2/form2.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "shared_windows/zwischenablage/form2_zablage.h"
#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/rahmen/ton.h"

#include <windows.h>

namespace zelqor {
namespace {

constexpr COLORREF kGruen = RGB(0, 255, 0);
constexpr wchar_t kMaximiertTipp[] =
    L"Fenster maxiert(Bildschirm). Reduzierung mit wiederholtem Max-Button in Fensterleiste. Rechte Maustaste = Menü";

}  // namespace

void Form1::Form_Load()
{
    Gestalten();
    Ereignisse();

    // Initialize: place, thumbnail places, shadow label, bar pictures, cache folder.
    Fensterposition();
    Galerie.Load(49);
    Vorschau.Visible(false);
    // The shadow label needs the same font, alignment and caption as Label1_, because Form_Resize
    // only shifts it by a fixed offset.
    Label1b.Font(Label1_.Font());
    Label1b.Alignment = Label1_.Alignment;
    // The image list has to be attached before the buttons are given images by key.
    Toolbar1.ImageList(&ImageList1);
    for (const auto& eintrag : Leistenschluesselliste())
        Toolbar1.Buttons(eintrag.key).Image(eintrag.bild);
    // Needs the toolbar images from the loop above. Tag keeps the image key because the panel
    // holds only the extracted icon, and Timer1_Timer compares this key with "ROT".
    for (const wchar_t* key : {L"LED", L"Bildausschnitt"}) {
        kit::Panel& panel = StatusBar1_.Panels(key);
        panel.Tag = Toolbar1.Buttons(key).Image().key;
        panel.Picture(ImageList1.ListImages(panel.Tag).ExtractIcon());
    }
    // Other methods append file names directly to this folder, so it has to end in a backslash.
    // The default is given one here; a configured value is taken exactly as stored.
    OrdnerBilderTemp = GetSetting(L"Optionen", L"OrdnerBilderTemp", L"");
    if (OrdnerBilderTemp.empty())
        OrdnerBilderTemp = qx::MitSchraegstrich(ProgrammTempOrdner(L"~ZQ"));
    // -1 means that no recording runs; with any other value Timer1_Timer ticks the menu entry and
    // turns the LED red.
    RekorderPause = -1;

    // Load.
    mnuIconMenu.Visible(false);
    mnuAlternativprogramm.Tag = GetSetting(L"Optionen", L"Programm2", L"");
    SaveSetting(L"Optionen", L"PfadProgramm", Programm().Pfad + L"\\" + Programm().ExeName + L".exe");
    Label1b.Caption(Label1_.Caption());
    Label1b.Visible(Label1_.Visible());
    int i = 1;
    for (const wchar_t* groesse : {L"32 x 32", L"32 x 24", L"40 x 30", L"60 x 45", L"100 x 75", L"160 x 120",
                                   L"200 x 150", L"800 x 600"}) {
        mnuKopierenKleinerX.Load(i);
        mnuKopierenKleinerX(i).Visible(true);
        // The index moves on in this last call, so Load and Visible above have to come before it.
        // The sizes end up at 1 to 8, and entry 0 is hidden afterwards.
        mnuKopierenKleinerX(i++).Caption(groesse);
    }
    mnuKopierenKleinerX(0).Visible(false);
    i = 1;
    for (const wchar_t* zoom : {L"1 : 5", L"1 : 4", L"1 : 3", L"1 : 2", L"1 : 1"}) {
        mnuZoomX.Load(i);
        mnuZoomX(i).Visible(true);
        mnuZoomX(i++).Caption(zoom);
    }
    mnuZoomX(0).Visible(false);
    mnuBearbeiten.Visible(false);
    HauptfensterImVordergrund(true);
    Umschalten(2, -1);
    Buch = OrdnerBilderTemp;
    Eingabefeld_.Text(Buch);
}

void Form1::Form_Activate() { TonSpielen(L"blubb"); }

// ---- Pages ----

int Form1::Umschalten(int Kopie1_Galerie2_Ausschneiden3, int UmschaltenTrue_AbfragenFalse)
{
    // With -1 as second argument the page is switched, with any other value the visible page is
    // only looked up. Both ways run the resets here and update Seitevorher and Seiteaktuell, so
    // after a mere query the two can be equal.
    Shape2.Visible(true);
    Frame1.Visible(false);
    Picture7.Visible(false);
    ProgressBar1_.Visible(false);
    BildZiehen = false;
    int seite = Kopie1_Galerie2_Ausschneiden3;
    if (UmschaltenTrue_AbfragenFalse == -1) {
        // Page 0 is shown as page 1, but seite stays 0 and is stored so. The next Timer1_Timer
        // then takes its default branch, finds Picture1 visible and sets Seiteaktuell to 1.
        const int zeigen = seite == 0 ? 1 : seite;
        Picture1.Visible(zeigen == 1);
        Picture2.Visible(zeigen == 2);
        Picture4.Visible(zeigen == 3);
        Picture5.Visible(zeigen == 3);
        RichTextBox1.Visible(zeigen == 4);
        switch (zeigen) {
        case 1:
            Caption(Programm().Produktname);
            // Clearing the flag first makes the toggle below end in the translucent state,
            // whatever it was before.
            Fenstertransparent = 0;
            FensterTransparentUmschalten();
            break;
        case 2:
            Caption(L"Bilder-Galerie");
            // Timer2 is needed only until Bildpos reaches the last place; with a Count of 50 that
            // is 49.
            if (Bildpos != Galerie.Count() - 1)
                Timer2.Enabled(true);
            Picture2.AutoRedraw(true);
            FensterpositionSchalterZeigen();
            break;
        case 3: {
            Caption(L"Ausschneiden / Zoom");
            // A picture chosen in the gallery becomes the cut-out picture.
            const int auswahl = int(AuswahlBild);
            // Runs only for a framed selection that is not yet the cut-out picture, so returning
            // to the page with the same selection keeps the work there. The range checks guard the
            // two accesses to Galerie.
            if (Shape3.Visible() && auswahl >= 1 && auswahl < Galerie.Count() &&
                Galerie(auswahl).Tag != ausschnittDatei_ && LetztesVollBild >= 1 &&
                LetztesVollBild < Galerie.Count()) {
                std::wstring datei = Galerie(LetztesVollBild).Tag;
                BildvorlageAusschneidenSpeichernTRUE_AbfragenFALSE(datei, -1);
                if (auto bild = BildLesen(datei)) {
                    AusschnittBildSetzen(kit::Bild::Uebernehmen(AlsBitmap(*bild)));
                    Picture3.Picture(Picture4.Picture());
                }
                // Remembered even if the file could not be read, so an unreadable picture is not
                // tried again at each page change.
                ausschnittDatei_ = Galerie(auswahl).Tag;
            }
            Command3_Click(1);
            break;
        }
        case 4: Caption(L"Hilfe -  [Esc]=Abbrechen"); break;
        default: break;
        }
    } else {
        // If none of the boxes is visible, the page number passed in is returned unchanged.
        const std::pair<kit::Control*, int> seiten[] = {{&Picture1, 1}, {&Picture2, 2}, {&Picture4, 3}, {&RichTextBox1, 4}};
        for (const auto& [box, nummer] : seiten)
            if (box->Visible())
                seite = nummer;
    }
    Seitevorher = Seiteaktuell;
    Seiteaktuell = seite;
    return seite;
}

void Form1::NaechsteSeite()
{
    const int naechste = Seiteaktuell + 1;
    // Runs 1, 2, 3 and back to 1; from the help page, 4 + 1 = 5 also leads to 1.
    Umschalten(naechste > 3 ? 1 : naechste, -1);
}

// ---- Translucency and topmost ----

void Form1::FensterTransparentUmschalten()
{
    if (Fenstertransparent) {
        Fenstertransparent = 0;
        // 255 is fully opaque, while 180 lets about 30 percent of the background through. Button 4
        // shows the state in green.
        qx::FensterDurchsichtig(hWnd(), 255);
        GallerieMenu(4).BackColor(kit::vbButtonFace);
    } else {
        Fenstertransparent = -1;
        qx::FensterDurchsichtig(hWnd(), 180);
        GallerieMenu(4).BackColor(kGruen);
    }
}

void Form1::HauptfensterImVordergrund(bool an) { qx::ImVordergrund(hWnd(), an); }

// ---- Window place ----

void Form1::Fensterposition()
{
    if (qx::FensterplatzAnwenden(*this, 8000, 6000))
        FensterpositionSchalterZeigen();
}

void Form1::FensterpositionSchalterZeigen()
{
    const bool an = GetSettingZahl(L"Optionen", L"FensterPositionEinschalten", 0) != 0;
    GallerieMenu(9).BackColor(an ? kGruen : kit::vbButtonFace);
}

void Form1::FensterpositionSpeichern()
{
    qx::FensterplatzSpeichern(*this);
    TonSpielen(L"standard");
}

void Form1::FensterpositionGehezu()
{
    qx::FensterplatzEinschalten();
    Fensterposition();
}

void Form1::FensterpositionEinschalten()
{
    qx::FensterplatzUmschalten();
    Fensterposition();
}

// ---- Once a second ----

void Form1::Timer1_Timer()
{
    const std::wstring jetzt = FormatDatum(Jetzt(), L"hh:mm:ss");
    // The timer may fire several times within a second; comparing the formatted time lets the rest
    // run once per clock second. Seconds in which the program was blocked are not counted.
    if (jetzt == Timer1.Tag)
        return;
    Timer1.Tag = jetzt;
    ++ZeitvergangeneProgramm;
    Picture1.ToolTipText(WindowState() == kit::vbMaximized ? kMaximiertTipp : Picture1.Tag);
    // Waiting input goes first: it is processed, Abbruch is called and the display is refreshed in
    // a later second.
    if (qx::EingabeWartet()) {
        kit::DoEvents();
        Abbruch();
        return;
    }
    // The state is compared before it is set, so that menu and icons are not redrawn each second
    // without a change.
    if (RekorderPause == -1) {
        if (mnuKopieimSekundentakt.Checked())
            mnuKopieimSekundentakt.Checked(false);
    } else {
        if (!mnuKopieimSekundentakt.Checked())
            mnuKopieimSekundentakt.Checked(true);
        if (Toolbar1.Buttons(L"LED").Image().key != L"ROT")
            Toolbar1.Buttons(L"LED").Image(L"ROT");
        kit::Panel& led = StatusBar1_.Panels(L"LED");
        if (led.Tag != L"ROT") {
            led.Tag = L"ROT";
            led.Picture(ImageList1.ListImages(L"ROT").ExtractIcon());
        }
    }
    auto bild = [this](const wchar_t* key) {
        if (Toolbar1.Buttons(L"Bilder").Image().key != key)
            Toolbar1.Buttons(L"Bilder").Image(key);
    };
    switch (Seiteaktuell) {
    case 1:
        mnuBearbeiten.Caption(StatusBar1_.Panels(L"Foto").Text());
        mnuBildergalerie.Checked(false);
        mnuKopieAusschnitt.Checked(false);
        StatusBar1_.Panels(L"Bilder").Bevel(kit::sbrRaised);
        bild(L"KOPIE");
        break;
    case 2:
        mnuBildergalerie.Checked(true);
        mnuKopieAusschnitt.Checked(false);
        StatusBar1_.Panels(L"Bilder").Bevel(kit::sbrInset);
        bild(L"GELB");
        // Buttons 0 and 1 turn green in marking mode. Otherwise they borrow the colour of button
        // 2, which therefore must not be coloured itself.
        for (int i : {0, 1})
            GallerieMenu(i).BackColor(Markiermodus ? kGruen : GallerieMenu(2).BackColor());
        break;
    case 3:
        mnuBildergalerie.Checked(false);
        mnuKopieAusschnitt.Checked(true);
        StatusBar1_.Panels(L"Bilder").Bevel(kit::sbrRaised);
        if (Shape1.BorderStyle() != 1)
            Shape1.BorderStyle(1);
        break;
    // Catches 0 and the help page 4. The query returns the page that is really visible, so 4 stays
    // 4.
    default: Seiteaktuell = Umschalten(1, 0); break;
    }
}

// ---- Shut-down ----

void Form1::Form_Unload(int&)
{
    TonSpielen(L"standard");
    StartmenueEintragPruefen(false, Eintragsloeschung::SofortOhneTon);
    AndereFensterEntladen();
    // These two values last for one session only; the next start finds them unset.
    DeleteSetting(L"Optionen", L"DiaFensterDauerSekunden");
    DeleteSetting(L"Optionen", L"DiaFensterÜbergangseffekt");
}

// A further secondary window has to be added to this list, otherwise shutting down does not unload
// it here.
void Form1::AndereFensterEntladen()
{
    kit::Fenster<DialogOeffnenListe>().Unload();
    kit::Fenster<Form2>().Unload();
    kit::Fenster<Form2_DiaFenster>().Unload();
    kit::Fenster<Form2_DiaFensterTrans>().Unload();
    kit::Fenster<Form2_ico>().Unload();  // with its screen picker
    kit::Fenster<Form2_DiaOrdner>().Unload();
    kit::Fenster<Form2_OrdnerDateien>().Unload();
    kit::Fenster<Form2_Zablage>().Unload();
    kit::Fenster<Form3_Ordnersuche>().Unload();
}

}  // namespace zelqor
