#include "quendrix/form1/form1.h"

// Members whose work belongs to later parts of the main window: the start-up, the
// timers, the menus, the toolbar keys and the host surface already call them at their
// places.
namespace quendrix {

void Form1::OrdnerBearbeiten() {}

// The folder menu's file manager on the drive.
void Form1::mnuInfoOrdnerExplorer_Click() {}

}  // namespace quendrix
