#pragma once

#include "common/kit/fenster.h"
#include "common/kit/form.h"
#include "common/runtime/programm.h"
#include "common/util/fenstereffekte.h"

// The search window over the drives and the index list.
class Form3_Ordnersuche : public kit::Form {
public:
    void Form_Load() override { Caption(L"Ordner und Dateien suchen - " + Programm().Produktname); }
};

// Keeps the search window above all other windows (ein) or releases it, without moving or
// sizing it; nothing while the window is not loaded.
inline void SucheImVordergrund(bool ein) { qx::ImVordergrund(kit::Fenster<Form3_Ordnersuche>().hWnd(), ein); }
