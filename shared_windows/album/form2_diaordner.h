#pragma once

#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The album editor: album pages and slide shows from a folder. The main window opens it on
// an address: its Tag, the folder line Text1 and the filter box Text3.
class Form2_DiaOrdner : public kit::Form {
public:
    void Form_Load() override
    {
        Caption(L"Album - " + Programm().Produktname);
        Text1.Erstellen(*this, 120, 120, 6000, 330);
        Text3.Erstellen(*this, 120, 540, 3000, 330);
    }

    kit::RichTextBox Text1;
    kit::TextBox Text3;
};
