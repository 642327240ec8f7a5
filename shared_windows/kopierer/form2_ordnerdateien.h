#pragma once

#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/frame.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/optionbutton.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/timer.h"
#include "common/kit/form.h"
#include "shared_windows/kopierer/dateistapel.h"
#include "shared_windows/kopierer/kopiererseite.h"
#include "shared_windows/kopierer/undojournal.h"

#include <functional>
#include <optional>
#include <string>

// The two-pane copier window "ABKopierer": two instances of one pane class side by side, the
// middle column between them, the info line, the status bar with progress and busy light, the
// divider and the window's menus. The design's twin names are references into the panes.
class Form2_OrdnerDateien : public kit::Form, private Kopiererumgebung {
public:
    Form2_OrdnerDateien();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_KeyUp(int& keyCode, int shift) override;

    // Opening a folder in a pane (the search window and the other windows call these).
    void OrdnerAlles1(std::wstring& SOrdner) { seite1_.OrdnerAlles(SOrdner); }
    void OrdnerAlles1b(std::wstring& SOrdner) { seite2_.OrdnerAlles(SOrdner); }
    std::wstring OrdnerInfos1(std::wstring& Ordner) { return seite1_.OrdnerInfos(Ordner); }
    std::wstring OrdnerInfos1b(std::wstring& Ordner) { return seite2_.OrdnerInfos(Ordner); }
    void AnzahlDateien1() { seite1_.AnzahlDateien(); }
    void AnzahlDateien1b() { seite2_.AnzahlDateien(); }
    void SortierartWaehlen1(int Modus) { seite1_.SortierartWaehlen(Modus); }
    void SortierartWaehlen1b(int Modus) { seite2_.SortierartWaehlen(Modus); }
    void Rolladen(const std::wstring& PlusMinus) { seite1_.Rolladen(PlusMinus); }
    void Rolladenb(const std::wstring& PlusMinus) { seite2_.Rolladen(PlusMinus); }
    void RecentOrdner1Lesen() { seite1_.RecentOrdnerLesen(); }
    void RecentOrdner1bLesen() { seite2_.RecentOrdnerLesen(); }
    // The pane by number: 2 the right one, anything else the left.
    Kopiererseite& Seite(int Links1_Rechts2) override { return Links1_Rechts2 == 2 ? seite2_ : seite1_; }
    void OrdnerEinlesen(const std::wstring& Wert, int Links1_Rechts2) { Seite(Links1_Rechts2).OrdnerEinlesen(Wert); }
    void Treeview1_Klick(const std::wstring& TOrdner, int Links1_Rechts2) { Seite(Links1_Rechts2).Treeview1_Klick(TOrdner); }
    void AdresszeilenListeFuellen(int Links1_Rechts2) { Seite(Links1_Rechts2).AdresszeilenListeFuellen(); }
    void NeuenOrdnerErstellen(int Links1_Rechts2) { Seite(Links1_Rechts2).NeuenOrdnerErstellen(); }

