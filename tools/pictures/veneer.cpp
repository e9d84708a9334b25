/*
 * Paints wood grain pixel by pixel from layered noise. hashToUnit gives each lattice point a fixed
 * value, valueNoise blends the four around a position, and fractalNoise sums that at four scales.
 * paintVeneer uses the sums to bend the growth lines and add pores, then has mix turn the shade
 * into a colour.
 */
#include "veneer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavrin {
namespace {

double hashToUnit(int x, int y) {
    // Unsigned arithmetic wraps, so large products are well defined; dividing by 2^32 keeps the
    // result below 1.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967296.0;
}

// Smooth value noise between lattice points, in [0, 1).
double valueNoise(double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = x - fx, ty = y - fy;
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = hashToUnit(ix, iy) + sx * (hashToUnit(ix + 1, iy) - hashToUnit(ix, iy));
    const double bottom =
        hashToUnit(ix, iy + 1) + sx * (hashToUnit(ix + 1, iy + 1) - hashToUnit(ix, iy + 1));
    return top + sy * (bottom - top);
}

double fractalNoise(double x, double y) {
    double sum = 0, amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y);
        x *= 2.03;
        y *= 2.03;
        amplitude /= 2;
    }
    // The amplitudes 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; another octave count needs
    // another divisor.
    return sum / 0.9375;
}

QRgb mix(double r0, double g0, double b0, double r1, double g1, double b1, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(std::lround(r0 + (r1 - r0) * t)), int(std::lround(g0 + (g1 - g0) * t)),
                int(std::lround(b0 + (b1 - b0) * t)));
}

} // namespace

QImage paintVeneer(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Growth lines run across the sheet, bent by slow noise like those of a sliced log.
            const double bend =
                22 * fractalNoise(x / 150.0, y / 70.0) + 5 * fractalNoise(x / 35.0, y / 14.0);
            const double phase = (y + bend) / 11.0;
            // The eighth power keeps the dark lines narrow: halfway up the sine, 0.5 becomes about
            // 0.004.
            const double line = std::pow(0.5 + 0.5 * std::sin(2 * std::numbers::pi * phase), 8);
            // Fine pores: noise stretched along the grain.
            const double pores = fractalNoise(x / 45.0, y / 1.3);
            // Runs from -0.025 to 0.775, so mix has to clamp the low end. Between lines, with
            // pores at 0.5, the shade 0.15 gives the colour 233, 204, 158.
            const double shade = 0.45 * line + 0.35 * (pores - 0.5) + 0.15;
            image.setPixel(x, y, mix(240, 214, 170, 192, 146, 92, shade));
        }
    }
    return image;
}

} // namespace tavrin
