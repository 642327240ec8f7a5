#pragma once

#include "zelqor/ikon/pixelbild.h"

#include <cmath>
#include <cstdint>
#include <vector>

// Pictures made by the tests of the icon and bitmap code, the same on every machine.
namespace ikon_test {

using zelqor::ikon::Pixel;
using zelqor::ikon::Pixelbild;

// A landscape-like picture of n x n: sky gradient, a soft sun, two rows of hills with
// shading and fine grain, so that it holds tens of thousands of colours in smooth runs.
inline Pixelbild FotoTestbild(int n)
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
            zufall = zufall * 1103515245u + 12345u;
            const double korn = double((zufall >> 16) % 9) - 4.0;
            auto kanal = [korn](double c) { return int(std::lround(std::fmin(255.0, std::fmax(0.0, c + korn)))); };
            bild.at(x, y) = Pixel(kanal(r), kanal(g), kanal(b));
        }
    return bild;
}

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
