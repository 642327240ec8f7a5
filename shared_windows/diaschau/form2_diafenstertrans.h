#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The fade overlay of the slide-show window.
class Form2_DiaFensterTrans : public kit::Form {
public:
    void Form_Load() override { Caption(L""); }
};
