#pragma once

#include "common/kit/form.h"

namespace quendrix {

// The splash window shown while the main window starts; it shows itself with the
// hourglass pointer when it loads.
class frmSplash : public kit::Form {
public:
    void Form_Load() override;

protected:
    DWORD Stil() const override { return WS_POPUP | WS_BORDER; }
    DWORD ExStil() const override { return WS_EX_TOOLWINDOW | WS_EX_TOPMOST; }
    SIZE StartGroesse() const override { return SIZE{5400, 3000}; }
};

}  // namespace quendrix
