#pragma once

#include "common/kit/controls/image.h"

// Shows the picture control cut to its picture's shape: visible, without border, sized to
// its picture, and the pixels of the key colour at (0, 0) neither drawn nor clickable.
void BildTransparent(kit::Image& bild);
