#pragma once

#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "zelqor/form2_ico/bilderleiste.h"
#include "zelqor/form2_ico/form2_iconpicker.h"
#include "zelqor/form2_ico/ikonmacher.h"
#include "zelqor/ikon/pixelbild.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <string>

namespace zelqor {

// The never shown vertical scroll bar that holds the picture strip's position.
struct Bildlaufleiste {
    int Min = 1;
    int Max = 32767;
    int Value = 1;
    int SmallChange = 20;
};

// The source files the icon maker offers.
inline constexpr wchar_t IKON_QUELLMUSTER[] = L"*.ico;*.bmp;*.j*pg;*.cur;*.g*f;*.wmf;*.emf;*.dib;*.exe";

// A source file as a picture: a program's 32-pixel shell icon, any other file loaded.
kit::Bild QuelleLaden(const std::wstring& pfad);
// The shell's 32-pixel icon of a file as a picture.
kit::Bild DateiSymbol(const std::wstring& pfad);

// A push button whose caption may run over several lines.
class MehrzeiligerKnopf : public kit::CommandButton {
protected:
    Fensterart Art() const override
    {
        Fensterart art = kit::CommandButton::Art();
        art.stil |= BS_MULTILINE;
        return art;
    }
};

// The icon maker: turns one source picture into a single-image icon of a chosen edge,
// depth and transparent colour and shows it at seven sizes. Every change rebuilds the
// icon from the source (IconTempErstellen); the pixel work is done in memory by the
// window-free picture and file code, the window only shows the results.
class Form2_ico : public kit::Form {
public:
    Form2_ico();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

    // The pipeline: template, masks, depth step, the temporary icon, previews and status.
    void IconTempErstellen();
    int BildAuswahlBreitex() const;
    int BildauswahlFarbtiefex() const;
    void FormatWaehlen(int index);
    void FormatMarkieren(int index);
    void FarbtiefeWaehlen(int index);
    void FarbtiefeMarkieren(int index);
    void FaviconFormatSetzen();
    void TransparenteFarbeWaehlen();
    void FarbeAnzeigen(COLORREF farbe);
    // The colour code bar: shown with the swatch's colour, or hidden.
    void FarbcodeLeisteUmschalten();
    void FarbcodeLeisteFuellen();
    // "#RRGGBB"; a system colour is taken as the system's value.
    std::wstring Farbe_DEZnachHTML(COLORREF farbe) const;
    void IconInfoZeigen();
    // Asks to open the folder of the file and shows the file in Explorer.
    void IconOrdnerZeigen(const std::wstring& pfad);
    // The remembered entries of the file menu, read afresh from "Recent_ListeIcon".
    void RecentMenueIconAufbauen();
    // The format memory: the source, size and depth stored, or brought back.
    void FormatMerken();
    void FormatLaden();
    // The hover reset: true when the element is the one passed last time.
    bool NullschalterIcon(const std::wstring& elementname);

    // Picture sources and file commands.
    std::wstring mÖffnen();
    void Testbild();
    void IconEinfuegen();
    void IconKopieren();
    void IconSpeichernUnter();
    void Favicon();
    // A true 24-bit bitmap of the current edge, without transparent areas.
    void BitmapSpeichernUnter();
    void ProgrammIcon();
    void TestdateienLoeschen();
    // The source read again from the last file (or the temporary icon), on the button face.
    void NeuEinlesen();
    // The work area handed to Paint.
    void InPaintBearbeiten();
    // Paint with an empty picture over the temporary icon.
    void BildNeuInPaint();
    // The photo button: opens the screen picker beside it, or closes it when it is shown.
    void FotoKnopf(int x, int y);
    // Moves the strip position by the wheel's notches.
    void MausradBewegen(int kerben);

    // The picture strip: thumbnails of the folder's pictures (1) or program icons (2)
    // around the file index Pos; an empty folder is the one of the last source file.
    void BildergalerieICON(const std::wstring& FOrdnerDatei, int Bilder1_Programme2, int Pos);
    int PfeilposIndex() const;
    // Follows a drag of the slider (Y in twips relative to the dragged control).
    void Pfeilbewegen(int Y);
    void PfeilbewegenmitValue(int ScrollValue);
    void BilderleisteEinAus(bool erzwingen);
    void OrdnerlisteEinAus();
    void IconFortschrittZeigen(double Wert, bool Anzeigen);

