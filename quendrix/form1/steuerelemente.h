#pragma once

#include "common/kit/controls/checkbox.h"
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

namespace quendrix {

// The main window's controls, timers and menu entries of its own concerns, as its design
// places them; Form1 derives from it, form1_gestalt and each concern's file set them up.
// The menu entries that belong to no concern are in Menueleiste.
struct Form1Steuerelemente {
    kit::Toolbar Toolbar1, Toolbar2;
    // Address bar.
    kit::PictureBox Picture3, Picture2, Picture4;
    kit::Label LabelZ;
    kit::TextBox Eingabefeld_, Adresszeile;
    kit::Image Pfeilmini, PfeilminiB, Adresspfeil, AdresspfeilB;
    // Content area.
    kit::PictureBox Picture1;
    kit::Image Image1_, Ordner1, Ordner1b;
    kit::Label Label1_, Label1b, Label11, Label11b;
    kit::TextBox Text2, Text3;
    kit::Label Labeltext2, Labeltext2b, Labeltext3, Labeltext3b;
    kit::FileListBox File1_;
    kit::FileListBox File2;  // hidden: the folder of File1, every file, no filter
    kit::Shape Linie;
    // Filter row.
    kit::TextBox Text1_, Text1b_;
    kit::Shape Shape1;
    kit::Image Picture5, Picture5b, PictureTon_;
    kit::Label LabelPCFilter, Label2, Label2b, Label3, Label8, Label7, Label9;
    kit::ControlArray<kit::Label> Label12;
    kit::ControlArray<kit::ListBox> List3;
    // Save row.
    kit::CheckBox Check1;
    kit::Label Label4, Label5, Label6, Gespeichert_, GespeichertB;
    kit::Image Speichern, SpeichernB, Aus, AusB;
    // Rename frame.
    kit::Frame Frame1;
    kit::TextBox Text4, Text4b, Text4c;
    kit::CommandButton Command1, Command2;
    kit::Image undo;
    kit::Label Label10;
    // Explorer view.
    kit::TreeView TreeView1_;
    kit::PictureBox LinieExplo, PictureExplo_;
    kit::Image ImageExplo;
    kit::Label LabelExplo;
    kit::ListView ListView1_;
    // Web view.
    kit::PictureBox PictureWeb1;
    kit::CommandButton CommandWeb1;
    // Panels, work lists and scratch surface.
    kit::ListView ListView2_;
    kit::RichTextBox RichTextBox1;
    kit::ListBox List1_, List2_;
    kit::PictureBox Picture1x_;
    kit::Image Image1x_;
    // Bottom.
    kit::StatusBar StatusBar1_;
    kit::ProgressBar ProgressBar1_;
    kit::ImageList ImageList2, ImageList3, ImageList4;
    // Timers.
    kit::Timer Timer1, TimerStarten, Timer3, Timer2Rezise, TimerFilter;
    // Menus.
    kit::Menu mnuDatei, mnuBeenden, mnuAnsicht, mnuSchaltertoene, mnuHilfe;
    kit::MenuArray mnuFensterPosition, mnuHilfeX;
    // "&Datei": the folder and file lists as submenus, the opened entries in the menu itself.
    kit::Menu mnuRecentOrdnerliste, mnuRecentMerkListe, mnuRecentTrenner, mnuBeendenTrenner;
    kit::MenuArray mnuRecentOrdner, mnuRecentMerken, mnuRecent;
    // "&Bearbeiten" and "&Programme": the program slots (element N is slot N).
    kit::Menu mnuBearbeiten, mnuProgramme2, mnuÖffnenMit2;
    kit::MenuArray mnuProgramme2Liste;
    kit::Menu mnuProgramme, mnuProgrammwählen, mnuÖffnenMit, mnuÖffnenListeProgramme, mnuProgrammTrenner1,
        mnuProgramminfos, mnuProgrammTrenner2, mnuEinstellungFormatProgramm, mnuProgrammsuchen;
    kit::MenuArray mnuBearbeitenMit, mnuÖffnenMitProgramm, mnuProgrammauswahl;
    // Text panel: the hidden copy of the panel that is printed, and the print job's timer.
    kit::RichTextBox RichTextBox2;
    kit::Timer TimerDrucker;
    // The settings text file: "E&instellungen" of "&Datei".
    kit::Menu mnuEinstellungen, mnuEinstellungenlöschen;
    kit::MenuArray mnuUpdateMerkdaten;
    // File actions; TimerFoto paces the screen copy.
    kit::Timer TimerFoto;
    kit::Menu mnuKopierenDateiNach, mnuAllesauswählen, mnuListlöschen, mnuPapierkorb, mnuUmbenennen,
        mnuRückgängigmachen, mnuNeuerOrdner, mnuVerknüpfungerstellen, mnuDateiInfo, mnuDateiOrdner,
        mnuDateiNamekopieren, mnuBildschirmkopie;
    kit::MenuArray mnuKopiereninOrdner, mnuDateiverknüpfungerstellenX, mnuBildschirmfoto, mnuDruckenX,
        mnuSymbolDesktop;
    // Toolbars' pictures: the main toolbar's three sizes, the menu pictures, the programs toolbar.
    kit::ImageList ImageList1a, ImageList1b, ImageList1c, ImageListMENUICON;
    kit::ImageList ImageList5icon;
};

}  // namespace quendrix
