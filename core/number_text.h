// Number texts as the user types them and the output box shows them: German comma, no grouping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// True when every character is a digit, a comma or a minus sign, in any order and number;
// the empty text passes. In UTF-8 every non-ASCII byte is 0x80 or more, so those fail too.
bool checkNumberText(std::string_view text);

// Reads an optional "-", digits, and an optional "," with more digits; at least one digit.
// Correctly rounded. Too large gives a signed infinity; too small gives a signed zero.
std::optional<double> readNumber(std::string_view text);

// Writes a double as the Windows automation conversion does, general form with 15 significant
// digits: "0,621", "144", "1E+15", "5,6789E-12". The value must be finite.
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
