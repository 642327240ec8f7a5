#pragma once

#include "common/kit/form.h"

namespace quendrix {

// Quendrix's main window: drive tree, detail list, address line and filters.
class Form1 : public kit::Form {
public:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

protected:
    SIZE StartGroesse() const override { return SIZE{12000, 12000}; }
};

}  // namespace quendrix
