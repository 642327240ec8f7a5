#pragma once

#include "common/host/hauptfenster.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listbox.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/progressbar.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/treeview.h"
#include "common/kit/form.h"

#include <string>
#include <vector>

// One call of a public procedure of the test's main window.
struct HostAufruf {
    std::wstring Name;      // "Aktualisieren", "Umschalten", ...
    std::wstring Argument;  // the arguments as text, joined by "|"; empty without
    bool operator==(const HostAufruf&) const = default;
};

// The main window of a test: a hidden form with real controls under the names the
// host interface gives them, and procedures that record their calls instead of acting.
// Every control is created and visible (as a control; the form stays hidden); the
// status bar has five panels; the progress bar starts hidden with the range 0 to 100.
// Installs itself as the host while it lives and puts the previous one back after.
class TestHost final : public Hauptfenster {
public:
    TestHost();
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Fehlerliste's entries in order (FehlermeldungEN stays as the test sets it).
    std::vector<std::wstring> Fehlermeldungen;
    // Every other procedure's calls in order.
    std::vector<HostAufruf> Aufrufe;
    // What Abbruch sets Abgebrochen to (the user's answer to "Abbrechen?").
    bool AbbruchAntwort = true;

    kit::Form& Fenster() override { return fenster_; }
    kit::TextBox& Eingabefeld() override { return eingabefeld_; }
    kit::TextBox& Text1() override { return text1_; }
    kit::TextBox& Text1b() override { return text1b_; }
    kit::FileListBox& File1() override { return file1_; }
    kit::ProgressBar& ProgressBar1() override { return progressBar1_; }
    kit::StatusBar& StatusBar1() override { return statusBar1_; }
    kit::PictureBox& Picture1x() override { return picture1x_; }
    kit::Image& Image1x() override { return image1x_; }
    kit::Image& Image1() override { return image1_; }
    kit::ListView& ListView1() override { return listView1_; }
    kit::ListView& ListView2() override { return listView2_; }
    kit::ListBox& List1() override { return list1_; }
    kit::ListBox& List2() override { return list2_; }
    kit::Label& Label1() override { return label1_; }
    kit::Label& Gespeichert() override { return gespeichert_; }
    kit::PictureBox& PictureExplo() override { return pictureExplo_; }
    kit::TreeView& TreeView1() override { return treeView1_; }
    kit::Image& PictureTon() override { return pictureTon_; }

    void Fehlerliste(const std::wstring& Fehlermeldung) override;
    void Fehler() override;
    void Abbruch() override;
    bool OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                             const std::wstring& FTitel) override;
    void Recent_speichern(int Index) override;
    void Recent_einlesen(int Index) override;
    void Listspalten(bool Alle) override;
    void Listsuche() override;
    void Rolladen(const std::wstring& PlusMinus) override;
    void Aktualisieren(const std::wstring& Adresse) override;
    void Umschalten(int FSeite) override;
    void Form_Resize() override;
    void Nullschalter() override;
    void Ausblenden() override;
    void ProgrammInfoZeigen() override;
    kit::Image* Designbild() override { return &image1_; }

private:
    void Notieren(std::wstring name, std::wstring argument = L"");

    Hauptfenster* vorher_;
    // The form first, so that the controls go before it.
    kit::Form fenster_;
    kit::TextBox eingabefeld_;
    kit::TextBox text1_;
    kit::TextBox text1b_;
    kit::FileListBox file1_;
    kit::StatusBar statusBar1_;
    kit::ProgressBar progressBar1_;
    kit::PictureBox picture1x_;
    kit::Image image1x_;
    kit::Image image1_;
    kit::PictureBox pictureExplo_;
    kit::TreeView treeView1_;
    kit::ListView listView1_;
    kit::ListView listView2_;
    kit::ListBox list1_;
    kit::ListBox list2_;
    kit::Label label1_;
    kit::Label gespeichert_;
    kit::Image pictureTon_;
};
