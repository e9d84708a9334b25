// The window icon as pixel art, one letter per pixel: a thermometer, a ruler and a double arrow,
// for "units". The program builds its icon from it; tools/make-pictures writes it out as the
// Windows .ico, and as PNGs in six sizes and an SVG for desktop icon themes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrin::icon {

// The 16 colours of the classic Windows palette, each with its letter in the art.
struct PaletteColour {
    char letter;
    std::uint32_t rgb; // 0xRRGGBB
};
inline constexpr std::array<PaletteColour, 16> palette{{
    {'k', 0x000000},
    {'r', 0x800000},
    {'g', 0x008000},
    {'y', 0x808000},
    {'b', 0x000080},
    {'m', 0x800080},
    {'c', 0x008080},
    {'s', 0xC0C0C0},
    {'d', 0x808080},
    {'R', 0xFF0000},
    {'G', 0x00FF00},
    {'Y', 0xFFFF00},
    {'B', 0x0000FF},
    {'M', 0xFF00FF},
    {'C', 0x00FFFF},
    {'W', 0xFFFFFF},
}};
inline constexpr char transparent = '.';

inline constexpr std::array<std::string_view, 32> art32{
    "................................", "....kkk.........................",
    "...kWWWk........................", "...kWWWkk.......................",
    "...kWWWk........................", "...kWWWk........................",
    "...kWWWkk.......B..........B....", "...kWWWk.......BB..........BB...",
    "...kWWWk......BBB..........BBB..", "...kWWWkk....BBBBBBBBBBBBBBBBBB.",
    "...kWWWk....BBBBBBBBBBBBBBBBBBBB", "...kWWWk.....BBBBBBBBBBBBBBBBBB.",
    "...kRRRkk.....BBB..........BBB..", "...kRRRk.......BB..........BB...",
    "...kRRRk........B..........B....", "...kRRRkk.......................",
    "...kRRRk........................", "...kRRRk........................",
    "...kRRRkk.......................", "...kRRRk....kkkkkkkkkkkkkkkkkkkk",
    "...kRRRk....kYkYkYkYkYkYkYkYkYYk", "..kkRRRkk...kYkYkYkYkYkYkYkYkYYk",
    ".kRRRRRRRk..kYkYYYkYYYkYYYkYYYYk", "kRRWRRRRRRk.kYkYYYkYYYkYYYkYYYYk",
    "kRWWRRRRRRk.kYYYYYYYYYYYYYYYYYYk", "kRWRRRRRRRk.kYYYYYYYYYYYYYYYYYYk",
    "kRRRRRRRRRk.kYYYYYYYYYYYYYYYYYYk", "kRRRRRRRRRk.kkkkkkkkkkkkkkkkkkkk",
    ".kRRRRRRRk......................", "..kkRRRkk.......................",
    "....kkk.........................", "................................",
};

inline constexpr std::array<std::string_view, 16> art16{
    "................", "..kk............", ".kWWk...........", ".kWWk..B....B...",
    ".kWWk.BBBBBBBB..", ".kWWkBBBBBBBBBB.", ".kRRk.BBBBBBBB..", ".kRRk..B....B...",
    ".kRRk...........", ".kRRk.kkkkkkkkkk", ".kRRk.kYkYkYkYYk", "kRRRRkkYkYkYkYYk",
    "kRWRRkkYYYYYYYYk", "kRRRRkkkkkkkkkkk", ".kRRk...........", "..kk............",
};

template <std::size_t N> constexpr bool isSquareArt(const std::array<std::string_view, N>& art) {
    for (std::string_view row : art) {
        if (row.size() != N)
            return false;
        for (char c : row) {
            bool known = c == transparent;
            for (const PaletteColour& colour : palette)
                known = known || colour.letter == c;
            if (!known)
                return false;
        }
    }
    return true;
}
static_assert(isSquareArt(art32) && isSquareArt(art16));

} // namespace tavrin::icon
