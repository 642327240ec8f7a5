#pragma once

#include "common/host/hauptfenster.h"
#include "common/kit/controls/combobox.h"
#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/frame.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listbox.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/shape.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/controls/toolbar.h"
#include "common/kit/controls/treeview.h"
#include "common/kit/form.h"
#include "zelqor/ausschnitt/ausschnittregeln.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/galerie/galeriefeld.h"
#include "zelqor/rahmen/befehle.h"

#include <string>

namespace zelqor {

class Form2;

// Zelqor's main window, the snapshot window: laid over the part of the screen to copy,
// with the copy page, the gallery, the cut-out page and the help page. It is the
// program's start object and the host of the shared windows. Its files: form1_gestalt
// (the controls and menus as designed), form1_start (start-up, pages, timer, window place,
// shut-down), form1_layout (placement), form1_befehle (bars, pop-up, keys, page labels,
// hover captions), form1_host (the members other windows use).
class Form1 : public kit::Form, public Hauptfenster {
public:
    Form1();

    // ---- Events ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyUp(int& keyCode, int shift) override;

    // ---- Host members ----
    kit::Form& Fenster() override { return *this; }
    kit::TextBox& Eingabefeld() override { return Eingabefeld_; }
    kit::FileListBox& File1() override { return File1_; }
    kit::ProgressBar& ProgressBar1() override { return ProgressBar1_; }
    kit::StatusBar& StatusBar1() override { return StatusBar1_; }
    kit::PictureBox& Picture1x() override { return Picture1x_; }
    kit::Image& Image1x() override { return Image1x_; }
    kit::Image& Image1() override { return Vorschau; }
    // The gallery's picture is no design: the other windows take only the back colour.
    kit::Image* Designbild() override { return nullptr; }
    kit::Label& Label1() override { return Label1_; }
    // Members of Quendrix's host roles that the snapshot window does not have: controls
    // that are never created, so a shared window that reaches them changes nothing.
    kit::TextBox& Text1() override { return ohne_.text1; }
    kit::TextBox& Text1b() override { return ohne_.text1b; }
    kit::ListView& ListView1() override { return ohne_.listView1; }
    kit::ListView& ListView2() override { return ohne_.listView2; }
    kit::ListBox& List1() override { return ohne_.list1; }
    kit::ListBox& List2() override { return ohne_.list2; }
    kit::Label& Gespeichert() override { return ohne_.gespeichert; }
    kit::PictureBox& PictureExplo() override { return ohne_.pictureExplo; }
    kit::TreeView& TreeView1() override { return ohne_.treeView1; }
    kit::Image& PictureTon() override { return ohne_.pictureTon; }

    // Newest entry first, with its time stamp.
    void Fehlerliste(const std::wstring& Fehlermeldung) override;
    // Only sets the mouse pointer back.
    void Fehler() override;
    // Finishes a cancelled series (only while Abgebrochen is set).
    void Abbruch() override;
    bool OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                             const std::wstring& FTitel) override;
    // Empty in the snapshot program.
    void Recent_speichern(int) override {}
    void Recent_einlesen(int) override {}
    void Listspalten(bool) override {}
    void Listsuche() override {}
    void Rolladen(const std::wstring&) override {}
    void Aktualisieren(const std::wstring&) override {}
    void Nullschalter() override {}
    void Ausblenden() override {}
    void ProgrammInfoZeigen() override;
    // "Suchin" plays code 4 and opens the system's file search; anything else does nothing.
    void ButtonClick(const std::wstring& Text);
    // Shows the two-pane copier.
    void ABKopiererZeigen();

    // ---- Pages, place and translucency ----
    // With zeigen (-1) shows the page (1 copy, 2 gallery, 3 cut-out, 4 help); with 0 only
    // finds the visible page. Either way the page is recorded; the result is the page.
    int Umschalten(int Kopie1_Galerie2_Ausschneiden3, int UmschaltenTrue_AbfragenFalse);
    void Umschalten(int FSeite) override { Umschalten(FSeite, -1); }
    void NaechsteSeite();
    void Fensterposition();
    void FensterpositionSpeichern();
    void FensterpositionGehezu();
    void FensterpositionEinschalten();
    void FensterTransparentUmschalten();
    // Puts the window above all others, or back among them.
    void HauptfensterImVordergrund(bool an);

