#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The search window over the drives and the index list.
class Form3_Ordnersuche : public kit::Form {
public:
    void Form_Load() override { Caption(L"Ordner und Dateien suchen - " + Programm().Produktname); }
};