    // Window procedures.
    void NullschalterSeite(bool Seitelinks, bool Seiterechts);
    void SchieberEinrasten() override;
    void HervorhebungZuruecksetzen(const std::wstring& name) override;
    void DesignHintergrundLesen();
    void LEDSchalten(bool laeuft) override;
    void FortschrittKopierer(double maximum, double schritt, bool zeigen, int seite) override;
    void FokusWiederherstellen();
    int AbbruchKopierer(const std::wstring& FMeldetext) override;
    // One batch of file operations between the panes: the pairs carried out, whether it was
    // cancelled, the failures; the busy light stays red for the caller to switch back.
    qx::Stapelergebnis File_Verschieb0_Kopier1_Lösch2_Neuname3(const std::wstring& FQuelldateien,
                                                              const std::wstring& FZieldateien, int modus,
                                                              int Links1_Rechts2);
    // Moves (0) or copies (1) the marked files of the pane Links1_Rechts2 into the other
    // pane's folder, or deletes them into the recycle bin (2).
    void MarkierteDateienBearbeiten(int Vorgang, int Links1_Rechts2) override;
    // The names of the files of the folder pane 1 / pane 2 last read, hidden ones included.
    qx::Pfadmenge Ordner1_AlleDateiNamen() { return AlleDateiNamen(1); }
    qx::Pfadmenge Ordner1b_AlleDateiNamen() { return AlleDateiNamen(2); }
    // The journal of the last move, copy or rename, and its undo and redo.
    void UndoListeLeeren() { ListViewUndo.clear(); }
    void RedoListeLeeren() { ListViewRedo.clear(); }
    void Wiederherstellen1x();
    void CommandK_Click(int Index);
    void CommandK_MouseMove(int Index);
    void mnuFunktionenX_Click(int Index);
    qx::Journal ListViewUndo, ListViewRedo;
    // True when the folder lies in a system area; the user was told and may open it outside.
    bool Folder_SystembOrdnerTrueFalse(const std::wstring& FOrdner);
    void SuchfensterOeffnen() override;
    std::wstring mHilfsprogramm_exe();
    void HilfsprogrammStarten(int modus);
    void Fehlermeldungen();
    void Labelinfo_Click();
    void SpeicherplatzZeigen(const std::wstring& name);
    void Picture2_MouseUp(int Index, int Button);
    void MerkOrdnerMenuLesen();
    // Marks: cleared in one pane, compared by time with the other pane, restored from the
    // history of file operations ("&Verlauf").
    void AuswahlAufheben1() { seite1_.AuswahlAufheben(); }
    void AuswahlAufheben1b() { seite2_.AuswahlAufheben(); }
    std::optional<long long> AnzahlAuswahl(int Links1_Rechts2) { return Seite(Links1_Rechts2).AnzahlAuswahl(); }
    void AllesMarkieren(int Links1_Rechts2) { Seite(Links1_Rechts2).AllesMarkieren(); }
    void MarkierteVergleichen(int Links1_Rechts2) override;
    void FilterDateienVergleichen();
    void MarkierungenMenuLesen();
    void mnuMarkierungABX_Click(int Index);
    void mnuEinstellungen_Click();
    void mnuEinstellungenX_Click(int Index);
    void Layout();

    // Controls of the window.
    kit::Image Image1;
    kit::StatusBar StatusBar1;
    kit::ProgressBar ProgressBar1;
    kit::PictureBox PictureLED, PictureLEDb;
    kit::Label Labelinfo_, LabelAbbrechen, Labelschieber, LabelGleich;
    kit::Frame FrameLinie;
    kit::Zeitgeber Timer1;
    kit::ImageList ImageList1_, ImageList2_, ImageListTreeView_;
    kit::ControlArray<kit::PictureBox> Picture2;
    kit::ControlArray<kit::OptionButton> Option2;
    kit::ControlArray<kit::CommandButton> CommandK;

    // Menus.
    kit::Menu mnuDatei, mnuMerkOrdnerMerken, mnuÖffnenListeOrdnerMerker, mnuEinstellungen, mnuRecentanzahlmaximal, mnuBearbeiten,
        mnuVerlauf, mnuÖffenListeMarkierung,
        mnuExtern, mnuSucheAB, mnuAlbumDia, mnuDesign, mnuInfo, mnuBeenden;
    kit::MenuArray mnuDateiX, mnuMerkOrdnerMerkenX, mnuMerkOrdnerMX, mnuEinstellungenX, mnuRecentanzahlmaximalX, mnuFunktionenX, mnuMarkierungABX,
        mnuExternX, mnuSucheABX, mnuDesignX, mnuInfoX;

private:
    Kopiererseite seite1_{1, *this};
    Kopiererseite seite2_{2, *this};

public:
    // The design's names of the panes' controls.
    kit::ListView &ListView1 = seite1_.ListView1, &ListView1b = seite2_.ListView1;
    kit::ListView &ListView3 = seite1_.ListView3, &ListView3b = seite2_.ListView3;
    kit::RichTextBox &Eingabefeld = seite1_.Eingabefeld, &EingabefeldB = seite2_.Eingabefeld;
    kit::TextBox &Adresszeile = seite1_.Adresszeile, &Adresszeile1b = seite2_.Adresszeile;
    kit::FileListBox &File1 = seite1_.File1, &File1b = seite2_.File1;
    kit::TreeView &TreeView1 = seite1_.TreeView1, &TreeView1b = seite2_.TreeView1;
    kit::ControlArray<kit::Label> &Label1 = seite1_.Label1, &Label1b = seite2_.Label1;
    kit::ControlArray<kit::OptionButton> &Option1 = seite1_.Option1, &Option1b = seite2_.Option1;
    kit::ControlArray<kit::TextBox> &Eingabefeld1 = seite1_.Eingabefeld1, &Eingabefeld1b = seite2_.Eingabefeld1;
    kit::PictureBox &Picture5 = seite1_.Picture5, &Picture5b = seite2_.Picture5;
    kit::PictureBox &Picture6 = seite1_.Picture6, &Picture6b = seite2_.Picture6;
    kit::Image &AdresspfeilB = seite1_.AdresspfeilB, &AdresspfeilB1b = seite2_.AdresspfeilB;
    std::wstring &Seitenordner1 = seite1_.Seitenordner, &Seitenordner1b = seite2_.Seitenordner;

