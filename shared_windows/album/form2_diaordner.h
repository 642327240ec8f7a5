#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The album editor: album pages and slide shows from a folder.
class Form2_DiaOrdner : public kit::Form {
public:
    void Form_Load() override { Caption(L"Album - " + Programm().Produktname); }
};
