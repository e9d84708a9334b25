/*
 * Tests the way from a typed number text to a double and back to a text with a decimal comma.
 * checkNumberText judges only which characters occur, readNumber whether they form a number and
 * which double is nearest, and writeNumber rounds to 15 significant digits and chooses between
 * plain and exponent form. The last test holds longestNumberTexts and longestNumberTextLength to
 * what writeNumber produces.
 */
#include "long_numbers.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace tavrin {
namespace {

// Order and count do not matter here: "5-", "1,2,3" and the empty text pass, though readNumber
// refuses them below.
TEST(CheckNumberText, AcceptsOnlyDigitsCommasAndMinusSigns) {
    struct Case {
        std::string_view text;
        bool passes;
    };
    // The row with the NUL passes its length, 3, because a length taken from the literal would end
    // at the NUL. The literal is split so that "\0" and "2" are not read as one octal escape.
    constexpr Case cases[] = {
        {"", true},
        {"0123456789", true},
        {"1,5", true},
        {"-3", true},
        {"5-", true},
        {"1,2,3", true},
        {"--", true},
        {",", true},
        {"abc", false},
        {"1.5", false},
        {" 5", false},
        {"5 ", false},
        {"+5", false},
        {"12a", false},
        {"1e5", false},
        {"\t", false},
        {"inf", false},
        {"nan", false},
        {"\xC2\xB0", false},      // "°"
        {"1\xEF\xBC\x95", false}, // fullwidth digit five
        {std::string_view("1\0"
                          "2",
                          3),
         false}, // an embedded NUL
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkNumberText(c.text), c.passes) << '"' << c.text << '"';
}

// Digits may be missing on one side of the comma, so ",5" is 0.5 and "5," is 5, and leading zeros
// do not change the value.
TEST(ReadNumber, ReadsGermanNumberTexts) {
    struct Case {
        std::string_view text;
        double value;
    };
    constexpr Case cases[] = {
        {"12", 12},
        {"1,5", 1.5},
        {"-3", -3},
        {",5", 0.5},
        {"5,", 5},
        {"-,25", -0.25},
        {"007", 7},
        {"0", 0},
        {"0,1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0,30000000000000004", 0.30000000000000004},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = readNumber(c.text);
        // A refused text ends the test here, since the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

// A number needs at least one digit, at most one comma, and a minus sign only at the very front.
TEST(ReadNumber, RefusesWhatIsNoNumber) {
    for (std::string_view text : {"", "-", ",", "-,", "5-", "--5", "-5-", "1,2,3", "1,5-", ",,",
                                  "1--", "inf", "nan", "1e5", "1.5", "0x10", " 1", "+1"})
        EXPECT_FALSE(readNumber(text).has_value()) << '"' << text << '"';
}

TEST(ReadNumber, RoundsCorrectly) {
    // Halfway between 1 and the next double, and a hair above it.
    EXPECT_EQ(readNumber("1,00000000000000011102230246251565404236316680908203125"), 1.0);
    // The tie above goes to the even neighbour, 1.0. Here only the 53rd decimal differs, so a
    // reader that dropped late digits would wrongly return 1.0 again.
    EXPECT_EQ(readNumber("1,00000000000000011102230246251565404236316680908203126"),
              0x1.0000000000001p+0);
}

TEST(ReadNumber, ExtremeMagnitudes) {
    // 17 digits and 292 zeros make 309 digits, which is 1.7976931348623157E+308.
    const std::string max = withZeros("17976931348623157", 292);
    EXPECT_EQ(readNumber(max), std::numeric_limits<double>::max());
    // Beyond the largest double, the value rounds to infinity of its sign.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(readNumber(withZeros("1", 309)), infinity);
    EXPECT_EQ(readNumber(withZeros("-1", 400, ",5")), -infinity);
    // This is 1.8E+308, with as many digits as the largest double, so the digit count alone cannot
    // tell overflow.
    EXPECT_EQ(readNumber(withZeros("18", 307)), infinity);

    // The smallest subnormal still reads; below half of it, the value is zero of its sign.
    EXPECT_EQ(readNumber(withZeros("0,", 323, "5")), std::numeric_limits<double>::denorm_min());
    const std::optional<double> tiny = readNumber(withZeros("0,", 400, "1"));
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    // 0.0 and -0.0 compare equal, so only signbit shows which zero was read.
    EXPECT_FALSE(std::signbit(*tiny));
    const std::optional<double> negativeTiny = readNumber(withZeros("-0,", 400, "1"));
    ASSERT_TRUE(negativeTiny.has_value());
    EXPECT_EQ(*negativeTiny, 0.0);
    EXPECT_TRUE(std::signbit(*negativeTiny));
    // Hundreds of leading zeros add no magnitude, however long the text is.
    EXPECT_EQ(readNumber(withZeros("000", 400, ",0")), 0.0);
}

TEST(WriteNumber, GeneralFormWithFifteenDigits) {
    struct Case {
        double value;
        std::string_view text;
    };
    // The form depends on the rounded value: 999999999999999.5 becomes 1E+15. Below 1E-4 the plain
    // form remains for short digits: 1.5e-14 needs 15 decimals and stays plain, while 5.6789e-12
    // would need 16 and gets an exponent, as does 1e-15. Exponents have at least two digits, and
    // negative zero loses its sign.
    constexpr Case cases[] = {
        {144, "144"},
        {0.621, "0,621"},
        {273.15, "273,15"},
        {100000, "100000"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {-2.5, "-2,5"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.5, "1E+15"}, // rounds up into the exponent form
        {1e15, "1E+15"},
        {1234567890123456, "1,23456789012346E+15"},
        {-1e20, "-1E+20"},
        {1e308, "1E+308"},
        {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
        {0.0001, "0,0001"},
        {0.000123456789012345678, "0,000123456789012346"}, // from 1E-4 up: %.15G's fixed form
        {0.00001, "0,00001"},
        {5.6789e-11, "0,000000000056789"},
        {5.6789e-12, "5,6789E-12"},
        {1e-14, "0,00000000000001"},
        {1.5e-14, "0,000000000000015"},
        {1e-15, "1E-15"},
        {-1.5e-14, "-0,000000000000015"},
        {-2.8421709430404e-14, "-2,8421709430404E-14"},
        {1.23456789012345e-5, "1,23456789012345E-05"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {0.5, "0,5"},
        {2.5e-16, "2,5E-16"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeNumber(c.value), c.text) << c.value;
}

TEST(WriteNumber, RoundsExactTiesToEven) {
    // Both are exact doubles whose 16th significant digit is a 5 with nothing after it.
    EXPECT_EQ(writeNumber(100000000000000.5), "100000000000000");
    // 15 digits leave a choice between ...001 and ...002, and the even last digit wins; in the
    // line above, ...000 is the even one.
    EXPECT_EQ(writeNumber(100000000000001.5), "100000000000002");
    // The sum is 0.30000000000000004; its 17th digit is rounded away and the trailing zeros are
    // dropped.
    EXPECT_EQ(writeNumber(0.1 + 0.2), "0,3");
}

// The longest texts have the most characters, use every digit, in both exponent forms; no
// value, however large or small, gives a longer text.
TEST(WriteNumber, LongestTextsAreTheLongestItWrites) {
    const std::vector<std::string> longest = longestNumberTexts();
    std::set<char> digits;
    std::set<std::string> exponentSigns;
    for (const std::string& text : longest) {
        EXPECT_EQ(text.size(), longestNumberTextLength) << text;
        EXPECT_EQ(text.front(), '-') << text;
        const std::size_t e = text.find('E');
        // Without an E, the size below would be computed from npos and substr would throw.
        ASSERT_NE(e, std::string::npos) << text;
        EXPECT_EQ(text.size() - e, 5u) << text; // E, its sign and three digits
        exponentSigns.insert(text.substr(e, 2));
        // Index 1 is the digit before the comma and index 3 the first one after it, as in
        // "-1,23456789012345E-100". Over all the texts, these two places together must show all
        // ten digits.
        digits.insert(text[1]);
        digits.insert(text[3]); // after the comma
    }
    EXPECT_EQ(digits.size(), 10u);
    EXPECT_EQ(exponentSigns, (std::set<std::string>{"E+", "E-"}));

    // All are negative, as the sign adds a character. The last one is written plain,
    // "-0,000123456789012346", with 21 characters against 22 for -1.23456789012345e-100.
    constexpr double extremes[] = {
        -std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::min(),
        -std::numeric_limits<double>::denorm_min(),
        -1.23456789012345e-100,
        -9.87654321098765e+99,
        -1.0 / 3.0,
        -123456789012345.6,
        -0.000123456789012345678,
    };
    for (const double value : extremes)
        EXPECT_LE(writeNumber(value).size(), longestNumberTextLength) << value;
}

} // namespace
} // namespace tavrin
