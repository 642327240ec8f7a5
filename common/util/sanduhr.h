#pragma once

#include "common/host/hauptfenster.h"
#include "common/kit/form.h"

namespace qx {

// The main window shows the hourglass pointer while the object lives (nothing without
// a main window).
class Sanduhr {
public:
    Sanduhr()
    {
        if (HostVorhanden())
            Host().Fenster().MousePointer(kit::vbHourglass);
    }
    ~Sanduhr()
    {
        if (HostVorhanden())
            Host().Fenster().MousePointer(kit::vbDefault);
    }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace qx
