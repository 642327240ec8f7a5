#pragma once

#include "shared_windows/webansicht/webansicht.h"

#include <unknwn.h>

#include <functional>
#include <memory>

namespace kit {
class PictureBox;
}

namespace qx {

// The web view as the platform's browser control placed in the picture box, made by steuerelement
// (which returns a new control with one reference for the caller) once OLE is ready on the thread:
// nullptr when there is no control or it does not let itself be placed there.
std::unique_ptr<Webansicht> BrowseransichtErstellen(kit::PictureBox& flaeche,
                                                    const std::function<IUnknown*()>& steuerelement);

}  // namespace qx
