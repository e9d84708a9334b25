// Colours in Windows' order, &H00BBGGRR&: blue in the high byte, red in the low one.
#pragma once

#include <cstdint>

namespace tavrin {

struct Colour {
    std::uint32_t bgr; // 0x00BBGGRR

    constexpr int red() const { return int(bgr & 0xFF); }
    constexpr int green() const { return int((bgr >> 8) & 0xFF); }
    constexpr int blue() const { return int((bgr >> 16) & 0xFF); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colour {
inline constexpr Colour black{0x00000000};
inline constexpr Colour blue{0x00FF0000};
inline constexpr Colour lightGrey{0x00E0E0E0};
// The text colour where the desktop theme does not set one.
inline constexpr Colour defaultText = black;
} // namespace colour

} // namespace tavrin
