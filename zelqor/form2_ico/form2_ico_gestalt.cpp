/*
 * Builds the form, connects its controls, loads the starting state and lays everything out. The
 * constructor adds the control array elements, Form_Load calls Gestalten to create and wire them,
 * then sets the temporary paths, the source and the size Tags, and only then starts the first
 * build. Form_Activate builds once more with the transparent colour taken from the picture.
 * Anordnen places the controls on loading and on every resize, and Form_Unload undoes the mouse
 * wheel hook and closes the picker.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/dialogs/dialoge.h"
#include "zelqor/form2_ico/ikonmacher.h"
#include "zelqor/form2_ico/mausrad.h"
#include "zelqor/form2_ico/platzieren.h"
#include "zelqor/ikon/landschaftsbild.h"

#include <string>

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";

// The rectangle is a placeholder that Anordnen replaces. An empty caption is not set, so a caption
// given earlier survives.
void Erstellen(kit::Control& control, kit::Container& in, const std::wstring& caption = L"")
{
    control.Erstellen(in, 0, 0, 300, 300);
    if (!caption.empty())
        control.Caption(caption);
}

}  // namespace

Form2_ico::Form2_ico()
{
    Caption(L"Icon, transparentes Bild erstellen");
    KeyPreview = true;
    Timer1.Interval(60);
    // The loops start at 1 because element 0 of each array exists already. The elements must be
    // there before Gestalten addresses them.
    for (int i = 1; i <= 6; ++i) {
        Picture3.Anlegen(i);
        Image3.Anlegen(i);
        Label1.Anlegen(i);
    }
    for (int i = 1; i <= 5; ++i)
        Label2.Anlegen(i);
    for (int i = 1; i <= 3; ++i)
        Picture6.Anlegen(i);
    for (int i = 1; i <= 5; ++i)
        Label5.Anlegen(i);
    for (int i = 1; i <= 4; ++i)
        LabelMenü.Anlegen(i);
    for (int i = 1; i <= 2; ++i) {
        Label10.Anlegen(i);
        Command1.Anlegen(i);
    }
    Text1.Anlegen(1);
}

void Form2_ico::Gestalten()
{
    Image1.Stretch(true);
    Erstellen(Image1, *this);
    PictureOrig.Visible(false);
    PictureOrig.AutoSize(true);
    Erstellen(PictureOrig, *this);

    for (int i = 0; i <= 6; ++i) {
        Picture3(i).Visible(false);
        Picture3(i).BorderStyle(kit::vbBSNone);
        Erstellen(Picture3(i), *this);
        Image3(i).Stretch(true);
        // Other buttons do nothing here, which leaves the right one to the copying that the
        // tooltip mentions.
        Image3(i).MouseUp = [this, i](int button, int, int, int) {
            if (button == kit::vbLeftButton)
                FormatWaehlen(i);
        };
        Erstellen(Image3(i), *this);
    }
    CommandIco32.Stretch(true);
    CommandIco32.Visible(false);
    // Covers the large preview and therefore chooses the free edge, as Image3(6) beneath it does.
    CommandIco32.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton)
            FormatWaehlen(6);
    };
    Erstellen(CommandIco32, *this);

    Picture1.BorderStyle(kit::vbBSNone);
    // Mouse positions arrive in twips, while Pipette indexes pixels.
    Picture1.MouseUp = [this](int button, int, int x, int y) {
        if (button == kit::vbLeftButton)
            Pipette(kit::TwipsZuPixelX(x), kit::TwipsZuPixelY(y));
    };
    Picture1.MouseMove = [this](int, int, int x, int y) {
        const int px = kit::TwipsZuPixelX(x), py = kit::TwipsZuPixelY(y);
        // The work area can be smaller than the control or still empty, so its own measures are
        // checked before a pixel is read.
        if (px < 0 || py < 0 || px >= arbeitsflaeche_.breite || py >= arbeitsflaeche_.hoehe)
            return;
        // Read from arbeitsflaeche_, not from the screen: over the transparent area the source's
        // colour is shown, not the button face colour painted there.
        const COLORREF farbe = ikon::RotBlauTauschen(arbeitsflaeche_.at(px, py) & 0xFFFFFF);
        if (!NullschalterIcon(L"Picture1" + std::to_wstring(farbe)))
            FarbeAnzeigen(farbe);
    };
    Erstellen(Picture1, *this);
    // Both masks share Picture1's place and stay hidden until their label is clicked.
    for (auto* maske : {&Picture1Mask1, &Picture1Mask2}) {
        maske->Visible(false);
        maske->BorderStyle(kit::vbBSNone);
        Erstellen(*maske, *this);
    }

    Image4.Stretch(true);
    Image4.ToolTipText(L"favicon.ico Einstellung");
    Image4.Click = [this] { FaviconFormatSetzen(); };
    Erstellen(Image4, *this);
    Erstellen(Label9, *this, L"?");
    Label9.Click = [this] {
        Dialog().MsgBox(L"Tipp:\r\nDas Bild mit transparentem Bereich kann in anderen Programmen überprüft werden "
                        L"(Datei-Inhalt und Verarbeitung beachten, System-Kompatibilät).\r\nMit größerer Farbtiefe "
                        L"werden die möglichen Farbabstufungen größer. Eine Farbstufe bedeutet eine andere Farbzahl und "
                        L"ist wie eine andere Farbe verschieden von der Grundfarbe. Im Bildprogramm können Farben "
                        L"verändert werden. \r\n\r\nAlternative: Farbtiefe oder Bildgröße ändern.",
                        vbInformation);
    };
    Erstellen(Label11, *this, L"favicon.ico");
    Label11.MouseUp = [this](int, int, int, int) { Favicon(); };

    Command6.ToolTipText(L"Foto vom Bildschirm. Maustaste über dem Rahmen gedrückt halten und verschieben.  "
                         L"Foto mit Doppelklick. ");
    Command6.MouseUp = [this](int, int, int x, int y) { FotoKnopf(x, y); };
    Erstellen(Command6, *this, L"[F1]=Foto 32x32\r\n[Esc]=Abbrechen");

    for (int i = 0; i <= 6; ++i) {
        Label1(i).Alignment = kit::vbCenter;
        Label1(i).Click = [this, i] { FormatWaehlen(i); };
        Erstellen(Label1(i), *this);
    }
    for (int i = 0; i <= 5; ++i) {
        Label2(i).Tag = std::to_wstring(IKON_TIEFEN[size_t(i)]);
        // Runs the full change with rebuild; the depth text beside it is only a caption.
        Label2(i).Click = [this, i] { FarbtiefeWaehlen(i); };
        Erstellen(Label2(i), *this, std::to_wstring(IKON_TIEFEN[size_t(i)]) + L" Bit");
    }
    // Fields 0 and 1 are the permanent black and white choice and also supply the palette in
    // FarbtiefeReduzieren. Fields 2 and 3 start hidden and appear at 1 bit.
    const COLORREF farben[4] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)};
    for (int i = 0; i <= 3; ++i) {
        Picture6(i).BackColor(farben[i]);
        Picture6(i).Visible(i < 2);
        Picture6(i).Click = [this, i] { SchwarzWeissGewaehlt(i); };
        Erstellen(Picture6(i), *this);
    }
    for (int i = 0; i <= 1; ++i) {
        Text1(i).ToolTipText(L"Zahl eingeben (1-256)");
        // Wired before Form_Load fills the boxes, which is why the filling there has to be
        // guarded.
        Text1(i).Change = [this, i] { RandkanteGeaendert(i); };
        Erstellen(Text1(i), *this);
    }

    const wchar_t* knoepfe[] = {L"Einfügen", L"32x32 Kopieren", L"Speichern..."};
    for (int i = 0; i <= 2; ++i)
        Erstellen(Command1(i), *this, knoepfe[i]);
    Command1(0).Click = [this] { IconEinfuegen(); };
    Command1(1).Click = [this] { IconKopieren(); };
    Command1(2).Click = [this] { IconSpeichernUnter(); };

    const wchar_t* ansichten[] = {L"Maske w", L"Maske s", L"Vorlage"};
    for (int i = 0; i <= 2; ++i) {
        Label10(i).Alignment = kit::vbCenter;
        // The three labels work like option buttons: the clicked one is highlighted, and exactly
        // one of the two masks and the work area stays visible.
        Label10(i).Click = [this, i] {
            for (int k = 0; k <= 2; ++k) {
                Label10(k).FontBold(k == i);
                Label10(k).BackStyle = k == i ? kit::vbOpaque : kit::vbTransparent;
                Label10(k).Refresh();
            }
            Picture1Mask1.Visible(i == 0);
            Picture1Mask2.Visible(i == 1);
            Picture1.Visible(i == 2);
        };
        Erstellen(Label10(i), *this, ansichten[i]);
    }
    Picture4.BackColor(TransparenteFarbe);
    Picture4.Click = [this] { FarbcodeLeisteUmschalten(); };
    Erstellen(Picture4, *this);
    Erstellen(Picture2, *this);
    Label4.Click = [this] { FarbcodeLeisteUmschalten(); };
    Erstellen(Label4, *this);
    Label6.Click = [this] { TransparenteFarbeWaehlen(); };
    Erstellen(Label6, *this, L"Transparenter Bereich...");
    Label12.ToolTipText(L"Zuletzt geöffneter Dateipfad. Ordner öffnen...");
    Erstellen(Label12, *this, L"Dateipfad");
    Label3.Alignment = kit::vbRightJustify;
    Label3.Click = [this] { IconTempErstellen(); };
    Erstellen(Label3, *this, L"Vorschau");
    LabelEinzelbild.Alignment = kit::vbCenter;
    // The border doubles as the switch state. Turning it on rebuilds from the current source;
    // turning it off reads the file again and so also resets the transparent colour.
    LabelEinzelbild.Click = [this] {
        const bool an = LabelEinzelbild.BorderStyle == 0;
        LabelEinzelbild.BorderStyle = an ? 1 : 0;
        LabelEinzelbild.BackStyle = an ? kit::vbOpaque : kit::vbTransparent;
        LabelEinzelbild.Refresh();
        SaveSetting(OPTIONEN, L"IconEinzelbild", an ? L"1" : L"0");
        if (an)
            IconTempErstellen();
        else
            NeuEinlesen();
    };
    Erstellen(LabelEinzelbild, *this, L"Einzelbild");
    Label7.Alignment = kit::vbCenter;
    Label7.Click = [this] { Unload(); };
    Erstellen(Label7, *this, L"&Abbrechen");

    StatusBar1.Align(kit::vbAlignBottom);
    StatusBar1.Erstellen(*this, 0, 0, 3000, 360);
    // Cleared first so that exactly three panels exist, numbered from 1 as StatusAnzeigen and the
    // click handler expect. The first takes the width the others leave.
    StatusBar1.Panels.Clear();
    for (int i = 1; i <= 3; ++i)
        StatusBar1.Panels.Add(i);
    StatusBar1.Panels(1).AutoSize(kit::sbrSpring);
    StatusBar1.Panels(2).Width(1800);
    StatusBar1.Panels(3).Width(1500);
    FarbcodeLeisteGestalten();
    BilderleisteGestalten();
    BefehleGestalten();
    SchwebenGestalten();
    MenusGestalten();
}

// The order matters: controls first, then paths, source and Tags, because the first rebuild uses
// all of them.
void Form2_ico::Form_Load()
{
    MausradEinschalten(*this);
    Gestalten();
    HBITMAP hintergrund = BildLaden(L"ALUMINIUMHINTERGRUND");
    Image1.Picture(kit::Bild::Uebernehmen(hintergrund));
    // Without the resource the background stays hidden; otherwise it goes behind the other
    // controls.
    Image1.Visible(hintergrund != nullptr);
    Image1.ZOrder(1);

    const std::wstring temp = ProgrammTempOrdner(Programm().Produktname);
    TempIconPfad = temp + L"~tempicontestbild.ico";
    TempMaskePfad = temp + L"~tempMaske.bmp";
    TempSkalierPfad = temp + L"~tempskalbild.ico";
    TempBearbeitenPfad = temp + L"~tempiconbearbeiten.ico";

    // The last source file when it is there and below 5 MB, else the built-in picture.
    const std::wstring letzte = GetSetting(OPTIONEN, L"LetzteDatei");
    kit::Bild quelle;
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // The limit is 4,999,999 bytes. The high part must be 0 as well, since a file of 4 GiB plus
    // 100 bytes has a low part of only 100.
    if (!letzte.empty() && GetFileAttributesExW(letzte.c_str(), GetFileExInfoStandard, &daten) &&
        daten.nFileSizeHigh == 0 && daten.nFileSizeLow <= 4999999)
        quelle = BildDateiLaden(letzte);
    if (quelle)
        quelle_ = *BitmapPixel(quelle.Handle());
    else
        quelle_ = ikon::Landschaftsbild(64);

    // BildAuswahlBreitex reads the edge from these Tags. The seventh is the starting value of the
    // free edge, which RandkanteGeaendert overwrites later.
    for (int i = 0; i <= 6; ++i)
        Label1(i).Tag = std::to_wstring(IKON_KANTEN[size_t(i)]);
    for (int i = 0; i <= 5; ++i)
        Label1(i).Caption(Groessentext(IKON_KANTEN[size_t(i)]));
    Label1(6).Caption(L"x");
    // Without the flag, filling the boxes would run RandkanteGeaendert, which selects size 6 and
    // would overwrite the stored size before it is read below.
    aenderungLaeuft_ = true;
    Text1(0).Text(Label1(6).Tag);
    Text1(1).Text(Label1(6).Tag);
    aenderungLaeuft_ = false;
    Anordnen();

    ArbeitsflaecheZeigen();
    // The size is only marked; the depth call after it does the first build with both values.
    FormatMarkieren(int(GetSettingZahl(OPTIONEN, L"BildformatAuswahl", 2)));
    FarbtiefeWaehlen(int(GetSettingZahl(OPTIONEN, L"BildfarbtiefeAuswahl", 2)));
    const bool einzelbild = GetSetting(OPTIONEN, L"IconEinzelbild", L"0") == L"1";
    LabelEinzelbild.BorderStyle = einzelbild ? 1 : 0;
    LabelEinzelbild.BackStyle = einzelbild ? kit::vbOpaque : kit::vbTransparent;
    // Taken from a pixel near the top left corner, on the assumption that it shows the background.
    // The icon built above does not use it yet; the build in Form_Activate does.
    TransparenteFarbe = ikon::RotBlauTauschen(arbeitsflaeche_.at(1, 1) & 0xFFFFFF);
}

void Form2_ico::Form_Activate()
{
    // The Tag marks the first activation, so returning to the window later does not rebuild the
    // icon.
    if (!Tag.empty())
        return;
    Tag = L"1";
    IconTempErstellen();
}

void Form2_ico::Form_Resize() { Anordnen(); }

void Form2_ico::Form_Unload(int&)
{
    // Only the mask file is removed. The temporary icon remains after closing.
    if (DateiVorhanden(TempMaskePfad))
        DeleteFileW(TempMaskePfad.c_str());
    MausradAusschalten();
    if (Form2_ICONpicker_.Loaded())
        Form2_ICONpicker_.Unload();
}

// Opens the picker window at the pointer, or ends it when it is already visible, so the same
// button starts and stops.
void Form2_ico::FotoKnopf(int x, int y)
{
    Command6.BackColor(RGB(0, 255, 0));
    const int kante = BildAuswahlBreitex();
    if (Form2_ICONpicker_.Loaded() && Form2_ICONpicker_.Visible()) {
        Form2_ICONpicker_.mBeenden();
        return;
    }
    // The edges are set before Load, so the picker knows its size while loading.
    Form2_ICONpicker_.IconBreite = kante;
    Form2_ICONpicker_.IconHöhe = kante;
    Form2_ICONpicker_.Load();
    // x and y are relative to the button. With the form at 3000, the button at 1200 with width 900
    // and x = 450, the left edge is 3750, one button width left of the pointer. Vertically the
    // button height cancels out, leaving the pointer's height.
    Form2_ICONpicker_.Move(Left() + Command6.Left() + (x - Command6.Width()),
                           Top() + Command6.Top() + Command6.Height() + (y - Command6.Height()),
                           kit::PixelZuTwipsX(kante), kit::PixelZuTwipsX(kante));
    Form2_ICONpicker_.Show();
}

void Form2_ico::Anordnen()
{
    // A resize can arrive before Gestalten has created the controls; there is nothing to place
    // then.
    if (!Picture1.Erstellt())
        return;
    IkonMasse masse;
    // The layout is computed in pixels for the area above the status bar.
    masse.breite = kit::TwipsZuPixelX(ScaleWidth());
    masse.hoehe = kit::TwipsZuPixelY(ScaleHeight() - StatusBar1.Height());
    const IkonAnordnung a = IkonAnordnen(masse);
    Image1.Move(0, 0, ScaleWidth(), ScaleHeight() - StatusBar1.Height());
    Platzieren(Picture1, a.Picture1);
    Platzieren(Picture1Mask1, a.Picture1);
    Platzieren(Picture1Mask2, a.Picture1);
    // Three controls share the large preview's rectangle, so their stacking decides which one is
    // seen.
    Platzieren(Picture3(6), a.Vorschau256);
    Platzieren(Image3(6), a.Vorschau256);
    Platzieren(CommandIco32, a.Vorschau256);
    Platzieren(Label9, a.Label9);
    Platzieren(Image4, a.Image4);
    Platzieren(Label11, a.Label11);
    Platzieren(Command6, a.Command6);
    for (int i = 0; i <= 5; ++i) {
        Platzieren(Label2(i), a.Label2[size_t(i)]);
        Platzieren(Label1(i), a.Label1[size_t(i)]);
        Platzieren(Picture3(i), a.Vorschau[size_t(i)]);
        Platzieren(Image3(i), a.Vorschau[size_t(i)]);
    }
    Platzieren(Picture6(0), a.Schwarzweiss[0]);
    Platzieren(Picture6(1), a.Schwarzweiss[1]);
    for (int k = 0; k <= 2; ++k) {
        Platzieren(Command1(k), a.Command1[size_t(k)]);
        Platzieren(Label10(k), a.Label10[size_t(k)]);
    }
    Platzieren(Picture4, a.Picture4);
    Platzieren(Picture2, a.Picture2);
    // The 1-bit fields lie exactly on the swatches they replace; FarbtiefeWaehlen shows one pair
    // or the other.
    Platzieren(Picture6(3), a.Picture4);
    Platzieren(Picture6(2), a.Picture2);
    Platzieren(Label4, a.Label4);
    Platzieren(Label6, a.Label6);
    Platzieren(Label12, a.Label12);
    Platzieren(Label3, a.Label3);
    Platzieren(Label1(6), a.Randmal);
    Platzieren(Text1(0), a.Text1links);
    Platzieren(Text1(1), a.Text1rechts);
    Platzieren(LabelEinzelbild, a.LabelEinzelbild);
    Platzieren(Label7, a.Label7);
    BilderleisteAnordnen(a);
    BefehleAnordnen(a);
    Platzieren(Picture5, a.Picture5);
    Platzieren(Command5, a.Command5);
    for (int i = 0; i <= 5; ++i)
        Platzieren(Label5(i), a.Label5[size_t(i)]);
    // Raised last, so the work area lies above whatever overlaps it after the layout.
    Picture1.ZOrder(0);
}

}  // namespace zelqor
