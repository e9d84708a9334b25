#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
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
    // The grammar is checked here and not left to from_chars, which would also take
    // "inf", "nan", exponents and a trailing point.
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
        // With no exponent in the text, a value is too large exactly when its whole part has a
        // digit other than zero; otherwise it is too small and reads as zero.
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != c.data() + c.size())
        return std::nullopt;
    return value;
}

std::string writeNumber(double value) {
    if (value == 0)
        return "0"; // negative zero too

    // %.15G: correctly rounded, trailing zeros removed, exponent form from 1E+15 and below 1E-4.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, significantDigits)
                         .ptr;
    std::string text(buffer, end);

    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        const int exponent = std::atoi(text.c_str() + e + 1);
        const bool negative = text.front() == '-';
        std::string digits = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        // Small magnitudes are written in full as long as that needs no more than 15 places
        // after the comma, or 14 for a single digit, as the automation conversion does.
        const int places = -exponent + static_cast<int>(digits.size()) - 1;
        const int maxPlaces = digits.size() == 1 ? 14 : 15;
        if (exponent < 0 && places <= maxPlaces) {
            text = negative ? "-0," : "0,";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
            return text;
        }
        text[e] = 'E';
    }
    std::replace(text.begin(), text.end(), '.', ',');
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
