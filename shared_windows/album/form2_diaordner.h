#pragma once

#include "common/kit/controls/checkbox.h"
#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/optionbutton.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "common/util/arbeitszustand.h"
#include "common/util/dateidetails.h"
#include "shared_windows/album/albumliste.h"
#include "shared_windows/album/form2_diaordner_dia.h"
#include "shared_windows/listendialog/listenknopf.h"
#include "shared_windows/webansicht/webansicht.h"

#include <memory>
#include <string>

// The album editor: album pages and slide shows from a folder. Page 1 reads a folder into
// the file list under a filter, sorts and marks it, previews and deletes files and writes
// album pages; pages 2 to 4 (the slide show) live on the panel PictureAutoDia. Openers hand
// a folder or file over in Tag (used at the next activation), Text1 and Text3.
class Form2_DiaOrdner : public kit::Form, public Diaseiten {
public:
    Form2_DiaOrdner();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

    // Members other windows use.
    void OrdnerKlick();
    long AuswahlAnzahl();
    long AlbumseitenAnzahl();
    std::wstring Ordner1_AlleDateiNamen();
    void AlbumDiaSeiteZeigen(int Seite);
    // Empty when nothing is pending, else the answer of the question: 2 stops the loop.
    int AbbruchAlbum(std::wstring FMeldetext);
    void FortschrittAlbum(double a, double Wert, bool Anzeigen);
    void AlbumOrdnersucheOeffnen();
    std::wstring speichernunterAlbumDia(const std::wstring& Ordner, std::wstring& Datei, bool InTempordner);
    std::wstring FußzeileSoftware() const;
    std::wstring AlbumOrdner;  // the folder of the file list, with "\"

    // Page 1.
    kit::RichTextBox Text1;
    kit::TextBox Text1b, Text2, Text2b, Text3;
    kit::RichTextBox Text4;
    kit::ControlArray<Listenknopf> Command1, Command4, CommandWeb1, CommandTitel;
    kit::ControlArray<kit::OptionButton> Option1;
    Listenschalter Check1;
    kit::Label Label1, Label1b, Label2, Label3, Label4, Label5, Label6, Labelinfo;
    kit::Image Image1, Image2, Image3, Image4;
    kit::ListView ListView1, ListView2, ListView3, ComboListView3;
    kit::PictureBox PictureWeb1, PictureWebMenu1, PictureTitel, WebFlaeche1;
    kit::ProgressBar ProgressBar1;
    kit::StatusBar StatusBar1;
    kit::ImageList ImageList1, ImageList2;
    kit::Timer Timer2, TimerDia1, TimerNeuName1;
    std::unique_ptr<qx::Webansicht> WebBrowser1, WebBrowser2;
    kit::Menu mnuAlbumDiaSeite1, mnuAlbumDiaSeite2, mnuAlbumDiaSeite3, mnuAlbumDiaSeite4, mnuSucheAlbum, mnuInfo;
    kit::MenuArray mnuSucheAlbumX, mnuInfoX;

    // The cancel flag of the long loops (Esc).
    bool Abbrechen = false;

protected:
    SIZE StartGroesse() const override { return SIZE{11400, 8400}; }

private:
    // Controls of page 1 and the frame.
    void Gestalten();
    void KnoepfeGestalten();
    void ListenGestalten();
    void TitelGestalten();
    void MenuesGestalten();
    kit::Control* LayoutControl(const std::wstring& name);
    void Command1_MouseUp(int Index, int Button);
    void AlleMarkieren(int Button);
    void NamenUmschalten();
    void InfoZeigen();
    void MausMarkierungZuruecksetzen(const std::wstring& Name);
    void BrowserLeeren();
    void StatusBar1_PanelClick(int panel);
    void OrdnerMerken();

    // Folder and file list.
    std::wstring Ordnerpfad(std::wstring& Ordner);
    void OrdnernameHervorheben();
    // A read asked for while a job runs follows the job; OrdnerLesen reads now, as a job.
    void OrdnerEinlesen(const std::wstring& Pfad);
    void OrdnerLesen(const std::wstring& Pfad);
    void DateilisteSortieren(int Nr);
    // The order number as DateilisteSortieren takes it (0 outside 0 to 5), and its columns'
    // widths, sort and list colour.
    static int Sortiernummer(int Nr);
    void SpaltenOrdnen(int Nr);
    void ListView1_ColumnClick(int spalte);
    void Zaehlen(bool auswahl);
    void Label1_Change();
    void Rolladen(const std::wstring& PlusMinus);
    void RolladenUmschalten();
    void Timer2_Timer();
    void RolladenListeFuellen();
    void ListView3_MouseUp(int Button);
    void FilterListeFuellen();
    void ComboListView3_MouseUp(int Button);
    void FilterAnwenden();
    void PfadzeileUmschalten();
    void OrdnerUeberDateiWaehlen();
    void PfadzeileKopieren();
    void GroessenInfo();
    void AnderenOrdnerWaehlen();

    // Album pages, settings and the title editor.
    void Check1_Click();
    void AlbumErstellenOeffnen(bool OeffnenMit);
    void BilderProSeiteEingeben();
    void RahmenlisteUmschalten();
    void RahmenListeFuellen();
    void ListView2_MouseUp(int Button);
    void TitelEditorUmschalten();
    void TitelAbbrechen();
    void mVorschauAlbumTitel();
    void CommandTitel_MouseUp(int Index, int Button);
    void TimerNeuName1_Timer();
    void Label2Setzen(long n);

    // Preview and file actions.
    void VorschauDateiZeigen(std::wstring Pfad);
    void VorschauBlaettern(const std::wstring& Richtung);
    void VorschauSchliessen();
    void TimerDia1_Timer();
    void DateiInPapierkorb();
    void DateiOeffnenFragen();
    void DiaFensterOeffnen();
    void CommandWeb1_MouseUp(int Index, int Button);
    std::wstring GewaehltePfad() const;

    // One job at a time: reads and the album writer let messages run.
    qx::Arbeitszustand zustand_;
    kit::ListenModell zeilen_;
    qx::Typnamen typen_;
    bool aktiviert_ = false;
    COLORREF designfarbe_ = RGB(0, 0, 128);
    std::wstring letzteMaus_;
    std::wstring GelesenerPfad;
    long dateienFile1_ = 0;  // files of the filter pattern
    long dateienFile2_ = 0;  // files of the folder
    std::wstring musterFile1_ = L"*.*";
    long long summe_ = 0;    // bytes of the listed files
    int rolladenOben_ = 0, rolladenHoehe_ = 0;
    wchar_t rolladenRichtung_ = L'+';
    int diaSekunden_ = 0, titelSekunden_ = 0;
    std::wstring akzeptierterTitel_, beispielVorher_;
};
