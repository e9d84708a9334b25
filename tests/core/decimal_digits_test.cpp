/*
 * Compares decimalDigits with std::to_chars as the reference. A value goes through both, and the
 * sign, the digits without trailing zeros and the place of the decimal point must agree. Random
 * bit patterns spread over the range of doubles; a fixed list adds the limits, powers of two and
 * rounding ties.
 */
#include "decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tavrin {
namespace {

// std::to_chars's digits for the value at that many significant digits, in the same form.
DecimalDigits fromTheStandardLibrary(double value, int significant) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significant - 1)
                         .ptr;
    const std::string text(buffer, end); // "-1.23400e+05"
    DecimalDigits d;
    d.negative = text.front() == '-';
    const std::size_t e = text.find('e');
    for (std::size_t i = d.negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    // The exponent counts from behind the first digit, pointAfter from before it: "-1.23400e+05"
    // gives the digits 1234 and pointAfter 6, for 123400.
    d.pointAfter = std::stoi(text.substr(e + 1)) + 1;
    // For zero nothing but '0' is found, so npos + 1 wraps to 0 and erases all digits; pointAfter
    // then becomes 0, not 1.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty())
        d.pointAfter = 0;
    return d;
}

void expectSameDigits(double value, int significant) {
    const DecimalDigits ours = decimalDigits(value, significant);
    const DecimalDigits theirs = fromTheStandardLibrary(value, significant);
    EXPECT_EQ(ours.negative, theirs.negative) << value;
    EXPECT_EQ(ours.digits, theirs.digits) << std::bit_cast<std::uint64_t>(value);
    EXPECT_EQ(ours.pointAfter, theirs.pointAfter) << std::bit_cast<std::uint64_t>(value);
}

TEST(DecimalDigits, AgreeWithTheStandardLibraryOnRandomDoubles) {
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        // Infinities and NaN are skipped: their texts have no 'e' to find the exponent by.
        if (std::isfinite(value))
            expectSameDigits(value, 15);
    }
}

TEST(DecimalDigits, AgreeWithTheStandardLibraryAtTheEdges) {
    using limits = std::numeric_limits<double>;
    std::vector<double> values = {
        0.0, -0.0,   limits::max(), limits::lowest(), limits::min(), limits::denorm_min(),
        0.1, 1.0 / 3};
    for (int e = -1074; e <= 1023; ++e)
        values.push_back(std::ldexp(1.0, e)); // every power of two, the subnormal ones too
    for (std::int64_t n = 1; n < 10000; n += 2) {
        // n = 1 gives 1000000000000005, exact as a double and halfway between two 15-digit values.
        values.push_back(double(100000000000000 * 10 + n * 5)); // ties at the 16th digit
        values.push_back(double(999999999999999) + n * 0.5);    // rounding carries over
    }
    for (const double value : values)
        for (const int significant : {1, 2, 15, 17})
            expectSameDigits(value, significant);
}

} // namespace
} // namespace tavrin
