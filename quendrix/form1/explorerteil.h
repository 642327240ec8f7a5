#pragma once

#include "quendrix/listen/verlauf.h"
#include "shared_windows/webansicht/webansicht.h"

#include <memory>

namespace quendrix {

// What the explorer view adds to the main window beyond its controls and menus: the web
// view of the preview, the back and forward history and the splitter's drag. Form1 holds
// it; the handlers are Form1's (form1_detailwahl, form1_vorschau, form1_verlauf,
// form1_ordnermenue).
struct Explorerteil {
    // The web view in PictureWeb1.
    std::unique_ptr<qx::Webansicht> WebBrowser2;
    // Back and forward.
    qx::Verlauf Verlauf;
    // The splitter LinieExplo while the button is held: the mouse's x at the press.
    bool Ziehen = false;
    int ZiehenX = 0;
};

}  // namespace quendrix