    // Window state.
    bool Aktiviert = false;
    std::wstring LetztesSteuerelement;
    bool Abbruchwunsch_ = false;
    std::wstring EingeleseneOrdner_;
    int AktiveSeite_ = 1;
    std::wstring LetzteListe_;
    std::wstring Hilfsprogrammname;
    bool Schieberbewegung = false;
    int Schieberversatz = 0;
    double Baumstandardhoehe_ = 0;

protected:
    SIZE StartGroesse() const override { return SIZE{12180, 9090}; }

private:
    // What the panes reach of the window.
    kit::Form& Fenster() override { return *this; }
    kit::Label& Labelinfo() override { return Labelinfo_; }
    COLORREF Infotextfarbe() const override { return infotextfarbe_; }
    COLORREF Standardtextfarbe() const override { return standardtextfarbe_; }
    kit::ImageList& ImageList1() override { return ImageList1_; }
    kit::ImageList& ImageList2() override { return ImageList2_; }
    kit::ImageList& ImageListTreeView() override { return ImageListTreeView_; }
    void Statustext(int seite, const std::wstring& text) override;
    bool& Abbruchwunsch() override { return Abbruchwunsch_; }
    qx::Arbeitszustand& Zustand() override { return zustand_; }
    std::wstring& EingeleseneOrdner() override { return EingeleseneOrdner_; }
    int& AktiveSeite() override { return AktiveSeite_; }
    std::wstring& LetzteListe() override { return LetzteListe_; }
    double& Rolloben() override { return rolloben_; }
    double& Rollhoehe() override { return rollhoehe_; }
    double Baumstandardhoehe() const override { return Baumstandardhoehe_; }

    void Gestalten();
    void MenuesAnlegen();
    void EinstellungsmenueAnlegen();
    void VerlaufsmenueAnlegen(int anzahl);
    // A step of a walk over rows: the progress every 300 rows, the input question; false stops.
    bool Walkschritt(int zeile, int seite, Schleifentakt& takt);
    // "Einstellungen..." with the capacity of the lists in its second column.
    void EinstellungsmenueBeschriften();
    // The menus and drop lists that show the lists of the settings file.
    void EinstellungslistenNeuLesen();
    void Schieber_MouseDown(int x);
    void Schieber_MouseMove(int x);
    void Schieber_MouseUp();
    void Statusklick(int panel);

    // One file operation under way: its folders, texts and what it reports.
    struct Vorgangslage {
        int Vorgang = 0, Links1_Rechts2 = 1;
        std::wstring Quellordner, Zielordner, Frage, Titel, BlockNr;
        std::wstring Fehler;                  // what the batches or the bin left undone
        std::wstring Quellen, Ziele, Umbenannte;  // the lists of the history record
        std::function<bool(int)> Abbrechen;   // the cancel check of entry i
    };
    qx::Pfadmenge AlleDateiNamen(int Links1_Rechts2);
    bool LoeschenInPapierkorb(Vorgangslage& lage);
    bool VerschiebenKopieren(Vorgangslage& lage);
    void Meldung(const std::wstring& text, const std::wstring& titel);

    COLORREF infotextfarbe_ = RGB(0, 0, 128);
    COLORREF standardtextfarbe_ = 0;
    double rolloben_ = 0, rollhoehe_ = 0;
    qx::Arbeitszustand zustand_;
};