    // ---- Commands ----
    // Runs a command of the keys, labels, bars and gallery buttons.
    void Ausfuehren(Befehl befehl);
    void Menuleiste_ObenUnten(const std::wstring& Schalter);
    void MenuBearbeiten();
    void MenuZeigen();
    void MenuleisteSetzen(int modus);

    // ---- Snapshots and the clipboard ----
    void Command2_Click();
    void Fensterkopie();
    void KopieVerzoegert();
    void FotoKnopf();
    void SekundentaktStarten();
    void RekorderUmschalten();
    void Rekorder(int Weiter);
    void Kopieren(int Index);
    void KopierenInGroesse(int Index);
    void DateinameInfo();
    void Einfuegen();
    void ZwischenablageZeigen();
    void BildImRahmen(int Index);
    int ArbeitsspeicherPruefen();
    // The current copy, shown by the copy area.
    void KopieSetzen(Pixelbild bild);
    // The same with a bitmap of those pixels already made (a screen copy's).
    void KopieSetzen(Pixelbild bild, kit::Bild bitmap);
    void KopieLeeren();
    Pixelbild Kopie;

    // ---- Cache and gallery ----
    // 0 stores the current copy in the cache and adds it to the gallery; -1 clears the gallery.
    void Bildergalerie(int loeschen);
    void GalerieEinlesen(const std::wstring& Ordner, double Start);
    void LetzteBilderEinlesen(double Anzahl, const std::wstring& OrdnerDatei);
    void LetzteBilderFragen();
    void GalerieBildZeigen(double Nr, int Anzeigen);
    void GalerieAlbumfensterZeigen();
    // The picture viewer, shown, its Del key deleting the gallery's marked pictures.
    Form2& BetrachterZeigen();
    // Takes the window out of the topmost state and shows the icon maker.
    void IconFensterOeffnen();
    void BilderGalerie();
    void GalerieLeeren();
    // Marking and bulk commands: a non-empty text asks first.
    void BildXLöschen(const std::wstring& Text);
    void BildXKopieren(const std::wstring& Fragen);
    void GalerieMarkierenLoeschen();
    void Hintergrundbild(int Index);
    void AlbumSpeichern();
    // Writes the album pages of the file list's thumbnails; the first page's path, or empty.
    std::wstring GalerieAlbumSpeichern(const std::wstring& Ordner, const std::wstring& Seitenname, bool Vorschau);
    void GalerieOrdnerOeffnen();
    void CacheMenu(int Index);
    void CacheLoeschen();
    void DiaOrdner();
    void AnderenOrdnerEinlesen();
    void OeffnenMitAuswahl();
    void PapierkorbOeffnen();
    void BildInfoZeigen();
    void SystemsteuerungOeffnen();
    // Asks for a new cache folder and copies or moves the cache's files there.
    void CacheVerschieben();
    // The progress bar across the window under the toolbar.
    void FortschrittZeigen(double Unbenutzt, double Wert, bool Zeigen);

    // ---- Cut-out page ----
    // -1 shows the corner handles around the crop box; any other value hides them.
    void Rechteckpunkte(int An);
    // The zoom entry of the current reduction (0 for none).
    int Zoomformat();
    // The zoom entry k (1 to 5) applied to the copy or the cut-out picture.
    void Zoom(int k);
    // The entry Zoomformat() + schritt, when there is one.
    void ZoomSchritt(int schritt);
    void Nullschalter2();
    std::wstring BildvorlageAusschneidenSpeichernTRUE_AbfragenFALSE(std::wstring& OrdnerDatei,
                                                                    int SpeichernTRUE_AbfragenFALSE);
    // The colour bar shows the colour.
    void PipetteFarbe(long Farbe);
    void Command3_Click(int k);
    // "Ausschneiden..." (F5): the cut-out page, or back from it.
    void AusschneidenMenu();
    // "- Zoom Ausschnitt (Lupe)".
    void ZoomAusschnitt();
    // The crop rectangle (twips of Picture4) and the crop box's grab point.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    int Ausschnittanfang = 0;

    // ---- Icon panel ----
    // Builds the panel's pictures from the crop box (the argument is not read).
    void Iconerstellen(long FFarbe);
    // Reduces the panel's picture to the depth of its depth box.
    void KopieFarbtiefe();
    void DateiInfoIcon();
    // Builds the panel and shows it above the tool bar.
    void IkonleisteZeigen();

