#include "case_names.h"
#include "convert_request.h"
#include "long_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

using namespace unit;
using Kind = ConvertOutcome::Kind;

ConvertOutcome writes(std::string text) { return {Kind::Written, std::move(text)}; }
const ConvertOutcome rejected{Kind::Rejected, "Ungültige Zahl"};
const ConvertOutcome numberTooLarge{Kind::Rejected, "Die Zahl ist zu groß."};
const ConvertOutcome resultTooLarge{Kind::Rejected, "Das Ergebnis ist zu groß."};
const ConvertOutcome unchanged{Kind::Unchanged, ""};

} // namespace

void PrintTo(const ConvertOutcome& outcome, std::ostream* os) {
    constexpr const char* kinds[] = {"Rejected", "Written", "Unchanged"};
    *os << kinds[static_cast<int>(outcome.kind)] << " \"" << outcome.text << '"';
}

namespace {

struct RequestCase {
    std::string text;
    UnitIndex source;
    UnitIndex target;
    ConvertOutcome expected;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << c.source << " -> " << c.target;
}

class ConvertRequestCases : public testing::TestWithParam<RequestCase> {};

TEST_P(ConvertRequestCases, GivesTheExpectedOutcome) {
    const RequestCase& c = GetParam();
    EXPECT_EQ(convertRequest(c.text, c.source, c.target), c.expected);
}

// Named by the units and the row number, since the texts may be long or empty: Feet_Inch_0.
std::string rowName(const testing::TestParamInfo<RequestCase>& row) {
    return conversionCaseName(row.param.source, row.param.target) + '_' + std::to_string(row.index);
}

const RequestCase typicalRequests[] = {
    {"12", Feet, Inch, writes("144")},
    {"1", Km, Meilen, writes("0,621")},
    {"-40", Celsius, Fahrenheit, writes("-40")},
    {"1", Km, Km, writes("1")}, // the window's start state
};
INSTANTIATE_TEST_SUITE_P(Typical, ConvertRequestCases, testing::ValuesIn(typicalRequests), rowName);

// The text is checked before the units, whatever they are.
const RequestCase checkComesFirst[] = {
    {"abc", Km, Meilen, rejected},     {"1.5", Km, Meilen, rejected},
    {" 5", Km, Meilen, rejected},      {"+5", Km, Meilen, rejected},
    {"abc", Km, Km, rejected},         {"1.5", Liter, Liter, rejected},
    {"abc", Km, Fahrenheit, rejected}, // not the length message
    {"abc", noUnit, Km, rejected},     // not Unchanged
    {"abc", noUnit, noUnit, rejected}, {"12a", Feet, Inch, rejected},
    {"°", Kg, Pound, rejected},
};
INSTANTIATE_TEST_SUITE_P(CheckFirst, ConvertRequestCases, testing::ValuesIn(checkComesFirst),
                         rowName);

// Equal units copy the text unchanged, without reading it as a number.
const RequestCase equalUnitsCopy[] = {
    {"1,50", Km, Km, writes("1,50")},       {"", Km, Km, writes("")},
    {"5-", Celsius, Celsius, writes("5-")}, {"1,2,3", Kg, Kg, writes("1,2,3")},
    {"007", Pound, Pound, writes("007")},   {"5", noUnit, noUnit, writes("5")},
};
INSTANTIATE_TEST_SUITE_P(EqualUnits, ConvertRequestCases, testing::ValuesIn(equalUnitsCopy),
                         rowName);

// A category message does not read the text, so even an unreadable text gets it.
const RequestCase messagesAndMissingUnits[] = {
    {"", Km, Fahrenheit, writes("Keine Längeneinheit!")},
    {"--", Celsius, Kg, writes("Keine Gradeinheit!")},
    {"5", Liter, Kg, writes("Keine Flüssigkeitseinheit!")},
    {"5", Pound, Gallonen, writes("Keine Gewichtseinheit!")},
    {"5", noUnit, Km, unchanged},
    {"", noUnit, Celsius, unchanged},
    {"5", Km, noUnit, writes("Keine Längeneinheit!")},
    {"5", Kelvin, noUnit, writes("Keine Gradeinheit!")},
};
INSTANTIATE_TEST_SUITE_P(MessagesAndMissingUnits, ConvertRequestCases,
                         testing::ValuesIn(messagesAndMissingUnits), rowName);

// Allowed characters that form no number: the user is told.
const RequestCase unreadableWhereARuleApplies[] = {
    {"", Km, Meilen, rejected},
    {"-", Km, Meilen, rejected},
    {",", Km, Meilen, rejected},
    {"5-", Celsius, Fahrenheit, rejected},
    {"1,2,3", Km, Cm, rejected},
    {"--", Kg, Pound, rejected},
    {withZeros("1", 400, "-"), Km, Cm, rejected}, // no number, however large it looks
};
INSTANTIATE_TEST_SUITE_P(Unreadable, ConvertRequestCases,
                         testing::ValuesIn(unreadableWhereARuleApplies), rowName);

// A number or result too large for a double, of either sign, says so; just inside it converts.
const RequestCase beyondTheDoubles[] = {
    {withZeros("1", 309), Km, Meilen, numberTooLarge}, // would shrink back into range
    {withZeros("1", 308), Km, Cm, resultTooLarge},     // the number fits, 100000 times it not
    {withZeros("-1", 400, ",5"), Celsius, Kelvin, numberTooLarge},
    {withZeros("0", 400, "2") + withZeros("", 308), Kg, Pound, numberTooLarge},
    {withZeros("18", 307), Cm, Km, numberTooLarge}, // rounds up to infinity
    {withZeros("17976931348623157", 292), Km, Meilen, writes("1,1163674367495E+308")},
    {withZeros("1", 306), Km, Cm, resultTooLarge}, // overflows in the rule
    {withZeros("-1", 306), Meilen, Inch, resultTooLarge},
    {withZeros("1", 306), Km, Meilen, writes("6,21E+305")},                     // stays in range
    {withZeros("17976931348623157", 292), Celsius, Fahrenheit, resultTooLarge}, // in × 9
};
INSTANTIATE_TEST_SUITE_P(BeyondTheDoubles, ConvertRequestCases, testing::ValuesIn(beyondTheDoubles),
                         rowName);

TEST(ConvertRequest, TinyValuesReadAsZeroAndConvert) {
    EXPECT_EQ(convertRequest(withZeros("0,", 400, "1"), Km, Meilen), writes("0"));
    EXPECT_EQ(convertRequest(withZeros("-0,", 400, "1"), Celsius, Kelvin), writes("273,15"));
    EXPECT_EQ(convertRequest(withZeros("0,", 323, "5"), Km, Cm), writes("4,94065645841247E-319"));
}

} // namespace
} // namespace tavrin
