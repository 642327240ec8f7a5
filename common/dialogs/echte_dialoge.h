#pragma once

#include "common/dialogs/dialoge.h"

namespace qx {

// The dialogs layer that shows the platform's boxes.
Dialoge& EchteDialoge();

}  // namespace qx
