// Number texts as the user types them and the output box shows them: German comma, no grouping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// True when every character is a digit, a comma or a minus sign, wherever they stand and
// however many there are; the empty text passes. The text is UTF-8: any character beyond
// ASCII is made of bytes of 0x80 and up, so it fails just as its UTF-16 code units would.
bool checkNumberText(std::string_view text);

// Reads an optional "-", digits, and an optional "," with more digits; at least one digit.
// Correctly rounded: a value beyond the doubles reads as an infinity of its sign, one too
// small for them as zero of its sign.
std::optional<double> readNumber(std::string_view text);

// The general number form with 15 significant digits, as the Windows automation conversion
// writes a double: "0,621", "144", "1E+15", "5,6789E-12". The value must be finite.
std::string writeNumber(double value);

// The most characters writeNumber writes: a minus sign, 15 significant digits with the comma
// between them, and an exponent of three digits with its sign ("-1,23456789012345E+300").
inline constexpr std::size_t longestNumberTextLength = 22;

// Texts of that length as writeNumber writes them, of a large and of a small magnitude, each
// with one digit throughout, for every digit ("-7,77777777777777E+300",
// "-9,00000000000009E-300"): among them the widest in any font, whichever of its digits and
// exponent signs are widest.
std::vector<std::string> longestNumberTexts();

} // namespace tavrin
