#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The full-screen slide-show window.
class Form2_DiaFenster : public kit::Form {
public:
    void Form_Load() override { Caption(L"Diaschau - " + Programm().Produktname); }
};