    // ---- Desktop integration ----
    void Hilfe();
    void HomepageOeffnen();
    // Asks, ends the program, then opens the download address and the documents folder.
    void UpdateAnleitung();
    void EigeneDateienOeffnen();
    // Opens the file (empty: the current copy, written to the cache) with the program
    // (empty: the associated one) and takes the window out of the topmost band.
    void BildOeffnenMit(const std::wstring& programm, const std::wstring& datei);
    void AlternativprogrammOeffnen();
    void AlternativprogrammWaehlen();
    // Photo of the active window: after a question, or (Ctrl+1) at once.
    void mFoto();
    void FotoAktivesFenster();

    // ---- State ----
    double Bildpos = 0;
    std::wstring OrdnerBilderTemp;
    double Sekundentakt = 0;
    int RekorderPause = -1;
    int Seiteaktuell = 0;
    int Seitevorher = 0;
    int LetztesVollBild = 0;
    int Fenstertransparent = 0;
    int Markiermodus = 0;
    double AuswahlBild = 0;
    bool BildZiehen = false;
    bool AusschnittZiehen = false;
    bool LeisteZiehen = false;

    // ---- Controls ----
    kit::ImageList ImageList1;  // before the toolbar, which shows it
    kit::Toolbar Toolbar1;
    kit::StatusBar StatusBar1_;
    kit::ProgressBar ProgressBar1_;
    // Copy page.
    kit::PictureBox Picture1;
    kit::Label Label1_, Label1b;
    kit::Shape Shape2;
    kit::ControlArray<kit::Label> Label4;
    // Gallery page.
    kit::PictureBox Picture2;
    Galeriefeld Galerie;  // the thumbnails Image1(1..n)
    kit::Image Vorschau;  // Image1(0), the hover preview
    kit::TextBox Text2;
    kit::ControlArray<kit::CommandButton> GallerieMenu;
    kit::Shape Shape3;
    // Cut-out page with its side bar and crop box.
    kit::PictureBox Picture4, Picture5, Picture3;
    kit::Shape Shape1;
    kit::ControlArray<kit::CommandButton> Command3;
    kit::ControlArray<kit::Image> Eckpunkt;
    kit::Label LabelCursorInfo;
    kit::CommandButton Command1c;
    // Help page.
    kit::RichTextBox RichTextBox1;
    // Icon panel.
    kit::PictureBox Picture7, Picture6, Picture8;
    kit::CommandButton Command4, Command5, Command7, Command6;
    kit::Image Image3;
    kit::ImageList ImageList2;
    kit::Label Label2;
    kit::ControlArray<kit::ComboBox> ComboGF;
    kit::ControlArray<kit::PictureBox> PictureSW;
    // Colour bar.
    kit::Frame Frame1;
    kit::ControlArray<kit::TextBox> Text1Farbe;  // the form's Text1(0..4)
    kit::CommandButton Command10, Command8;
    // Hidden helpers.
    kit::PictureBox Picture1x_, PictureVorlage;
    kit::Image Image1x_, Image2;
    kit::FileListBox File1_;
    kit::RichTextBox Eingabefeld_;
    kit::CommandButton Command2;
    // Timers.
    kit::Timer Timer1, TimerSekundentakt, TimerFoto, Timer2;
    // The pop-up "&Bearbeiten" and the icon panel's menu.
    kit::Menu mnuBearbeiten, mnuIconMenu;
    kit::Menu mnuUmschalten, mnuLetzeBildereinlesen, mnuProgrammDatei, mnuÖffnenMit, mnuAlternativprogramm,
        mnuÖffnenMitProgramm, mnuDiaOrdner2, mnuGrößenkopierenX, mniKopieInfo, mnuKopierenKleiner, mnuFotoFenster,
        mnuAbbrechen2, mnuKopieimSekundentakt, mnuKopieverzögert, mnuEinfügen, mnuZoom, mnuKopieAusschnitt,
        mnuZoomAusschnitt, mnuBildergalerie, mnuBildergalerielöschen, mnuBilderlöschen, mnuBilderVerschieben,
        mnuCacheMenu, mnuSpeichernalsAlbum, mnuCacheVerschieben, mnuPapierkorb, mnuMenüobenunten, mnuZwischenablage,
        mnuFensterPosition, mnuFensterPositiongespeicherte, mnuFensterPositionEinschalten, mnuSymbol,
        mnuSchaltertöne, mnuStartmenü, mnuDesktop, mnuAutostart, mnuHilfe, mnuInfo, mnuFrage, mnuAbbrechen,
        mnuBeenden;
    kit::MenuArray mnuIcon;
    kit::MenuArray mnuKopieren, mnuKopierenKleinerX, mnuHintergrundbild, mnuZoomX, mnuBildimRahmen, mnuCache,
        mnuMenüobenuntenX, mnuHomepageX;

protected:
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Created in the topmost band: the platform may not move a window there while it is hidden.
    DWORD ExStil() const override { return kit::Form::ExStil() | WS_EX_TOPMOST; }

private:
    void Gestalten();
    void MenusGestalten();
    void Ereignisse();
    void BefehlsEreignisse();
    void DesktopEreignisse();
    void Timer1_Timer();
    void FensterpositionSchalterZeigen();
    void AndereFensterEntladen();
    void Picture1_MouseDown(int button, int shift, int x, int y);
    // Hover look and captions.
    void HoverCaption(const std::wstring& text);
    void BeschriftungenZuruecksetzen(const std::wstring& name);
    void Label4_MouseMove(int index);
    void Label4_MouseUp(int index, int button);
    void Leiste_MouseMove(bool werkzeugleiste, int x);
    void GallerieMenu_MouseUp(int index, int button);
    void TimerSekundentakt_Timer();
    void TimerFoto_Timer();
    void Timer2_Timer();
    void Galerie_MouseMove(int k);
    void Galerie_MouseUp(int k, int button);
    void SanduhrZeigen(bool an);

