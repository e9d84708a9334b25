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
// The steps are kept as written (divide by 5, multiply by 9, add 32 is not folded into
// one factor), because folding would change the last digit of some results.
struct ConversionRule {
    std::array<Step, 3> steps{};
    std::size_t stepCount = 0;
};

// The result of a rule, or nothing when a step overflowed or otherwise left the finite doubles.
std::optional<double> applyRule(const ConversionRule& rule, double x);

// What findRule answers for a pair of different units.
struct NoRule {};                         // no source unit: the output stays as it is
using CategoryMessage = std::string_view; // the target is of another category
using RuleLookup = std::variant<NoRule, ConversionRule, CategoryMessage>;

// source and target are expected to differ; equal units are the caller's to handle.
// A source outside the table counts as no selection, a target outside it as another category.
RuleLookup findRule(UnitIndex source, UnitIndex target);

} // namespace tavrin
