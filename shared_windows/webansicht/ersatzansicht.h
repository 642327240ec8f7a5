#pragma once

#include "shared_windows/webansicht/webansicht.h"

#include <memory>

namespace kit {
class PictureBox;
}

namespace qx {

// The drawn stand-in of the web view on the picture box.
std::unique_ptr<Webansicht> ErsatzansichtErstellen(kit::PictureBox& flaeche);

}  // namespace qx
