#include "quendrix/form1/form1.h"

// Members whose work belongs to later parts of the main window: the start-up, the
// timers, the menus, the toolbar keys and the host surface already call them at their
// places.
namespace quendrix {

void Form1::SymbolenleisteProgramme() {}
void Form1::OrdnerBearbeiten() {}
void Form1::Hilfefenstercheck() {}

// Text panel, notes, printing, Zelqor and the help menu.
void Form1::mnuNotizen_Click() {}
void Form1::mnuNotizenOrdner_Click() {}
void Form1::mnuDruckenX_Click(int) {}
void Form1::mnuDrucken2_Click(int) {}
void Form1::HilfeAnAus() {}
void Form1::WebDruckvorschau(std::wstring&) {}
void Form1::DruckenAbbrechen() {}
bool Form1::DruckauftragLaeuft() const { return false; }
void Form1::mnuFensterkopie_Click(int) {}
void Form1::ZelqorUpdatePruefen() {}
void Form1::mnuHomepage_Click(int) {}
void Form1::mnuSystem_Click(int) {}
void Form1::mnuZwischenablage_Click() {}

// The folder menu's file manager on the drive.
void Form1::mnuInfoOrdnerExplorer_Click() {}

}  // namespace quendrix
