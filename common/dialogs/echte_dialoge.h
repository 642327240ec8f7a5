#pragma once

#include "common/dialogs/dialoge.h"

namespace qx {

// The dialogs layer that shows the platform's boxes.
Dialoge& EchteDialoge();

// The window that owns a box shown now: the active window of this thread, or none.
HWND DialogBesitzer();

}  // namespace qx
