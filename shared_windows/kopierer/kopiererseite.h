#pragma once

#include "common/kit/controls/commandbutton.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listenmodell.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/menu.h"
#include "common/kit/controls/optionbutton.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "common/kit/controls/treeview.h"
#include "common/util/arbeitszustand.h"
#include "common/util/dateidetails.h"
#include "shared_windows/kopierer/kopiererlayout.h"

#include <optional>
#include <string>
#include <vector>

class Kopiererseite;
class Schleifentakt;

// What a pane of the copier reaches of its window: the shared info line, progress bar, busy
// light and status panels, the other pane, and the window's state that both panes share.
class Kopiererumgebung {
public:
    virtual ~Kopiererumgebung() = default;

    virtual kit::Form& Fenster() = 0;
    virtual kit::Label& Labelinfo() = 0;
    virtual COLORREF Infotextfarbe() const = 0;
    virtual COLORREF Standardtextfarbe() const = 0;
    virtual kit::ImageList& ImageList1() = 0;
    virtual kit::ImageList& ImageList2() = 0;
    virtual kit::ImageList& ImageListTreeView() = 0;
    // The status panel of pane seite (1 or 2): text, or no picture.
    virtual void Statustext(int seite, const std::wstring& text) = 0;
    virtual void FortschrittKopierer(double maximum, double schritt, bool zeigen, int seite) = 0;
    virtual void LEDSchalten(bool laeuft) = 0;
    virtual void SchieberEinrasten() = 0;
    virtual void HervorhebungZuruecksetzen(const std::wstring& name) = 0;
    virtual void SuchfensterOeffnen() = 0;
    // A file operation on the marked files of pane Links1_Rechts2 (2: into the recycle bin).
    virtual void MarkierteDateienBearbeiten(int Vorgang, int Links1_Rechts2) = 0;
    // Compares the marked files of pane Links1_Rechts2 with their partners in the other pane.
    virtual void MarkierteVergleichen(int Links1_Rechts2) = 0;
    // The cancel question; no value when nothing was pending, else 1 (go on) or 2 (stop).
    virtual int AbbruchKopierer(const std::wstring& meldetext) = 0;
    virtual bool& Abbruchwunsch() = 0;
    // The window's one job at a time: a pane's read and a file operation are jobs; a read
    // asked for while one runs follows its end.
    virtual qx::Arbeitszustand& Zustand() = 0;
    // The folders read since the window was loaded ("@" & lower-cased folder & "@").
    virtual std::wstring& EingeleseneOrdner() = 0;
    virtual int& AktiveSeite() = 0;
    virtual std::wstring& LetzteListe() = 0;
    // The other pane.
    virtual Kopiererseite& Seite(int nummer) = 0;
    // The roll geometry of the drop lists, one pair for the window.
    virtual double& Rolloben() = 0;
    virtual double& Rollhoehe() = 0;
    virtual double Baumstandardhoehe() const = 0;
};

// One folder pane of the copier: address bar and drop list, folder tree, sorted file list with
// its label row, sort buttons and counts, filter row, and the pane's menus. Both panes are this
// class; what differs is data of the instance.
class Kopiererseite {
public:
    Kopiererseite(int nummer, Kopiererumgebung& umgebung);
    Kopiererseite(const Kopiererseite&) = delete;
    Kopiererseite& operator=(const Kopiererseite&) = delete;

    const int Nummer;  // 1 left, 2 right

    // Creation, layout, visibility.
    void Erstellen(kit::Container& fenster);
    void Anordnen(const qx::Seitenlayout& platz);
    // Shows (true) or hides every control of the pane; drop lists and overlays hide always.
    void Zeigen(bool sichtbar);
    bool Sichtbar() const { return TreeView1.Visible(); }
    void MenuesAnlegen(int anzahl);

    // Reading, sorting, counts.
    void OrdnerAlles(std::wstring& SOrdner);
    void OrdnerAlles(const std::wstring& SOrdner)
    {
        std::wstring ordner = SOrdner;
        OrdnerAlles(ordner);
    }
    // Reads the folder now; for the window's own job, which reads a pane anew inside it.
    void OrdnerAllesImVorgang(std::wstring& SOrdner);
    void OrdnerAllesImVorgang(const std::wstring& SOrdner)
    {
        std::wstring ordner = SOrdner;
        OrdnerAllesImVorgang(ordner);
    }
    void OrdnerEinlesen(const std::wstring& Wert);
    std::wstring OrdnerInfos(std::wstring& Ordner);
    void AnzahlDateien();
    void SortierartWaehlen(int Modus);
    void SortierungAnwenden(int Modus);
    void Spaltenklick(int spalte);
    void OrdnerBereitPruefen(const std::wstring& Ordner);
    void OrdnerOeffnenDialog();
    void Label1_MouseUp(int Index);
    void Label1_MouseMove(int Index);
    void ListView1_MouseUp(int Button);
    void Option1_MouseUp(int Index, int Button);