    // Marking helpers.
    std::wstring MiniVon(int index);
    bool MarkierenFragen(const std::wstring& tipp, const std::wstring& titel);
    // Before a bulk command: on the gallery page, and with fragen either the offer to
    // switch marking on (false) or the question to go on, No unmarking every thumbnail
    // first. False when the command ends here.
    bool MarkiertWeiter(bool fragen, const wchar_t* tipp, const std::wstring& titel, const wchar_t* frage);
    void MarkierungenAufheben();
    void AuswahlZeigen();

    // Cut-out page.
    void AusschnittGestalten();
    void AusschnittEreignisse();
    // The action of tool k; false when it was cancelled and the caption stays.
    bool WerkzeugAusfuehren(int k);
    void ModusSetzen(const std::wstring& tag, int zeigerVon);
    void NeuEinlesen();
    void LeisteGreifen(int button, int x, int y);
    void LeisteZiehenNach(kit::Control& leiste, int x, int y);
    void Picture4_MouseDown(int button, int x, int y);
    void Picture4_MouseMove(int button, int x, int y);
    void Picture4_MouseUp(int button, int x, int y);
    void Picture3_MouseUp(int button);
    void Ausschneiden(int x, int y);
    // The part of the cut-out picture under a rectangle of Picture4 (twips).
    Pixelbild AusschnittAusBild(const Rechteck& twips) const;
    // The cut-out picture and the template take the picture.
    void AusschnittBildSetzen(const kit::Bild& bild);
    int LeisteX = 0, LeisteY = 0;
    std::wstring ausschnittDatei_;  // the gallery file last put on the page
    std::wstring Werkzeug;
    bool EckpunkteSichtbar = false;

    // Icon panel.
    void IkonleisteGestalten();
    void IkonleisteEreignisse();
    void FarbtopfGeklickt(int index);
    void IconBildSpeichern();
    void IconAusDateiHolen();
    bool iconBeschaeftigt_ = false;

    std::wstring LeeresBildPfad;  // the red picture the preview falls back to

    std::wstring letzteBeschriftung_;  // the control last under the mouse (hover reset)

    // Controls of the other host roles, never created.
    struct Ohne {
        kit::TextBox text1, text1b;
        kit::ListView listView1, listView2;
        kit::ListBox list1, list2;
        kit::Label gespeichert;
        kit::PictureBox pictureExplo;
        kit::TreeView treeView1;
        kit::Image pictureTon;
    } ohne_;
};

}  // namespace zelqor
