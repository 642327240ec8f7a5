#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The picture viewer window.
class Form2 : public kit::Form {
public:
    void Form_Load() override { Caption(L"Bild - " + Programm().Produktname); }
};
