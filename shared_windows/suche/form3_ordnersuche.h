#pragma once

#include "common/kit/controls/checkbox.h"
#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/controls/treeview.h"
#include "common/kit/fenster.h"
#include "common/kit/form.h"
#include "common/util/arbeitszustand.h"
#include "common/util/fenstereffekte.h"
#include "common/util/schleifentakt.h"
#include "shared_windows/listendialog/listenknopf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qx {
class Webansicht;
}

// The search window: finds folders and files in the index list, a text file of every folder
// and file of the system drive (or all drives) that the window builds on request, and hands a
// found path to the main window, the album editor or the copier.
class Form3_Ordnersuche : public kit::Form {
public:
    Form3_Ordnersuche();
    ~Form3_Ordnersuche() override;

    // Zelqor's build: the short-text question up to three characters, the pause also on
    // pending input, the working folder as third hint folder, no design picture.
    static inline bool Zelqorbau = false;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, int x, int y) override;

    // Public procedures.
    void Suchmaschine(const std::wstring& OrdnerDatei, std::wstring& Suchtext);
    void SucheTextinSuchmaschinenDatei(const std::wstring& FOrdnerDatei, std::wstring FSuchtextA,
                                       const std::wstring& FSuchtextB, int FListviewNr, long FSuchmax,
                                       const std::wstring& FZeilenAnfang, const std::wstring& FZeilenEnde,
                                       const std::wstring& TrennzeicheninZeile);
    void SucheStarten();
    void SuchlaufAusfuehren(int art);
    void SuchmodusLesen();
    void IndexlistenHinweisZeigen();
    std::wstring Indexlistezeitdifferenz() const;
    void IndexlisteStatusZeigen();
    void LEDSchalten(bool laeuft);
    void ErgebnisSpalten(int ansicht);
    void ErgebnisDetailsErgaenzen();
    void FortschrittSuche(double wert, bool zeigen);
    void SuchwoerterMarkieren();
    void DateinameMarkieren();
    int PfadKopieren();
    void MitProgrammOeffnen();
    void DateiDirektStarten();
    void DateiInPapierkorb();
    void SammelKopieren();
    void VorschauEinAus(bool ein);
    void VorschauSeiteSchreiben(std::wstring datei);
    void NaechsteDateiZeigen(const std::wstring& richtung);
    void VorschauSchliessen();
    void SuchvorlagenZeigen();
    void DurchsuchteOrdnerLesen();

    // Whether a job (a build, a search, a collect copy) runs.
    bool Laeuft() const { return zustand_.Beschaeftigt(); }

    // The user's actions, as the controls and menus raise them.
    void LabelSuche_Click();
    void LabelIndexliste_Click();
    void LabelG_Click();
    void Label1_Click();
    void ListView2_ColumnClick(int spalte);  // spalte from 1
    void Label6_MouseUp(int Index);
    void mnuIndexListe_Click();
    void mnuIndexListeX_Click(int Index);
    void mnuSucheX_Click(int Index);
    void mnuInfoX_Click(int Index);
    void StatusBar1_PanelClick(kit::Panel& panel);
    void Timer1_Timer();
    void ListView2_MouseUp(int button);
    void ListView2_DblClick();
    void Label7_MouseUp(int Index, int button);
    void Command3_MouseUp(int Index, int button);
    void CommandWeb1_MouseUp(int Index, int button);
    void TimerDia1_Timer();
    void Command4_Click();
    void ComboListView3_MouseUp(int button);
    void mnuOrdnerX_Click(int Index);
    void mnuDurchsuchteOrdner_Click();
    void Command5_Click();

    // Window variables.
    bool AbbruchSuche = false;
    std::wstring PfadIndexliste, PfadHauptOrdnerliste;
    bool SpaltenEingerichtet = false;
    std::wstring LetztesSteuerelement;
    int Suchmodus = 3;
    bool AlleLaufwerke = false;
    bool Exaktmodus = false;
    std::int64_t Trefferzahl = 0;
    std::wstring Ergebnistext;
    int DiaSekunden = 0;
    SYSTEMTIME Startzeit{}, Endzeit{};

    // Controls.
    kit::Label Label2, Label2b, Label3, LabelIndexliste, Label5, LabelSuche, LabelG, Label4, Label1;
    kit::TextBox Text2, Text1b;
    kit::CommandButton Command4, Command5;
    kit::ListView ComboListView3, ListView2;
    kit::Image PictureLED, PictureLEDb, Image1;
    kit::CheckBox Check1, Check2;
    kit::ControlArray<kit::Label> Label6, Label7;
    kit::TreeView TreeView1;
    kit::ControlArray<kit::CommandButton> Command3;
    kit::ControlArray<Listenknopf> CommandWeb1;
    kit::RichTextBox Text1;
    kit::PictureBox PictureWeb1, PictureWebMenu1;
    std::unique_ptr<qx::Webansicht> WebBrowser1;
    kit::Timer TimerDia1, Timer1;
    kit::StatusBar StatusBar1;
    kit::ProgressBar ProgressBar1;
    kit::ImageList ImageList2;
    kit::FileListBox File1;

    // Menus.
    kit::Menu mnuIndexListe, mnuSuche, mnuOrdner, mnuDurchsuchteOrdner, mnuInfo;
    kit::MenuArray mnuIndexListeX, mnuSucheX, mnuOrdnerX, mnuInfoX;

