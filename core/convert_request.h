// The convert action without a window: takes the input text and two units, says what to show.
#pragma once

#include "unit_catalogue.h"

#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::string_view invalidNumberMessage = "Ungültige Zahl";
// For an input number, or its result, too large for a double.
inline constexpr std::string_view numberTooLargeMessage = "Die Zahl ist zu groß.";
inline constexpr std::string_view resultTooLargeMessage = "Das Ergebnis ist zu groß.";

struct ConvertOutcome {
    enum class Kind : std::uint8_t {
        Rejected,  // show text in a message box; the output box keeps its text
        Written,   // text is the output box's new text
        Unchanged, // nothing to do
    };
    Kind kind;
    std::string text; // UTF-8; empty for Unchanged

    friend bool operator==(const ConvertOutcome&, const ConvertOutcome&) = default;
};

// Checks the input first. Equal units copy it as it is; only a rule reads it as a number.
// An unreadable number, or a number or result too large for a double, is Rejected with its own
// message, so the user learns what went wrong. A value too small for a double becomes zero.
ConvertOutcome convertRequest(std::string_view text, UnitIndex source, UnitIndex target);

} // namespace tavrin
