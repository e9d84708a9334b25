// The longest text the input box and the unit lists' edit fields accept.
// Both toolkits' boxes slow down as the text grows (Wine's edit control with its square), so a
// paste of millions of characters would freeze the window for seconds or minutes. The limit is
// far above any real number or unit name, and far below where the slower front end stalls
// noticeably (bench/paste_bench.cpp, bench/windows/paste_bench.cpp).
// A paste or key press that would go past it is refused whole, with a message saying why.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

// In characters, as the message counts them: Unicode code points, so an emoji is one. (A letter
// with a combining accent is two.)
inline constexpr int longestInput = 2000;

// The toolkits' own limits count UTF-16 code units. This many always hold more than
// longestInput characters, so the toolkit never cuts a text before we can refuse it.
inline constexpr int unitsBeyondTheLimit = 2 * longestInput + 1;

// The message shown for a refused paste or key (UTF-8).
std::string inputTooLongMessage();

// The part of a pasted or dropped text a field keeps: up to the first line break or NUL, since a
// number copied from a spreadsheet cell or a terminal ends there. Line breaks are Unicode's
// mandatory ones: LF, VT, FF, CR, NEL, LS and PS.
std::u16string_view pastedLine(std::u16string_view pasted);

// The number of code points in a UTF-16 text; a surrogate pair counts once, so does a lone one.
std::size_t characterCount(std::u16string_view text);

// Whether a field accepts a text this long.
inline bool withinTheLimit(std::u16string_view text) {
    return characterCount(text) <= static_cast<std::size_t>(longestInput);
}

} // namespace tavrin
