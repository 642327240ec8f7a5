#pragma once

#include "zelqor/ikon/pixelbild.h"

namespace zelqor::ikon {

// The icon maker's built-in picture: a landscape-like picture of n x n: sky gradient, a soft sun, two rows of hills with
// shading and fine grain, so that it holds tens of thousands of colours in smooth runs.
Pixelbild Landschaftsbild(int n);

}  // namespace zelqor::ikon
