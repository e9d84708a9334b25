#include "number_text.h"

#include "decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace tavrin {
namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int significantDigits = 15;

} // namespace

bool checkNumberText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return isDigit(c) || c == ',' || c == '-'; });
}

std::optional<double> readNumber(std::string_view text) {
    // Check the form here: from_chars alone would also accept "inf", "nan", exponents and
    // a trailing point.
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative)
        rest.remove_prefix(1);
    const std::size_t comma = rest.find(',');
    const std::string_view whole = rest.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), isDigit);
    };
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    std::string c(text);
    std::replace(c.begin(), c.end(), ',', '.');
    double value = 0;
    const auto [end, error] =
        std::from_chars(c.data(), c.data() + c.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // The text has no exponent, so it is too large if its whole part has a non-zero digit.
        // Otherwise it is too small and reads as zero.
        const double magnitude = whole.find_first_not_of('0') != std::string_view::npos
                                     ? std::numeric_limits<double>::infinity()
                                     : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc{} || end != c.data() + c.size())
        return std::nullopt;
    return value;
}

std::string writeNumber(double value) {
    if (value == 0)
        return "0"; // negative zero too

    // As %.15G: correctly rounded, no trailing zeros, exponent form from 1E+15 and below 1E-4.
    const DecimalDigits d = decimalDigits(value, significantDigits);
    const int exponent = d.pointAfter - 1; // of the first digit
    const int digits = int(d.digits.size());
    std::string text = d.negative ? "-" : "";
    // Like the Windows automation conversion, write small values in full if that takes at most
    // 15 places after the comma (14 for a single digit).
    const int places = -exponent + digits - 1;
    const bool inFull = exponent >= -4 || places <= (digits == 1 ? 14 : 15);
    if (exponent < 0 && inFull) {
        text.append("0,").append(std::size_t(-exponent - 1), '0').append(d.digits);
    } else if (exponent >= 0 && exponent < significantDigits) {
        text.append(d.digits.substr(0, std::size_t(d.pointAfter)));
        if (digits > d.pointAfter)
            text.append(",").append(d.digits.substr(std::size_t(d.pointAfter)));
        else
            text.append(std::size_t(d.pointAfter - digits), '0');
    } else {
        text.append(d.digits.substr(0, 1));
        if (digits > 1)
            text.append(",").append(d.digits.substr(1));
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text.append(exponent < 0 ? "E-" : "E+");
        if (magnitude < 10)
            text += '0';
        text.append(std::to_string(magnitude));
    }
    return text;
}

std::vector<std::string> longestNumberTexts() {
    std::vector<std::string> texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // A zero can neither lead nor end the digits: a nine stands at both ends instead.
        const char end = digit == '0' ? '9' : digit;
        for (const std::string_view exponent : {"e300", "e-300"}) {
            const std::string number =
                std::string("-") + end + "." + std::string(13, digit) + end + std::string(exponent);
            double value = 0;
            std::from_chars(number.data(), number.data() + number.size(), value);
            texts.push_back(writeNumber(value));
        }
    }
    return texts;
}

} // namespace tavrin
