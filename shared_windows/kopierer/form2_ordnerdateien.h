#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The two-pane copier window.
class Form2_OrdnerDateien : public kit::Form {
public:
    void Form_Load() override { Caption(L"ABKopierer - " + Programm().Produktname); }
};