    // The source picture: into PictureOrig and the work area, then a rebuild.
    void QuelleSetzen(const kit::Bild& bild);

    COLORREF TransparenteFarbe = RGB(192, 192, 192);
    int StatusFarbtiefe = 8;
    std::wstring TempIconPfad, TempMaskePfad, TempSkalierPfad, TempBearbeitenPfad;

    // Controls (pixels; the kit places them in twips).
    kit::Image Image1;
    kit::PictureBox PictureOrig, Picture1, Picture1Mask1, Picture1Mask2, Picture2, Picture4;
    kit::ControlArray<kit::PictureBox> Picture3, Picture6;
    kit::ControlArray<kit::Image> Image3;
    kit::Image Image4, CommandIco32;
    kit::ControlArray<kit::Label> Label1, Label2, Label10;
    kit::ControlArray<kit::TextBox> Text1;
    kit::ControlArray<kit::CommandButton> Command1;
    MehrzeiligerKnopf Command6;
    kit::Label Label3, Label4, Label6, Label7, Label9, Label11, Label12, LabelEinzelbild;
    kit::StatusBar StatusBar1;
    kit::Timer Timer1;
    Bildlaufleiste VScroll1;
    kit::Image Image8, Image6, Image7, Image5, Pfeilindex, PfeilindexB;
    kit::ControlArray<kit::Label> LabelMenü;
    kit::PictureBox PictureGalerieRahmen, PictureGalerie;
    kit::ControlArray<kit::Image> ImageBild;
    kit::Label PfeilLabel, Label13;
    kit::FileListBox File1;
    kit::ProgressBar ProgressBar1;
    Form2_ICONpicker Form2_ICONpicker_{*this};
    kit::PictureBox Picture5;
    kit::ControlArray<kit::Label> Label5;
    kit::CommandButton Command5;
    kit::Menu mnuDatei, mnuBearbeiten, mnuSpeichern, mnuFormatmerker, mnuHilfe;
    kit::MenuArray mnuDateiX, mnuBearbeitenX, mnuOrdner1X, mnuFormatmerkerX;
    kit::Menu mnuSpeichernX, mnuÖffnenListe, mnuBeenden;

    // What the last build made, for tests and the pipette.
    const ikon::Pixelbild& Ergebnis() const { return ergebnis_; }

protected:
    SIZE StartGroesse() const override { return SIZE{13500, 10500}; }

private:
    void Gestalten();
    void MenusGestalten();
    void FarbcodeLeisteGestalten();
    void FarbcodeKopieren(int index);
    void RecentEintragLaden(int index);
    void FormatmerkerAufbauen();
    void BilderleisteGestalten();
    void BefehleGestalten();
    void SchwebenGestalten();
    void BefehleAnordnen(const IkonAnordnung& a);
    void MenueLabel(int index, int button);
    void BilderleisteAnordnen(const IkonAnordnung& a);
    Schieberegler Regler() const;
    void PfeilSetzen(int oben);
    // VScroll1's range and step from the folder and the frame.
    void LeistenwerteSetzen();
    void LeistenbildGewaehlt(int index);
    void OrdnerlisteGewaehlt();
    void Anordnen();
    void VorlageUndMaskenErstellen(int n);
    void FarbtiefeReduzieren(int tiefe);
    void TransparenzAnzeigen(int tiefe);
    void VorschauBilderSetzen();
    void StatusAnzeigen(int n);
    void Pipette(int x, int y);
    void RandkanteGeaendert(int index);
    void SchwarzWeissGewaehlt(int index);
    void ArbeitsflaecheZeigen();
    // Copies the temporary icon to a file chosen in a save dialog; false on Cancel.
    bool TempIconKopieren(const std::wstring& ziel, const std::wstring& ueberschreibenText);

    ikon::Pixelbild quelle_;            // PictureOrig's pixels
    ikon::Pixelbild arbeitsflaeche_;    // the source stretched over the 256 x 256 work area
    ikon::Pixelbild vorlage_;           // the template, n x n
    ikon::Pixelbild ergebnis_;          // the result after the depth step
    IconBild icon_;                     // the temporary icon read back
    std::wstring nullschalterElement_;
    bool aenderungLaeuft_ = false;
    std::wstring leistenMuster_ = IKON_QUELLMUSTER;  // the strip's files
    bool pfeilZiehen_ = false;
    int pfeilGriff_ = 0;                            // where the slider was taken, pixels      // one custom-edge box mirrors the other
};

}  // namespace zelqor
