#pragma once

#include "common/kit/form.h"

namespace zelqor {

// Zelqor's main window: the frame that is laid over the screen area to copy.
class Form1 : public kit::Form {
public:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

protected:
    SIZE StartGroesse() const override { return SIZE{7200, 5400}; }
};

}  // namespace zelqor
