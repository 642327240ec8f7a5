#pragma once

#include "common/kit/controls/listview.h"
#include "common/kit/form.h"

// The album editor's file list as the slide-show window plays it: a form with one list.
class Albumliste : public kit::Form {
public:
    void Form_Load() override
    {
        ListView1.ColumnHeaders.Add(L"", L"Datei", 3000);
        ListView1.Erstellen(*this, 0, 0, 4000, 3000);
    }
    kit::ListView ListView1;
};
