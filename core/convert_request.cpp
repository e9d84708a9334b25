/*
 * Settles what to show through a chain of early returns: character check, equal units, rule
 * lookup, reading, range check, rule, writing. The first stage that has an answer ends the
 * request, so later stages can rely on the earlier ones.
 */
#include "convert_request.h"

#include "conversion_rules.h"
#include "number_text.h"

#include <cmath>

namespace tavrin {
namespace {

ConvertOutcome rejected(std::string_view message) {
    return {ConvertOutcome::Kind::Rejected, std::string(message)};
}
ConvertOutcome written(std::string_view text) {
    return {ConvertOutcome::Kind::Written, std::string(text)};
}

} // namespace

ConvertOutcome convertRequest(std::string_view text, UnitIndex source, UnitIndex target) {
    if (!checkNumberText(text))
        return rejected(invalidNumberMessage);
    if (source == target)
        return written(text);

    const RuleLookup lookup = findRule(source, target);
    if (std::holds_alternative<NoRule>(lookup))
        return {ConvertOutcome::Kind::Unchanged, {}};
    if (const auto* message = std::get_if<CategoryMessage>(&lookup))
        return written(*message);

    // Texts such as "1-2" or the empty one pass the character check and fail only here.
    const std::optional<double> x = readNumber(text);
    if (!x)
        return rejected(invalidNumberMessage);
    if (std::isinf(*x))
        return rejected(numberTooLargeMessage);
    const std::optional<double> y = applyRule(std::get<ConversionRule>(lookup), *x);
    if (!y)
        return rejected(resultTooLargeMessage);
    return written(writeNumber(*y));
}

} // namespace tavrin
