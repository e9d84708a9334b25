// How long a text the input box and the unit lists' edit fields take. The boxes of both front
// ends slow down with the length of their text, Wine's edit control with its square; a paste
// of millions of characters would freeze the window for seconds or minutes. The limit stands far
// above any number or unit name a person means, and far below where a paste of that length
// keeps the slower front end from answering for a noticeable time (bench/paste_bench.cpp,
// bench/windows/paste_bench.cpp). A paste or a key that would make a text longer is refused
// whole: the field keeps its text, and a message says why.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

// In characters as the message says them: Unicode code points, so that an emoji is one. (A
// letter with a combining accent is two.)
inline constexpr int longestInput = 2000;

// The fewest UTF-16 code units that always hold more characters than longestInput: the toolkits'
// own limits, which count code units, stand there.
inline constexpr int unitsBeyondTheLimit = 2 * longestInput + 1;

// The message a refused paste or key shows (UTF-8).
std::string inputTooLongMessage();

// What a field keeps of a pasted or dropped text: the text up to its first line break or NUL, as
// a number copied from a spreadsheet cell or a terminal line is meant. Line breaks are those
// that Unicode always breaks a line at: LF, VT, FF, CR, NEL, LS and PS.
std::u16string_view pastedLine(std::u16string_view pasted);

// How many characters (code points) the UTF-16 text has: a surrogate pair is one, and so is a
// lone surrogate.
std::size_t characterCount(std::u16string_view text);

// Whether a field takes a text of that many characters.
inline bool withinTheLimit(std::u16string_view text) {
    return characterCount(text) <= static_cast<std::size_t>(longestInput);
}

} // namespace tavrin
