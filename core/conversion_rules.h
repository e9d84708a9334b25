// The fixed formulas between units of one category, and the lookup that picks one for a pair.
#pragma once

#include "unit_catalogue.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace tavrin {

enum class Operator : std::uint8_t { Multiply, Divide, Add, Subtract };

struct Step {
    Operator op;
    double constant;
};

// One to three steps, applied left to right, each rounded to double before the next.
// Steps are not folded into one factor (divide by 5, then multiply by 9): folding would change
// the last digit of some results.
struct ConversionRule {
    std::array<Step, 3> steps{};
    std::size_t stepCount = 0;
};

// The rule's result, or nothing when it is not a finite double (overflow, NaN).
std::optional<double> applyRule(const ConversionRule& rule, double x);

// What findRule answers for a pair of different units.
struct NoRule {};                         // no source unit selected: output unchanged
using CategoryMessage = std::string_view; // the target is in another category
using RuleLookup = std::variant<NoRule, ConversionRule, CategoryMessage>;

// source and target must differ; the caller handles equal units.
// A source outside the table means no selection; a target outside it, another category.
RuleLookup findRule(UnitIndex source, UnitIndex target);

} // namespace tavrin
