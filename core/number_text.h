// Number texts as the user types them and the output box shows them: German comma, no grouping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

} // namespace tavrin
