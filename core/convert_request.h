// The convert action apart from any window: input text and two units in, what to show out.
#pragma once

#include "unit_catalogue.h"

#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::string_view invalidNumberMessage = "Ungültige Zahl";
// A number, or the result of its conversion, of a magnitude beyond the doubles.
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

// The input is checked before anything else, equal units copy it unread, and only a rule
// reads it as a number. A number that does not read, or one or a result too large for a
// double, is Rejected like a disallowed character, so that the user is told rather than left
// guessing; each says which it is. A magnitude too small for a double converts as zero.
ConvertOutcome convertRequest(std::string_view text, UnitIndex source, UnitIndex target);

} // namespace tavrin
