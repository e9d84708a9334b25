#include "conversion_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace tavrin {
namespace {

constexpr Step times(double c) { return {Operator::Multiply, c}; }
constexpr Step dividedBy(double c) { return {Operator::Divide, c}; }
constexpr Step plus(double c) { return {Operator::Add, c}; }
constexpr Step minus(double c) { return {Operator::Subtract, c}; }

template <typename... Steps> constexpr ConversionRule rule(Steps... steps) {
    static_assert(sizeof...(Steps) >= 1 && sizeof...(Steps) <= 3);
    return {{steps...}, sizeof...(Steps)};
}

struct RuleRow {
    UnitIndex source;
    UnitIndex target;
    ConversionRule rule;
};

using namespace unit;

// The constants are rounded on purpose (0.621 miles per km, 0.555555 for 5/9): the results
// must be exactly the ones these constants give.
constexpr auto ruleTable = std::to_array<RuleRow>({
    // source      target       steps
    {Km, Meilen, rule(times(0.621))},
    {Km, Inch, rule(times(39370.079))},
    {Km, Feet, rule(times(3280.84))},
    {Km, Cm, rule(times(100000))},
    {Km, Yard, rule(times(1093.613))},

    {Meilen, Km, rule(times(1.609))},
    {Meilen, Inch, rule(times(63360))},
    {Meilen, Feet, rule(times(5280))},
    {Meilen, Cm, rule(times(160934.4))},
    {Meilen, Yard, rule(times(1760))},

    {Inch, Km, rule(times(0.000025))},
    {Inch, Meilen, rule(times(0.000016))},
    {Inch, Feet, rule(times(0.083))},
    {Inch, Cm, rule(times(2.54))},
    {Inch, Yard, rule(times(0.028))},

    {Feet, Km, rule(times(0.000305))},
    {Feet, Meilen, rule(times(0.000189))},
    {Feet, Inch, rule(times(12))},
    {Feet, Cm, rule(times(30.48))},
    {Feet, Yard, rule(dividedBy(3))},

    {Cm, Km, rule(dividedBy(100000))},
    {Cm, Meilen, rule(times(0.000006))},
    {Cm, Inch, rule(times(0.394))},
    {Cm, Feet, rule(times(0.033))},
    {Cm, Yard, rule(times(0.0109361))},

    {Yard, Km, rule(times(0.0009144))},
    {Yard, Meilen, rule(times(0.0005682))},
    {Yard, Inch, rule(times(36))},
    {Yard, Feet, rule(times(3))},
    {Yard, Cm, rule(times(91.44))},

    {Fahrenheit, Celsius, rule(times(0.555555), minus(17.7777777))},
    {Fahrenheit, Reaumur, rule(times(0.44444444), minus(14.22222222))},
    {Fahrenheit, Kelvin, rule(times(0.555555), plus(255.372))},

    {Celsius, Fahrenheit, rule(dividedBy(5), times(9), plus(32))},
    {Celsius, Reaumur, rule(times(0.8))},
    {Celsius, Kelvin, rule(plus(273.15))},

    {Reaumur, Fahrenheit, rule(times(2.25), plus(32))},
    {Reaumur, Celsius, rule(times(1.25))},
    {Reaumur, Kelvin, rule(times(1.25), plus(273.15))},

    {Kelvin, Fahrenheit, rule(times(1.8), minus(459.67))},
    {Kelvin, Celsius, rule(minus(273.15))},
    {Kelvin, Reaumur, rule(times(0.8), minus(218.52))},

    {Gallonen, Liter, rule(times(3.785))},
    {Liter, Gallonen, rule(times(0.264172))},

    {Kg, Pound, rule(times(2.205))},
    {Pound, Kg, rule(times(0.454))},
});

static_assert(ruleTable.size() <= std::numeric_limits<std::int8_t>::max(),
              "a row's position has to fit the pair index");

// Each ordered pair of different units in one category needs exactly one rule; other pairs none.
constexpr std::size_t rulesWanted(std::size_t source, std::size_t target) {
    return source != target && unitTable[source].category == unitTable[target].category;
}

constexpr std::size_t rulesFound(std::size_t source, std::size_t target) {
    std::size_t rules = 0;
    for (const RuleRow& r : ruleTable)
        rules += std::size_t(r.source) == source && std::size_t(r.target) == target;
    return rules;
}

// The compile error names each wrong pair. "RuleCount<ListText<'K', 'm'>, ListText<'c', 'm'>,
// 0, 1>" is a missing rule; "..., 1, 0>" is a rule across categories or from a unit to itself.
template <typename Source, typename Target, std::size_t found, std::size_t wanted>
struct RuleCount {
    static_assert(found == wanted, "ruleTable has the wrong number of rules for this pair");
};

// A pair is numbered source * unitCount + target.
template <std::size_t pair, std::size_t s = pair / unitCount, std::size_t t = pair % unitCount>
using RuleCountOf = RuleCount<ListTextOf<s>, ListTextOf<t>, rulesFound(s, t), rulesWanted(s, t)>;

template <std::size_t... pair> constexpr bool eachPairChecked(std::index_sequence<pair...>) {
    return (sizeof(RuleCountOf<pair>) + ...) > 0;
}
static_assert(eachPairChecked(std::make_index_sequence<unitCount * unitCount>{}));

// The rule's row for each (source, target) pair, or -1, so that findRule is one lookup.
using PairIndex = std::array<std::array<std::int8_t, unitCount>, unitCount>;

constexpr PairIndex makePairIndex() {
    PairIndex index{};
    for (auto& row : index)
        row.fill(-1);
    for (std::size_t i = 0; i < ruleTable.size(); ++i)
        index[ruleTable[i].source][ruleTable[i].target] = static_cast<std::int8_t>(i);
    return index;
}

constexpr PairIndex pairIndex = makePairIndex();

} // namespace

std::optional<double> applyRule(const ConversionRule& rule, double x) {
    for (std::size_t i = 0; i < rule.stepCount; ++i) {
        const Step& step = rule.steps[i];
        switch (step.op) {
        case Operator::Multiply: x *= step.constant; break;
        case Operator::Divide: x /= step.constant; break;
        case Operator::Add: x += step.constant; break;
        case Operator::Subtract: x -= step.constant; break;
        }
    }
    // Infinity and NaN survive every later step, so one check at the end is enough.
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

RuleLookup findRule(UnitIndex source, UnitIndex target) {
    if (!isUnit(source))
        return NoRule{};
    const UnitCategory category = unitTable[source].category;
    if (!isUnit(target) || unitTable[target].category != category)
        return CategoryMessage{categoryMessage(category)};
    const std::int8_t row = pairIndex[source][target];
    if (row < 0) // only source == target, which the caller handles
        return NoRule{};
    return ruleTable[row].rule;
}

} // namespace tavrin
