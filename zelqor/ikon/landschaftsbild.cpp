/*
 * Computes a landscape from formulas alone, pixel by pixel, so the same n gives the same picture
 * on each call. Later layers overwrite earlier ones: sky with sun, far hills, near hills, then
 * grain on top.
 */
#include "zelqor/ikon/landschaftsbild.h"

#include <cmath>
#include <cstdint>

namespace zelqor::ikon {

Pixelbild Landschaftsbild(int n)
{
    Pixelbild bild(n, n);
    uint32_t zufall = 12345;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = double(x) / n, v = double(y) / n;
            double r = 70 + 120 * v, g = 130 + 80 * v, b = 230 - 40 * v;
            const double sonne = std::exp(-((u - 0.7) * (u - 0.7) + (v - 0.25) * (v - 0.25)) * 40);
            r += 150 * sonne;
            g += 110 * sonne;
            b -= 60 * sonne;
            const double huegel1 = 0.55 + 0.08 * std::sin(u * 7.0) + 0.03 * std::sin(u * 23.0);
            const double huegel2 = 0.75 + 0.06 * std::cos(u * 5.0 + 1.0);
            // The hills assign the colours instead of adding to them, so the sun's glow shows only
            // in the sky.
            if (v > huegel1) {
                const double t = (v - huegel1) * 3;
                r = 60 + 50 * std::sin(u * 11 + t) + 30 * t;
                g = 120 + 40 * std::cos(u * 9) - 20 * t;
                b = 40 + 20 * t;
            }
            if (v > huegel2) {
                const double t = (v - huegel2) * 4;
                r = 120 + 40 * std::sin(u * 17) * (1 - t);
                g = 90 + 30 * t;
                b = 50 + 30 * std::cos(v * 31);
            }
            // The generator steps once per pixel in row order, wrapping at 32 bits; its upper bits
            // give a grain of -4 to 4.
            zufall = zufall * 1103515245u + 12345u;
            const double korn = double((zufall >> 16) % 9) - 4.0;
            // Pixel() does not mask its channels, so an overshoot would spill into the next one:
            // green at the sun's centre reaches 130 + 20 + 110 = 260.
            auto kanal = [korn](double c) { return int(std::lround(std::fmin(255.0, std::fmax(0.0, c + korn)))); };
            bild.at(x, y) = Pixel(kanal(r), kanal(g), kanal(b));
        }
    return bild;
}

}  // namespace zelqor::ikon
