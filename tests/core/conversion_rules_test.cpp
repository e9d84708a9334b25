/*
 * Checks the unit conversions at two levels. The rows of ruleCases go through convertRequest, text
 * in and text out, while the other tests call findRule and applyRule directly for messages,
 * missing units, last-bit results and overflow. findRule returns a variant holding a rule, a
 * message or NoRule, so the tests ask it for the alternative they expect. The table is used twice:
 * as the parameters of EveryRule, and by a test that walks the pairs of the catalogue and counts
 * the rows each rule has.
 */
#include "case_names.h"
#include "conversion_rules.h"
#include "convert_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>

namespace tavrin {
namespace {

using namespace unit;

struct RuleCase {
    UnitIndex source;
    UnitIndex target;
    std::string_view input;
    // Compared as exact text without tolerance, so the number of digits and the form of the
    // exponent count too.
    std::string_view expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Both units must be real ones: unlike conversionCaseName, it indexes unitTable without
// checking for noUnit.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << unitTable[c.source].listText << " -> " << unitTable[c.target].listText << " of \""
        << c.input << '"';
}

// Expected texts computed independently: the rule's steps in IEEE double with another
// calculator, written with 15 significant digits and the German comma.
constexpr RuleCase ruleCases[] = {
    // source     target      input     expected output
    {Km, Meilen, "1", "0,621"},
    {Km, Meilen, "-1000", "-621"},
    {Km, Inch, "1", "39370,079"},
    {Km, Inch, "2,5", "98425,1975"},
    {Km, Feet, "1", "3280,84"},
    {Km, Feet, "2,5", "8202,1"},
    {Km, Cm, "1", "100000"},
    {Km, Cm, "-1000", "-100000000"},
    {Km, Yard, "1", "1093,613"},
    {Km, Yard, "2,5", "2734,0325"},

    {Meilen, Km, "1", "1,609"},
    {Meilen, Km, "2,5", "4,0225"},
    {Meilen, Inch, "1", "63360"},
    {Meilen, Inch, "2,5", "158400"},
    {Meilen, Feet, "1", "5280"},
    {Meilen, Feet, "-1000", "-5280000"},
    {Meilen, Cm, "1", "160934,4"},
    {Meilen, Cm, "2,5", "402336"},
    {Meilen, Yard, "1", "1760"},
    {Meilen, Yard, "2,5", "4400"},

    {Inch, Km, "1", "0,000025"},
    {Inch, Km, "2,5", "0,0000625"},
    {Inch, Meilen, "1", "0,000016"},
    {Inch, Meilen, "-1000", "-0,016"},
    {Inch, Feet, "1", "0,083"},
    {Inch, Feet, "2,5", "0,2075"},
    {Inch, Cm, "1", "2,54"},
    {Inch, Cm, "2,5", "6,35"},
    {Inch, Yard, "1", "0,028"},
    {Inch, Yard, "2,5", "0,07"},

    {Feet, Km, "1", "0,000305"},
    {Feet, Km, "2,5", "0,0007625"},
    {Feet, Meilen, "1", "0,000189"},
    {Feet, Meilen, "-1000", "-0,189"},
    {Feet, Inch, "12", "144"},
    {Feet, Inch, "2,5", "30"},
    {Feet, Cm, "1", "30,48"},
    {Feet, Cm, "2,5", "76,2"},
    {Feet, Yard, "1", "0,333333333333333"},
    {Feet, Yard, "-1000", "-333,333333333333"},

    {Cm, Km, "1", "0,00001"},
    {Cm, Km, "100000", "1"},
    {Cm, Meilen, "1", "0,000006"},
    {Cm, Meilen, "2,5", "0,000015"},
    {Cm, Inch, "1", "0,394"},
    {Cm, Inch, "2,5", "0,985"},
    {Cm, Feet, "1", "0,033"},
    {Cm, Feet, "2,5", "0,0825"},
    {Cm, Yard, "1", "0,0109361"},
    {Cm, Yard, "2,5", "0,02734025"},

    {Yard, Km, "1", "0,0009144"},
    {Yard, Km, "2,5", "0,002286"},
    {Yard, Meilen, "1", "0,0005682"},
    {Yard, Meilen, "2,5", "0,0014205"},
    {Yard, Inch, "1", "36"},
    {Yard, Inch, "2,5", "90"},
    {Yard, Feet, "1", "3"},
    {Yard, Feet, "2,5", "7,5"},
    {Yard, Cm, "1", "91,44"},
    {Yard, Cm, "2,5", "228,6"},

    // The rounded constants show: 32 °F is not quite 0 °C, and 212 °F not quite 100 °C.
    {Fahrenheit, Celsius, "32", "-1,77000000007865E-05"},
    {Fahrenheit, Celsius, "212", "99,9998823"},
    {Fahrenheit, Reaumur, "32", "-1,40000000925511E-07"},
    {Fahrenheit, Reaumur, "-40", "-31,99999982"},
    {Fahrenheit, Kelvin, "32", "273,14976"},
    {Fahrenheit, Kelvin, "-40", "233,1498"},

    {Celsius, Fahrenheit, "100", "212"},
    {Celsius, Fahrenheit, "-40", "-40"},
    {Celsius, Fahrenheit, "37,5", "99,5"},
    {Celsius, Reaumur, "100", "80"},
    {Celsius, Reaumur, "-40", "-32"},
    {Celsius, Kelvin, "0", "273,15"},
    {Celsius, Kelvin, "37,5", "310,65"},

    {Reaumur, Fahrenheit, "80", "212"},
    {Reaumur, Fahrenheit, "-12,5", "3,875"},
    {Reaumur, Celsius, "80", "100"},
    {Reaumur, Celsius, "-12,5", "-15,625"},
    {Reaumur, Kelvin, "80", "373,15"},
    {Reaumur, Kelvin, "-12,5", "257,525"},

    {Kelvin, Fahrenheit, "0", "-459,67"},
    {Kelvin, Fahrenheit, "273,15", "31,9999999999999"},
    {Kelvin, Celsius, "273,15", "0"},
    {Kelvin, Celsius, "310", "36,85"},
    // One unit in the last place of 218.52, not 0: the multiply and subtract round separately.
    {Kelvin, Reaumur, "273,15", "-2,8421709430404E-14"},
    {Kelvin, Reaumur, "310", "29,48"},

    {Gallonen, Liter, "1", "3,785"},
    {Gallonen, Liter, "2,5", "9,4625"},
    {Liter, Gallonen, "1", "0,264172"},
    {Liter, Gallonen, "2,5", "0,66043"},

    {Kg, Pound, "1", "2,205"},
    {Kg, Pound, "-1000", "-2205"},
    {Pound, Kg, "1", "0,454"},
    {Pound, Kg, "2,5", "1,135"},
};

// Holds no state of its own; TestWithParam hands each test run one row through GetParam.
class EveryRule : public testing::TestWithParam<RuleCase> {};

TEST_P(EveryRule, GivesItsResultText) {
    const RuleCase& c = GetParam();
    // The kind is compared along with the text, so a rejection fails even if its text matched.
    EXPECT_EQ(convertRequest(c.input, c.source, c.target),
              (ConvertOutcome{ConvertOutcome::Kind::Written, std::string(c.expected)}));
}

// Named by the rule and the input: Feet_Inch_12, Km_Meilen_minus1000.
INSTANTIATE_TEST_SUITE_P(ConversionRules, EveryRule, testing::ValuesIn(ruleCases),
                         [](const testing::TestParamInfo<RuleCase>& row) {
                             // Test names must be unique within the suite, and a pair has several
                             // rows, so the input is part of the name. caseName turns "-12,5" into
                             // "minus12_5": the minus is spelled out and the comma becomes the gap
                             // before the 5. Two inputs for one pair that differ only in such a
                             // separator would clash.
                             return conversionCaseName(row.param.source, row.param.target) + '_' +
                                    caseName(row.param.input);
                         });

// The compiler checks the rule table against the catalogue, but only the cases above check a
// rule's constants against independent results. A new rule needs its cases too.
TEST(ConversionRules, EveryRuleHasWorkedOutCases) {
    for (UnitIndex s = 0; s < UnitIndex(unitCount); ++s) {
        for (UnitIndex t = 0; t < UnitIndex(unitCount); ++t) {
            // Skips pairs that get a message. A unit paired with itself must be skipped as well,
            // since the table has no rows for it and the count would be 0.
            if (!std::holds_alternative<ConversionRule>(findRule(s, t)))
                continue;
            const auto cases =
                std::count_if(std::begin(ruleCases), std::end(ruleCases),
                              [&](const RuleCase& c) { return c.source == s && c.target == t; });
            // One input can hide a wrong rule: -40 °C gives -40 °F, which a plain copy would also
            // give, but 100 giving 212 exposes it. EXPECT instead of ASSERT lets one run list all
            // the pairs that lack rows.
            EXPECT_GE(cases, 2) << unitTable[s].listText << " -> " << unitTable[t].listText;
        }
    }
}

TEST(ConversionRules, PairsAcrossCategoriesGiveTheSourcesMessage) {
    for (UnitIndex s = 0; s < UnitIndex(unitCount); ++s) {
        const std::string_view expected = categoryMessage(unitTable[s].category);
        for (UnitIndex t = 0; t < UnitIndex(unitCount); ++t) {
            if (unitTable[s].category == unitTable[t].category)
                continue;
            // Kept in a variable because get_if returns a pointer into the variant, which must
            // outlive the checks below.
            const RuleLookup lookup = findRule(s, t);
            const auto* message = std::get_if<CategoryMessage>(&lookup);
            // ASSERT, because the next check dereferences the pointer.
            ASSERT_NE(message, nullptr) << unitTable[s].listText << " -> " << unitTable[t].listText;
            EXPECT_EQ(*message, expected)
                << unitTable[s].listText << " -> " << unitTable[t].listText;
        }
    }
}

// Spells the messages out, one source from each category, because the loop over all pairs takes
// its expected text from categoryMessage and would not notice a changed wording. If findRule held
// another alternative, std::get would throw and fail the test.
TEST(ConversionRules, MessageDependsOnTheSourceAlone) {
    EXPECT_EQ(std::get<CategoryMessage>(findRule(Fahrenheit, Km)), "Keine Gradeinheit!");
    EXPECT_EQ(std::get<CategoryMessage>(findRule(Km, Fahrenheit)), "Keine Längeneinheit!");
    EXPECT_EQ(std::get<CategoryMessage>(findRule(Liter, Kg)), "Keine Flüssigkeitseinheit!");
    EXPECT_EQ(std::get<CategoryMessage>(findRule(Pound, Gallonen)), "Keine Gewichtseinheit!");
}

// The two sides are not symmetric: without a source there is no category to name, so the result is
// NoRule, while a missing target still gets the source's message.
TEST(ConversionRules, MissingSelections) {
    for (UnitIndex t = 0; t < UnitIndex(unitCount); ++t)
        EXPECT_TRUE(std::holds_alternative<NoRule>(findRule(noUnit, t))) << unitTable[t].listText;
    for (UnitIndex s = 0; s < UnitIndex(unitCount); ++s)
        EXPECT_EQ(std::get<CategoryMessage>(findRule(s, noUnit)),
                  categoryMessage(unitTable[s].category))
            << unitTable[s].listText;
}

// Applies a rule to a double directly, since the 15 digits of the result text would hide a
// difference in the last bit. The pair must have a rule, or std::get throws.
double apply(UnitIndex source, UnitIndex target, double x) {
    const std::optional<double> y =
        applyRule(std::get<ConversionRule>(findRule(source, target)), x);
    // ASSERT cannot be used in a function that returns a value. The test goes on after a failure
    // here, so value_or keeps it from reading an empty optional.
    EXPECT_TRUE(y.has_value());
    return y.value_or(0);
}

// Cases whose last bit shows how the steps are computed. Each expected double was computed
// independently; the comment gives the result a shortcut would give instead.
TEST(ConversionRules, StepsAreAppliedAsWrittenToTheLastBit) {
    // EXPECT_EQ compares doubles exactly. An input of 1 gives the same double whether divided by 3
    // or multiplied by 1/3; the 5 below tells them apart.
    EXPECT_EQ(apply(Feet, Yard, 1), 1.0 / 3.0);
    // Multiplying by 1/3 instead would give 0x1.aaaaaaaaaaaaap+0.
    EXPECT_EQ(apply(Feet, Yard, 5), 0x1.aaaaaaaaaaaabp+0);
    // Multiplying by 1.8 instead of dividing by 5 and multiplying by 9: 0x1.1428f5c28f5c3p+5.
    EXPECT_EQ(apply(Celsius, Fahrenheit, 1.4), 0x1.1428f5c28f5c2p+5);
    // Fusing the multiply and the subtract into one rounding would give about -1.63e-14 and
    // -1.6666827000000008.
    EXPECT_EQ(apply(Kelvin, Reaumur, 273.15), -0x1p-45);
    EXPECT_EQ(apply(Fahrenheit, Celsius, 29), -1.6666827000000026);
    // The result, about -0.0000177, must lie strictly between the two bounds, so an exact 0 fails
    // here.
    EXPECT_LT(apply(Fahrenheit, Celsius, 32), 0);
    EXPECT_GT(apply(Fahrenheit, Celsius, 32), -0.0000178);
}

TEST(ConversionRules, OverflowGivesNoResult) {
    constexpr double huge = std::numeric_limits<double>::max();
    const auto rule = [](UnitIndex s, UnitIndex t) {
        return std::get<ConversionRule>(findRule(s, t));
    };
    EXPECT_FALSE(applyRule(rule(Km, Cm), huge).has_value());
    EXPECT_FALSE(applyRule(rule(Km, Cm), -huge).has_value());
    // Dividing by 5 first leaves about 3.6E+307, which still fits; times 9 is about 3.2E+308,
    // beyond the largest double of about 1.8E+308.
    EXPECT_FALSE(applyRule(rule(Celsius, Fahrenheit), huge).has_value()); // overflows in × 9
    // A factor below 1 keeps even the largest double in range, so a huge input alone is no reason
    // for an empty result.
    EXPECT_EQ(applyRule(rule(Km, Meilen), huge), huge * 0.621);
    // Underflow counts as a result: the smallest positive double, scaled down by 100000, rounds to
    // 0. An empty optional would not equal 0.0.
    EXPECT_EQ(applyRule(rule(Cm, Km), std::numeric_limits<double>::denorm_min()), 0.0);
}

} // namespace
} // namespace tavrin
