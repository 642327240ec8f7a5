#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// Shows what the clipboard holds.
class Form2_Zablage : public kit::Form {
public:
    void Form_Load() override { Caption(L"Zwischenablage"); }
};
