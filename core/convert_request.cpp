/*
 * Decides the outcome through a chain of early returns, each step relying on the earlier ones
 * having ruled out its special cases.
 */
#include "convert_request.h"

#include "conversion_rules.h"
#include "number_text.h"

namespace tavrin {
namespace {

ConvertOutcome rejected() {
    return {ConvertOutcome::Kind::Rejected, std::string(invalidNumberMessage)};
}
ConvertOutcome written(std::string_view text) {
    return {ConvertOutcome::Kind::Written, std::string(text)};
}

} // namespace

ConvertOutcome convertRequest(std::string_view text, UnitIndex source, UnitIndex target) {
    if (!checkNumberText(text))
        return rejected();
    // Has to precede findRule, which answers NoRule for equal units; two noUnit values also copy
    // the text.
    if (source == target)
        return written(text);

    const RuleLookup lookup = findRule(source, target);
    if (std::holds_alternative<NoRule>(lookup))
        return {ConvertOutcome::Kind::Unchanged, {}};
    if (const auto* message = std::get_if<CategoryMessage>(&lookup))
        return written(*message);

    // "1-2" and the empty text pass checkNumberText and fail only here.
    const std::optional<double> x = readNumber(text);
    if (!x)
        return rejected();
    // Only ConversionRule is left, so std::get cannot throw: "2" from Km to Meilen ends as
    // "1,242".
    const std::optional<double> y = applyRule(std::get<ConversionRule>(lookup), *x);
    if (!y)
        return rejected();
    return written(writeNumber(*y));
}

} // namespace tavrin
