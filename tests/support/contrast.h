// The WCAG contrast ratio of two colours, from 1 (the same colour) to 21 (black on white).
// Normal text needs at least 4.5.
#pragma once

#include <algorithm>
#include <cmath>

struct Rgb {
    int red, green, blue; // 0 to 255
};

inline double relativeLuminance(Rgb colour) {
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

inline double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
