#pragma once

#include "common/kit/controls/image.h"
#include "common/kit/controls/statusbar.h"
#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The picture viewer window. The main window hands it a path in the Tag of Image1 and the
// picture of that path.
class Form2 : public kit::Form {
public:
    void Form_Load() override
    {
        Caption(L"Bild - " + Programm().Produktname);
        Image1.Stretch(true);
        Image1.Erstellen(*this, 0, 0, 6000, 4000);
        StatusBar1.Align(kit::vbAlignBottom);
        StatusBar1.Erstellen(*this, 0, 4000, 6000, 330);
        StatusBar1.Panels.Add();
    }

    kit::Image Image1;
    kit::StatusBar StatusBar1;
};
