#pragma once

#include <string>

namespace quendrix {

class Form1;

// The program selection list: every program file of the computer in the list panel, the
// remembered ones marked, or the programs of the program-files folder in the detail list.
// Form1 forwards its menu entries and the list's right click here (form1_programmauswahl).
class Programmauswahlteil {
public:
    explicit Programmauswahlteil(Form1& form1);

    // Index 0 searches the computer anew, 1 shows the last list, 2 switches the toolbar's defaults.
    void mnuProgrammauswahl_Click(int Index);
    // The program list in the list panel; suchen writes its file anew over all drives first.
    void SuchmaschineProgramme(bool suchen);
    // The right click: the marked program in the address line with its icon, its version
    // text and, on OK, the system's properties of the file.
    void ProgrammKurzinfo();

    // The program list file the window writes and reads: "Suchmaschine Programme.txt" in the
    // program folder (a test gives its own).
    std::wstring Programmliste;
    // How long the panel shows "Einlesen...." before a new program list is read (a test shortens it).
    unsigned Einlesepause = 3000;

private:
    // The "No" road: the program-files folder in the explorer view, the search-engine list's
    // programs in the detail list, written to the program list file.
    void ProgrammauswahlImExplorer();
    // The panel's marks: program icons, remembered programs bold, blue and checked; pending
    // input stops them.
    void ProgrammeMarkieren();

    Form1& form1_;
};

}  // namespace quendrix
