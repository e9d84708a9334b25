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

// The constants are the program's own, rounded as they stand (0.621 miles to the kilometre,
// 0.555555 for five ninths); its results are the ones these constants give.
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

// Every ordered pair of different units of one category has exactly one rule, and no other pair
// has any. What can be wrong instead, each instantiated with the two units it is wrong for.
template <typename Source, typename Target> struct RuleMissing {
    static_assert(namedInTheError<Source, Target>, "ruleTable has no rule for this pair of units");
};
template <typename Source, typename Target> struct RuleDoubled {
    static_assert(namedInTheError<Source, Target>,
                  "ruleTable has more than one rule for this pair");
};
template <typename Source, typename Target> struct RuleAcrossCategories {
    static_assert(namedInTheError<Source, Target>, "ruleTable has a rule between two categories");
};
template <typename Source, typename Target> struct RuleFromAUnitToItself {
    static_assert(namedInTheError<Source, Target>, "ruleTable has a rule from a unit to itself");
};

enum class Fault : std::uint8_t { None, Missing, Doubled, AcrossCategories, ToItself };

struct PairFault {
    Fault fault = Fault::None;
    std::size_t source = 0;
    std::size_t target = 0;
};

// Every fault of the table: its rows between two categories or from a unit to itself, in their
// order, then the pairs with no rule or more than one, in the catalogue's order.
struct Faults {
    std::array<PairFault, ruleTable.size() + unitCount * unitCount> found{};
    std::size_t count = 0;

    constexpr void add(Fault fault, std::size_t source, std::size_t target) {
        found[count++] = {fault, source, target};
    }
};

constexpr Faults findFaults() {
    Faults faults;
    for (const RuleRow& r : ruleTable) {
        const std::size_t s = r.source, t = r.target;
        if (s == t)
            faults.add(Fault::ToItself, s, t);
        else if (unitTable[s].category != unitTable[t].category)
            faults.add(Fault::AcrossCategories, s, t);
    }
    for (std::size_t s = 0; s < unitCount; ++s)
        for (std::size_t t = 0; t < unitCount; ++t) {
            if (s == t || unitTable[s].category != unitTable[t].category)
                continue;
            std::size_t rules = 0;
            for (const RuleRow& r : ruleTable)
                rules += std::size_t(r.source) == s && std::size_t(r.target) == t;
            if (rules != 1)
                faults.add(rules == 0 ? Fault::Missing : Fault::Doubled, s, t);
        }
    return faults;
}

template <Fault fault, std::size_t source, std::size_t target> struct PairCheck {};
template <std::size_t s, std::size_t t>
struct PairCheck<Fault::Missing, s, t> : RuleMissing<ListTextOf<s>, ListTextOf<t>> {};
template <std::size_t s, std::size_t t>
struct PairCheck<Fault::Doubled, s, t> : RuleDoubled<ListTextOf<s>, ListTextOf<t>> {};
template <std::size_t s, std::size_t t>
struct PairCheck<Fault::AcrossCategories, s, t>
    : RuleAcrossCategories<ListTextOf<s>, ListTextOf<t>> {};
template <std::size_t s, std::size_t t>
struct PairCheck<Fault::ToItself, s, t> : RuleFromAUnitToItself<ListTextOf<s>, ListTextOf<t>> {};

constexpr Faults faults = findFaults();

// One check instantiated for each fault, so that the build fails with one error for each,
// naming its units: "RuleMissing<ListText<'K', 'm'>, ListText<'c', 'm'> >".
template <std::size_t i>
struct FaultCheck
    : PairCheck<faults.found[i].fault, faults.found[i].source, faults.found[i].target> {};
template <typename> struct EachFaultCheck;
template <std::size_t... i> struct EachFaultCheck<std::index_sequence<i...>> : FaultCheck<i>... {};
static_assert(sizeof(EachFaultCheck<std::make_index_sequence<faults.count>>) > 0);

// The table as a square, so that findRule is a lookup: the row of each pair, or -1.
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
    // An infinity or NaN stays one through every later step, so one test at the end covers all.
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
    if (row < 0) // source == target: not this lookup's to answer, and no rule exists for it
        return NoRule{};
    return ruleTable[row].rule;
}

} // namespace tavrin
