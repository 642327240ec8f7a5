#pragma once

namespace kit {
class Form;
class Image;
}  // namespace kit

namespace qx {

// A window's background after the design switch "DesignABKopiererEinAus": on, the main
// window's design picture (where it has one) and its back colour; off, the brushed
// aluminium. The picture lies behind every other control and shows only when it has one.
void DesignHintergrundLesen(kit::Form& fenster, kit::Image& hintergrund);

}  // namespace qx
