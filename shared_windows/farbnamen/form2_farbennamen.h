#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The colour-name window: shown modal by FarbeAuswaehlen, it starts from the colour handed
// over in "Recent_FarbenNamen" and writes the chosen one back there on OK.
class Form2_FarbenNamen : public kit::Form {
public:
    void Form_Load() override { Caption(L"Farbnamen - " + Programm().Produktname); }
};
