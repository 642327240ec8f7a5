#pragma once

#include <windows.h>

#include <string>

namespace kit {
class Form;
class TextBox;
class FileListBox;
class ProgressBar;
class StatusBar;
class PictureBox;
class Image;
class ListView;
class TreeView;
class ListBox;
class Label;
}  // namespace kit

// The main window as every other window and the utility layer reach it by name:
// Quendrix's Form1 and Zelqor's main window provide it (some members are empty in Zelqor).
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // Public variables.
    std::wstring Buch;             // current address of the address line
    std::wstring FehlermeldungEN;  // the error list
    long ZeitvergangeneProgramm = 0;  // clock seconds since start
    bool Abgebrochen = false;      // cancel flag of long loops
    int Rolladenhöhe = 0;          // full height of the list panel after each layout (twips)

    // The window itself (Icon, hWnd, BackColor, Caption, MousePointer, Show, Visible, SetFocus).
    virtual kit::Form& Fenster() = 0;

    // Controls.
    virtual kit::TextBox& Eingabefeld() = 0;
    virtual kit::TextBox& Text1() = 0;
    virtual kit::TextBox& Text1b() = 0;
    virtual kit::FileListBox& File1() = 0;
    virtual kit::ProgressBar& ProgressBar1() = 0;
    virtual kit::StatusBar& StatusBar1() = 0;
    virtual kit::PictureBox& Picture1x() = 0;
    virtual kit::Image& Image1x() = 0;
    virtual kit::Image& Image1() = 0;
    virtual kit::ListView& ListView1() = 0;
    virtual kit::ListView& ListView2() = 0;
    virtual kit::ListBox& List1() = 0;
    virtual kit::ListBox& List2() = 0;
    virtual kit::Label& Label1() = 0;
    virtual kit::Label& Gespeichert() = 0;
    virtual kit::PictureBox& PictureExplo() = 0;  // the explorer view (tree and detail list)
    virtual kit::TreeView& TreeView1() = 0;       // the drive tree
    virtual kit::Image& PictureTon() = 0;         // the sound indicator

    // Public procedures.
    virtual void Fehlerliste(const std::wstring& Fehlermeldung) = 0;
    virtual void Fehler() = 0;
    virtual void Abbruch() = 0;
    // Shows the list dialog on the section; whether it is showing.
    virtual bool OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                                     const std::wstring& FTitel) = 0;
    virtual void Recent_speichern(int Index) = 0;
    virtual void Recent_einlesen(int Index) = 0;
    virtual void Listspalten(bool Alle) = 0;
    virtual void Listsuche() = 0;
    virtual void Rolladen(const std::wstring& PlusMinus) = 0;
    virtual void Aktualisieren(const std::wstring& Adresse) = 0;
    virtual void Umschalten(int FSeite) = 0;
    virtual void Form_Resize() = 0;
    virtual void Nullschalter() = 0;
    virtual void Ausblenden() = 0;
    // The program information box.
    virtual void ProgrammInfoZeigen() = 0;
    // The picture of the main window's design that other windows may take as their
    // background; nullptr where the main window has none.
    virtual kit::Image* Designbild() = 0;
};

// The running program's main window; set by the program (or a test) before any other
// window or utility uses it.
Hauptfenster& Host();
bool HostVorhanden();
void HostSetzen(Hauptfenster* host);
