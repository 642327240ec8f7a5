/*
 * Runs the crop page of the form: the column of tool buttons, the four corner handles, the zoom
 * steps and the colour bar. A click on a tool resets the page, keeps the tool's tag in Werkzeug
 * and lets WerkzeugAusfuehren do the work, which for many tools means setting a mode string in
 * Picture4.Tag that the mouse handlers branch on. Picture4 holds the whole picture, Shape1 is the
 * rubber band and Picture3 the cut piece lying over it. Controls are measured in twips and images
 * in pixels, so cutting and scaling convert between the two.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/controls/mauszeiger.h"
#include "common/kit/twips.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "shared_windows/farbnamen/farbauswahl.h"
#include "zelqor/ausschnitt/ausschnittregeln.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/rahmen/ton.h"

#include <algorithm>

namespace zelqor {
namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";
// The background colour doubles as state: the button in this colour is the selected tool. The
// mouse handlers compare with the same RGB value written out, so both places must change together.
constexpr COLORREF kAktiv = RGB(128, 255, 128);
constexpr COLORREF kSchweben = RGB(224, 255, 224);

kit::Bild AlsBild(const Pixelbild& bild) { return kit::Bild::Uebernehmen(AlsBitmap(bild)); }

// The cursor of a tool.
int Zeiger(int werkzeug)
{
    // The numbers are the indexes of Command3, the same ones WerkzeugAusfuehren switches on.
    // Cropping (1) and pasting (12) take the crosshair through the default.
    switch (werkzeug) {
    case 2: return kit::vbUpArrow;
    case 7:
    case 16: return kit::vbSizeAll;
    case 8: return kit::vbCrosshair;
    case 9: return kit::vbArrow;
    default: return kit::vbCrosshair;
    }
}

}  // namespace

void Form1::AusschnittGestalten()
{
    const auto& werkzeuge = Ausschnittwerkzeuge();
    kit::Schrift klein = Command3(0).Font();
    klein.Size = 7;
    // The table needs at least 18 entries, since the index is not checked. Its tags become
    // Werkzeug on a click, so they have to match the strings the mouse code compares with, such as
    // "Lupe".
    for (int i = 0; i < 18; ++i) {
        Command3(i).Font(klein);
        Command3(i).Tag = werkzeuge[size_t(i)].tag;
        Command3(i).Caption(werkzeuge[size_t(i)].caption);
        Command3(i).ToolTipText(werkzeuge[size_t(i)].tipp);
        Command3(i).BackColor(kit::vbButtonFace);
    }
    Picture5.ToolTipText(L"Leiste verschieben");
    // The handle picture: a white square with a black frame, stretched over each handle.
    Pixelbild griff(8, 8, 0);
    // Both loops run from 1 to 6, so the outermost ring of the 8 by 8 image keeps its initial 0
    // and becomes the frame.
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            griff.at(x, y) = 0xFFFFFF;
    // Element 0 is prepared here; Rechteckpunkte loads handles 0 to 3 when they are first shown.
    Eckpunkt(0).Stretch(true);
    Eckpunkt(0).Picture(AlsBild(griff));
    Eckpunkt(0).Visible(false);
    Eckpunkt(0).Erstellen(Picture4, 0, 0, 480, 480);
    LabelCursorInfo.BackStyle = kit::vbTransparent;
    LabelCursorInfo.ForeColor(RGB(0, 0, 255));
    LabelCursorInfo.Erstellen(Picture4, 0, 0, 1500, 250);
    Command1c.MousePointer(kit::vbArrow);
    Command1c.Visible(false);
    Command1c.Erstellen(*this, 0, 0, 300, 300);
    // These three backgrounds stay fixed and mark the red, green and blue fields. The background
    // of field 4 follows the picked colour in PipetteFarbe.
    Text1Farbe(0).BackColor(RGB(255, 0, 0));
    Text1Farbe(1).BackColor(RGB(0, 255, 0));
    Text1Farbe(2).BackColor(RGB(0, 0, 255));
    Command10.Caption(L"X");
    Command10.ToolTipText(L"Leiste ausblenden");
    Command8.ToolTipText(L"Leiste verschieben");
}

// ---- Handles ----

void Form1::Rechteckpunkte(int An)
{
    // Despite the plain int, -1 is the one value that shows the handles. Any other value hides
    // those already loaded and loads no new ones.
    if (An != -1) {
        for (int i = 0; i < 4; ++i)
            if (Eckpunkt.Vorhanden(i)) {
                Eckpunkt(i).Visible(false);
                Eckpunkt(i).ZOrder(1);
            }
        return;
    }
    Picture4.AutoRedraw(true);
    // The handle edge is 32 pixels; at 15 twips per pixel that gives 480, the size used when the
    // handle is created. The resize code passes the same 32 pixels to EckpunktVerschoben, so the
    // two must agree.
    const int s = 32 * kit::TwipsProPixelX();
    // The handles follow Picture3, not Shape1, so callers move Picture3 first. At the end Shape1
    // takes the same box, which keeps band and cut piece congruent.
    const Rechteck box{Picture3.Left(), Picture3.Top(), Picture3.Width(), Picture3.Height()};
    const auto lagen = Eckpunktlagen(box, s);
    for (int i = 0; i < 4; ++i) {
        kit::Image& griff = Eckpunkt.Load(i);
        griff.Move(lagen[size_t(i)].left, lagen[size_t(i)].top, s, s);
        // This puts handles 0 and 2 on one diagonal and 1 and 3 on the other, so the order of
        // Eckpunktlagen has to go round the box.
        griff.MousePointer(i % 2 == 0 ? kit::vbSizeNWSE : kit::vbSizeNESW);
        griff.Visible(true);
        griff.ZOrder(0);
    }
    Shape1.Move(box.left, box.top, box.width, box.height);
    Shape1.Visible(true);
}

void Form1::Nullschalter2()
{
    // Takes back the hover colour but spares the selected tool. Buttons that already have the
    // normal face are skipped because this runs on mouse moves.
    for (kit::CommandButton& knopf : Command3)
        if (knopf.BackColor() != kAktiv && knopf.BackColor() != kit::vbButtonFace)
            knopf.BackColor(kit::vbButtonFace);
}

std::wstring Form1::BildvorlageAusschneidenSpeichernTRUE_AbfragenFALSE(std::wstring& OrdnerDatei,
                                                                       int SpeichernTRUE_AbfragenFALSE)
{
    // -1 stores the path, any other value reads it back with the passed path as default. An empty
    // path is not stored, so the last one survives. In read mode the caller's string is changed as
    // well as returned.
    if (SpeichernTRUE_AbfragenFALSE == -1) {
        if (!OrdnerDatei.empty())
            SaveSetting(OPTIONEN, L"BildDatei", OrdnerDatei);
    } else {
        OrdnerDatei = GetSetting(OPTIONEN, L"BildDatei", OrdnerDatei);
    }
    return OrdnerDatei;
}

Pixelbild Form1::AusschnittAusBild(const Rechteck& twips) const
{
    // Cuts from the stored picture, not from the screen, so band and handles do not end up in the
    // piece. No offset or scale is applied: 480 twips at 15 per pixel are 32 image pixels.
    return Teilbild(AusBitmap(Picture4.Picture().Handle()), kit::TwipsZuPixelX(twips.left),
                    kit::TwipsZuPixelY(twips.top), kit::TwipsZuPixelX(twips.width), kit::TwipsZuPixelY(twips.height));
}

void Form1::AusschnittBildSetzen(const kit::Bild& bild)
{
    // PictureVorlage keeps a second reference to the picture, which NeuEinlesen falls back on when
    // no gallery image can be read.
    Picture4.Picture(bild);
    PictureVorlage.Picture(bild);
}

// ---- Tool buttons ----

void Form1::Command3_Click(int k)
{
    Frame1.Visible(false);
    Picture7.Visible(false);
    Picture3.Visible(false);
    Picture4.ToolTipText(L"Ausschneiden / Menü");
    for (kit::CommandButton& knopf : Command3)
        if (knopf.BackColor() == kAktiv)
            knopf.BackColor(kit::vbButtonFace);
    Command3(k).BackColor(kAktiv);
    // Has to be read before the next line hides the handles; tool 15 uses it to decide between
    // showing and hiding.
    EckpunkteSichtbar = Eckpunkt(0).Visible();
    Rechteckpunkte(0);
    // Werkzeug is the last tool clicked, while Picture4.Tag is the mode in force. They differ
    // after tools that set no mode, such as copying or opening the gallery.
    Werkzeug = Command3(k).Tag;
    BildZiehen = false;
    // False comes from the colour tool when the choice or the question after it is not confirmed;
    // the title and the label then keep their text.
    if (!WerkzeugAusfuehren(k))
        return;
    Picture4.ToolTipText(L"");
    Caption(Command3(k).ToolTipText());
    // An empty mode means plain cropping, which is why the tag of button 1 stands in for it.
    // Picture4_MouseMove copies this label into the window title.
    LabelCursorInfo.Caption(Picture4.Tag.empty() ? Command3(1).Tag : Picture4.Tag);
    LabelCursorInfo.Visible(true);
}

void Form1::ModusSetzen(const std::wstring& tag, int zeigerVon)
{
    // zeigerVon names the tool whose cursor is used and need not be the one clicked: the screen
    // photo of tool 7 takes the cursor of 16.
    Picture4.Tag = tag;
    Picture4.MousePointer(Zeiger(zeigerVon));
}

bool Form1::WerkzeugAusfuehren(int k)
{
    switch (k) {
    case 0: Picture5.Visible(false); break;
    case 1:
        ModusSetzen(L"", 1);
        // A picture is loaded just when the page has none. Usable slots run from 1 to Count() - 1,
        // so a count of 5 allows positions 1 to 4.
        if (!Picture4.Picture() && Galerie.Count() > int(Bildpos) && Bildpos >= 1)
            if (auto bild = BildLesen(Galerie(int(Bildpos)).Tag))
                Picture4.Picture(AlsBild(*bild));
        Shape1.Visible(true);
        Picture3.Visible(Picture3.Picture().operator bool());
        break;
    case 2:
        ModusSetzen(L"Lupe", 2);
        Shape1.Visible(true);
        Picture4.AutoSize(false);
        break;
    case 3: {
        const int antwort = Dialog().MsgBox(L"In die Zwischenablage und Bildergalerie kopieren?\r\n\r\nJa = Nur "
                                            L"Bildausschnitt\r\n\r\nNein = Ganzes Bild\r\n",
                                            vbYesNoCancel | vbDefaultButton3);
        if (antwort == vbYes) {
            // In crop mode the cut piece replaces Kopie before the gallery and copy calls below;
            // in the other modes Kopie stays as it is.
            if (Picture4.Tag.empty() && Picture3.Picture())
                KopieSetzen(AusBitmap(Picture3.Picture().Handle()));
            Bildergalerie(0);
            Kopieren(0);
        } else if (antwort == vbNo) {
            BildInZwischenablage(AusBitmap(Picture4.Picture().Handle()));
        }
        break;
    }
    case 4: NeuEinlesen(); break;
    case 5: BilderGalerie(); break;
    case 6: {
        const int nr = LetztesVollBild;
        BildMitProgrammStarten(mnuAlternativprogramm.Tag, nr >= 1 && nr < Galerie.Count() ? Galerie(nr).Tag : L"",
                               Kopie, OrdnerBilderTemp);
        break;
    }
    case 7: {
        const int antwort = Dialog().MsgBox(L"Ja = Bildschirm-Foto\r\n\r\nNein = Fenster-Foto\r\n",
                                            vbYesNoCancel | vbDefaultButton3 | vbMsgBoxSetForeground);
        if (antwort == vbYes) {
            // The screen photo is not taken here. The current time goes into TimerFoto.Tag and the
            // timer is started.
            Ausschnittanfang = 0;
            Picture4.AutoSize(true);
            TimerFoto.Tag = FormatDatum(Jetzt(), L"hhmmss");
            TimerFoto.Enabled(true);
            ModusSetzen(L"Bewegen", 16);
        } else if (antwort == vbNo) {
            Ausschnittanfang = 0;
            Command2_Click();
            Picture4.Picture(AlsBild(Kopie));
            ModusSetzen(L"", 7);
        }
        if (antwort == vbYes || antwort == vbNo)
            PictureVorlage.Picture(Picture4.Picture());
        break;
    }
    case 8:
        ModusSetzen(L"Pipette", 8);
        Picture4.ToolTipText(L"Farb-Pipette / Menü");
        break;
    case 9: {
        ModusSetzen(L"Icon", 9);
        // In icon mode the mouse code moves the band without changing its size, so the 32 by 32
        // pixels set here decide what is cut.
        const int w = 32 * kit::TwipsProPixelX(), h = 32 * kit::TwipsProPixelY();
        Picture3.Move(Picture3.Left(), Picture3.Top(), w, h);
        Shape1.Move(Picture3.Left(), Picture3.Top(), w, h);
        break;
    }
    case 10: Umschalten(Seitevorher, -1); break;
    case 11: IconFensterOeffnen(); break;
    case 12:
        ModusSetzen(L"", 12);
        if (auto bild = BildAusZwischenablage())
            AusschnittBildSetzen(AlsBild(*bild));
        break;
    case 13:
        HauptfensterImVordergrund(false);
        Starter().ProzessStarten(L"\"" + OrdnerVonPfad(SpezialordnerNr(2)) + L"snippingTool.exe\"");
        break;
    case 14: {
        HauptfensterImVordergrund(false);
        const auto datei = DateiOeffnenWaehlen(GetSetting(OPTIONEN, L"BildDatei", L""), L"Eine Bilddatei öffnen...",
                                               L"Bilder ", L"*.jp*g;*.bmp;*.ico;*.cur;*.wmf;*.g*f;*.emf;*.dib");
        // Cancelling or choosing a file that does not exist leaves picture and setting alone. The
        // stored path is also the last source NeuEinlesen tries.
        if (datei && DateiVorhanden(*datei)) {
            if (auto bild = BildLesen(*datei))
                AusschnittBildSetzen(AlsBild(*bild));
            SaveSetting(OPTIONEN, L"BildDatei", *datei);
        }
        break;
    }
    case 15:
        // Command3_Click has already hidden the handles, so if they were visible just the band is
        // left to remove.
        if (EckpunkteSichtbar) {
            Shape1.Visible(false);
        } else {
            Rechteckpunkte(-1);
            Picture3.Visible(true);
        }
        break;
    case 16: ModusSetzen(L"Bewegen", 16); break;
    case 17: {
        HauptfensterImVordergrund(false);
        const auto farbe = FarbeAuswaehlen(RGB(255, 255, 255), false);
        if (!farbe)
            return false;
        if (Dialog().MsgBox(L"Farbe kopieren? (Die Farbe als Zahl in die Zwischenablage)",
                            vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
            return false;
        TextInZwischenablage(std::to_wstring(*farbe));
        break;
    }
    default: break;
    }
    return true;
}

void Form1::NeuEinlesen()
{
    Shape1.Visible(false);
    Picture4.Move(0, 0);
    Picture4.AutoSize(true);
    std::optional<Pixelbild> bild;
    // The last full picture comes before the current gallery slot. An unreadable file leaves bild
    // empty, so the next source gets its turn; if all of them fail, the shown picture stays.
    for (int nr : {LetztesVollBild, int(Bildpos)})
        if (!bild && nr >= 1 && nr < Galerie.Count())
            bild = BildLesen(Galerie(nr).Tag);
    if (bild)
        Picture4.Picture(AlsBild(*bild));
    else if (PictureVorlage.Picture())
        Picture4.Picture(PictureVorlage.Picture());
    else if (auto datei = BildLesen(GetSetting(OPTIONEN, L"BildDatei", L"")))
        Picture4.Picture(AlsBild(*datei));
    Form_Resize();
}

// ---- Entering the page ----

void Form1::AusschneidenMenu()
{
    // Works as a toggle: on page 3 it returns to the page before, elsewhere it enters page 3 in
    // crop mode. A picture already on the page is kept.
    if (Seiteaktuell == 3) {
        Umschalten(Seitevorher, -1);
        return;
    }
    Ausschnittanfang = 0;
    if (!Picture4.Picture()) {
        Picture4.Picture(AlsBild(Kopie));
        Picture3.Picture(Picture4.Picture());
    }
    Picture4.Tag.clear();
    Umschalten(3, -1);
}

void Form1::ZoomAusschnitt()
{
    if (!Picture4.Visible())
        Umschalten(3, -1);
    Ausschnittanfang = 0;
    // A new snapshot is taken just when there is no copy yet. The simulated click on tool 2 then
    // sets colour, mode and label as a real one would.
    if (Kopie.Leer())
        Command2_Click();
    Picture4.Picture(AlsBild(Kopie));
    Command3_Click(2);
}

// ---- Zoom ----

void Form1::Zoom(int k)
{
    // Item 0 is no zoom step; its Tag stores the number of the current one.
    if (k <= 0 || !mnuZoomX.Loaded(k))
        return;
    kit::DoEvents();
    const std::wstring caption = mnuZoomX(k).Caption();
    if (Seiteaktuell == 2)
        Umschalten(1, -1);
    const auto faktor = Zoomfaktor(caption);
    if (faktor && (Picture1.Visible() || Picture4.Visible())) {
        std::optional<Pixelbild> quelle;
        // On the crop page the result replaces its own source, so halving twice leaves a quarter.
        // Otherwise the file named in Picture1.Tag is read again instead of scaling Kopie.
        if (Picture4.Visible())
            quelle = AusBitmap(Picture4.Picture().Handle());
        else
            quelle = BildLesen(Picture1.Tag);
        if (quelle && !quelle->Leer()) {
            // Each side is limited by itself to between 1 pixel and the size of Picture1: 800 by
            // 600 doubled in an area of 1000 by 700 becomes 1000 by 700. std::clamp needs the
            // upper limit to be at least 1.
            const int breite = std::clamp(int(*faktor * quelle->breite), 1, kit::TwipsZuPixelX(Picture1.Width()));
            const int hoehe = std::clamp(int(*faktor * quelle->hoehe), 1, kit::TwipsZuPixelY(Picture1.Height()));
            Pixelbild ergebnis = Skaliert(*quelle, breite, hoehe);
            Picture1x_.Move(Picture1x_.Left(), Picture1x_.Top(), kit::PixelZuTwipsX(breite), kit::PixelZuTwipsY(hoehe));
            if (Picture4.Visible())
                Picture4.Picture(AlsBild(ergebnis));
            else
                KopieSetzen(std::move(ergebnis));
        }
    }
    Label1_.Caption(caption);
    mnuZoomX(0).Tag = std::to_wstring(k);
}

int Form1::Zoomformat()
{
    std::vector<std::wstring> captions;
    for (int i = 1; mnuZoomX.Loaded(i); ++i)
        captions.push_back(mnuZoomX(i).Caption());
    // ZoomEintrag counts from 1 like the menu, and 0 means no match. The stored step then stays,
    // and an empty Tag reads as 0, from which ZoomSchritt(1) reaches step 1.
    const int nr = ZoomEintrag(captions, Zoomverhaeltnis(!mnuZoomX(0).Tag.empty(), Picture1.Width(), Picture1x_.Width()));
    if (nr > 0)
        mnuZoomX(0).Tag = std::to_wstring(nr);
    return _wtoi(mnuZoomX(0).Tag.c_str());
}

void Form1::ZoomSchritt(int schritt)
{
    const int k = Zoomformat() + schritt;
    if (k >= 1 && mnuZoomX.Loaded(k))
        Zoom(k);
}

// ---- Colour bar ----

void Form1::PipetteFarbe(long Farbe)
{
    const Farbleiste leiste = FarbleisteFuer(Farbe);
    Text1Farbe(0).Text(leiste.rot);
    Text1Farbe(1).Text(leiste.gruen);
    Text1Farbe(2).Text(leiste.blau);
    Text1Farbe(3).Text(leiste.html);
    Text1Farbe(4).Text(leiste.wert);
    // Drops the top byte, leaving the 24 colour bits of a COLORREF.
    Text1Farbe(4).BackColor(COLORREF(Farbe) & 0xFFFFFF);
    Text1Farbe(4).ForeColor(leiste.schrift);
    // The colour bar appears just when the tool column is visible too.
    Frame1.Visible(Picture5.Visible());
    if (Frame1.Visible())
        Frame1.ZOrder(0);
}

}  // namespace zelqor
