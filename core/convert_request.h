// The convert action apart from any window: input text and two units in, what to show out.
#pragma once

#include "unit_catalogue.h"

#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::string_view invalidNumberMessage = "Ungültige Zahl";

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
// reads it as a number. A number that does not read, or a rule that overflows, is Rejected
// like a disallowed character, so that the user is told rather than left guessing.
ConvertOutcome convertRequest(std::string_view text, UnitIndex source, UnitIndex target);

} // namespace tavrin
