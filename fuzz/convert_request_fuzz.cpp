// Feeds random text and unit pairs to the convert action and checks what must always hold.
#include "convert_request.h"
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using tavrin::ConvertOutcome;
using tavrin::UnitIndex;

// Aborting makes the fuzzer stop and keep the input that broke the rule.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool isCategoryMessage(std::string_view text) {
    for (auto category : {tavrin::UnitCategory::Length, tavrin::UnitCategory::Temperature,
                          tavrin::UnitCategory::Volume, tavrin::UnitCategory::Mass})
        if (text == tavrin::categoryMessage(category))
            return true;
    return false;
}

// Mostly real selections (noUnit or a unit of the table), sometimes an index no list gives.
UnitIndex unitFrom(std::uint8_t byte) {
    // One more than the units, because the remainder less 1 runs from -1 to unitCount - 1. Bytes
    // from 240 up give 1680 to 1785 before the cast.
    constexpr int selections = int(tavrin::unitCount) + 1;
    return byte < 240 ? static_cast<UnitIndex>(byte % selections - 1)
                      : static_cast<UnitIndex>(byte * 7);
}

// The checks go from the strongest rule to the weakest: disallowed text is rejected whatever the
// units, then equal units copy the text, and only what is left reaches the switch.
void checkConvertRequest(std::string_view text, UnitIndex source, UnitIndex target) {
    const ConvertOutcome outcome = tavrin::convertRequest(text, source, target);
    if (!tavrin::checkNumberText(text)) {
        require(outcome.kind == ConvertOutcome::Kind::Rejected, "disallowed text not rejected");
        require(outcome.text == tavrin::invalidNumberMessage, "rejected without its message");
        return;
    }
    // Holds for any two equal indexes, even ones that name no unit, so Unchanged is not accepted
    // for them.
    if (source == target) {
        require(outcome.kind == ConvertOutcome::Kind::Written && outcome.text == text,
                "equal units did not copy the text");
        return;
    }
    switch (outcome.kind) {
    // Only a source that is no unit may leave the output unchanged; a target that is no unit does
    // not excuse it.
    case ConvertOutcome::Kind::Unchanged:
        require(!tavrin::isUnit(source), "unchanged although a source unit is selected");
        break;
    case ConvertOutcome::Kind::Rejected: {
        // The message must match how the text reads: not a number, a number too large for a
        // double, or a result too large.
        const std::optional<double> x = tavrin::readNumber(text);
        // The empty case comes first because *x may be read only when there is a number.
        const std::string_view expected = !x               ? tavrin::invalidNumberMessage
                                          : std::isinf(*x) ? tavrin::numberTooLargeMessage
                                                           : tavrin::resultTooLargeMessage;
        require(outcome.text == expected, "rejected with another message");
        break;
    }
    case ConvertOutcome::Kind::Written:
        // A category message is not a number, so the checks below do not apply to it.
        if (isCategoryMessage(outcome.text))
            break;
        require(outcome.text.find_first_of(".infaINFA") == std::string::npos,
                "a written number holds a point, an infinity or a NaN");
        // Text with an exponent is exempt from reading back; every other written number must be
        // accepted as input again.
        require(tavrin::readNumber(outcome.text).has_value() ||
                    outcome.text.find('E') != std::string::npos,
                "a written number in fixed form does not read back");
        break;
    }
}

// writeNumber must give the same value as %.15G, only formatted differently.
void checkWriteNumber(double value) {
    // A NaN never equals itself, so the comparison at the end would fail for it.
    if (!std::isfinite(value))
        return;
    std::string text = tavrin::writeNumber(value);
    require(text.find('.') == std::string::npos, "a point in a written number");
    // strtod expects a point in the default C locale, and would stop at the comma.
    for (char& c : text)
        if (c == ',')
            c = '.';
    char reference[32];
    // to_chars writes no terminator, so its end pointer is kept to add one. The longest text, a
    // sign, 15 digits, a point and an exponent such as e-308, takes 22 characters and leaves room
    // for it.
    const auto end = std::to_chars(reference, reference + sizeof reference, value,
                                   std::chars_format::general, 15)
                         .ptr;
    *end = '\0';
    // Compares the values read back, not the texts, so different notations of one number pass.
    require(std::strtod(text.c_str(), nullptr) == std::strtod(reference, nullptr),
            "written number differs from the 15-digit value");
}

} // namespace

// The first two bytes choose the units and the rest is the text, which is empty for an input of
// exactly two bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    checkConvertRequest(text, unitFrom(data[0]), unitFrom(data[1]));

    // The eight bytes after the unit bytes serve a second time, as the bits of a double. They are
    // copied because data + 2 need not be aligned for one.
    if (size >= 10) {
        double value;
        std::memcpy(&value, data + 2, sizeof value);
        checkWriteNumber(value);
    }
    return 0;
}