    // Tree.
    void OrdnerbaumAufbauen();
    void OrdnerknotenOeffnen(std::wstring Wert);
    void Treeview1_Klick(std::wstring TOrdner);
    void NeuenOrdnerErstellen();
    void BaumStrecken();
    void Baummenue();

    // Address field and drop list.
    std::wstring Eingabefeld_Seltext();
    void AdresszeilenListeFuellen();
    void Rolladen(const std::wstring& PlusMinus);
    void Rollschritt();
    void Listenpfeil_MouseUp(int Button);
    void Adressliste_MouseUp();
    void GanzeZeile();
    void PfadzeileKopieren();
    void Picture6_MouseUp(int Button);

    // Menus.
    void RecentOrdnerLesen();
    void MehrOrdner_Click(int Index);
    void OrdnerMenu_Click(int Index);

    // Marks: the count label written from the marked rows (no value when the user stopped at
    // the input question), every row marked, every mark cleared; the marked rows' places
    // (from 1) in list order.
    std::optional<long long> AnzahlAuswahl();
    void AllesMarkieren();
    void AuswahlAufheben();
    std::vector<int> MarkierteStellen() const;
    // False when input is pending and the user stops at the question (tested once per interval).
    static bool WeiterBeiEingabe(Schleifentakt& takt);

    // The selected file of the list; empty when none.
    std::wstring GewaehlteDatei() const;
    std::wstring Seitenordner;      // the folder shown, ending in "\"
    std::wstring LetzterBaumpfad;   // the last path the tree walked to

    // Controls (the pane-2 twins carry "b" in the window's names).
    kit::ControlArray<kit::Label> Label1;
    kit::PictureBox Picture5, Picture6;
    kit::RichTextBox Eingabefeld;
    kit::Image Pfeilmini, PfeilminiB, Adresspfeil, AdresspfeilB;
    kit::Label AdresseAus;
    kit::TextBox Adresszeile;
    kit::TreeView TreeView1;
    kit::ControlArray<kit::CommandButton> CommandOrdner1;
    kit::ListView ListView1;
    kit::FileListBox File1;
    kit::ControlArray<kit::OptionButton> Option1;
    kit::ControlArray<kit::CommandButton> Command2;
    kit::ControlArray<kit::TextBox> Eingabefeld1;
    kit::ControlArray<kit::CommandButton> CommandDatei1;
    kit::ListView ListView3;
    kit::Zeitgeber Timer2;

    // Menus: "&1. Ordner" / "&2. Ordner" with the recent folders and the lower items, and the
    // tree's pop-up menu.
    kit::Menu mnuOrdner1, mnuÖffnenListeOrdner1;
    kit::MenuArray mnuOrdner1X, mnuMehrOrdner1X;
    kit::Menu mnuOrdnerMenu1;
    kit::MenuArray mnuOrdnerMenu1X;

    // The rows of the file list.
    kit::ListenModell Zeilen;
    unsigned long long Gesamtbytes = 0;
    long long Gelistet = 0, Alle = 0;
    std::wstring Anzahlkopie;  // the count label as the last count wrote it

private:
    std::wstring Sektion() const { return Nummer == 1 ? L"Recent_OrdnerAB1" : L"Recent_OrdnerAB1b"; }
    std::wstring Praefix() const { return Nummer == 1 ? L"1.Ordner: " : L"2.Ordner: "; }
    Kopiererseite& Andere() { return umgebung_.Seite(3 - Nummer); }
    void Adresse(const std::wstring& text);  // written by the program: the change does nothing
    void Einlesen(const std::wstring& ordner, const std::wstring& muster);
    void BaumEbeneFuellen(const std::wstring& ebene);
    void Knotenfarbe(kit::Node knoten);
    std::wstring RecentPfad(int eintrag);

    Kopiererumgebung& umgebung_;
    qx::Typnamen typen_;
    std::wstring angefragt_;  // the path asked for, named by the readiness notice
    // The subfolders the last reading listed, so the tree lists that level no second time.
    std::wstring gelesenerOrdner_;
    std::vector<std::wstring> unterordner_;
};
