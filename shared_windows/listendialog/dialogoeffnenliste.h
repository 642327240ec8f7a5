#pragma once

#include "common/kit/form.h"
#include "common/runtime/programm.h"

// The list dialog: shows, reorders and deletes the entries of one remembered list.
class DialogOeffnenListe : public kit::Form {
public:
    void Form_Load() override { Caption(L"Liste - " + Programm().Produktname); }
};
