#pragma once

#include "zelqor/ikon/landschaftsbild.h"
#include "zelqor/ikon/pixelbild.h"

#include <cmath>
#include <cstdint>
#include <vector>

// Pictures made by the tests of the icon and bitmap code, the same on every machine.
namespace ikon_test {

using zelqor::ikon::Pixel;
using zelqor::ikon::Pixelbild;

// The icon maker's built-in landscape: a photo-like picture of tens of thousands of colours.
inline Pixelbild FotoTestbild(int n) { return zelqor::ikon::Landschaftsbild(n); }

// Peak signal-to-noise ratio over red, green and blue, in dB.
inline double PSNR(const Pixelbild& a, const Pixelbild& b)
{
    double summe = 0;
    for (size_t i = 0; i < a.pixel.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            const double d = double((a.pixel[i] >> (8 * k)) & 0xFF) - double((b.pixel[i] >> (8 * k)) & 0xFF);
            summe += d * d;
        }
    const double mse = summe / (3.0 * double(a.pixel.size()));
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace ikon_test