protected:
    SIZE StartGroesse() const override { return SIZE{12795, 9105}; }

private:
    void Gestalten();
    void MenuesAnlegen();
    void BilderLaden();
    void DesignHintergrundLesen();
    void HervorhebungZuruecksetzen(const std::wstring& name, kit::Label* label = nullptr);
    void SucheInfoZeigen();
    void SystemsteuerungOeffnen();
    void EscTaste();
    // Whether the first or the last result row has its length column filled.
    bool DetailsGefuellt() const;
    // Whether the view shows the detail columns.
    bool DetailsSichtbar() const;
    // Marks the row, scrolls it into view and colours the arrow buttons red at the ends
    // (k from 1; past the last row only the down arrow).
    void VorschauZeileMarkieren(int k);
    // Left button: the properties of the marked path; other buttons: open it with a chosen
    // program. The window stops being on top first.
    void InfoOderOeffnen(int button);
    // The pause test of the build and the search: false stops the job.
    bool Weiter();
    // Lets events run and steps the bar at most once per interval.
    void Takt(double wert);
    // Shows the hits found since the last call, newest first.
    void TrefferZeigen();
    void ZeileAnhaengen(kit::Zeile zeile);
    void Abschliessen();
    // The whole text of Text1 in the box's own font, black, not bold; nothing selected.
    void Text1Zuruecksetzen();
    // Column 3 of the marked row; empty without one.
    std::wstring MarkierterPfad() const;
    // The path Text1 hands to other windows: its text without line breaks.
    std::wstring Uebergabepfad() const;
    // Column 2, else column 3 of the row when it names an existing file; else empty.
    std::wstring Oeffnungsdatei(const kit::ListItem& zeile) const;
    void AnHauptfensterUebergeben(const std::wstring& pfad);

    kit::ListenModell ergebnisse_;
    std::vector<kit::Zeile> treffer_;  // the hits of the search, oldest first
    std::size_t gezeigt_ = 0;          // of them in the list
    qx::Arbeitszustand zustand_;
    bool schliessen_ = false;   // closing asked for while a job runs
    bool nachArbeit_ = false;   // the close that waited for the job's end
    Schleifentakt takt_{kSchrittAbstandMs};
    Schleifentakt anzeigeTakt_{500};
};

// Keeps the search window above all other windows (ein) or releases it, without moving or
// sizing it; nothing while the window is not loaded.
inline void SucheImVordergrund(bool ein) { qx::ImVordergrund(kit::Fenster<Form3_Ordnersuche>().hWnd(), ein); }
