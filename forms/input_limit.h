// How long a text the input box and the unit lists' edit fields take. The boxes of both front
// ends slow down with the length of their text, Wine's edit control with its square; a paste
// of millions of characters would freeze the window for seconds or minutes. The limit stands far
// above any number or unit name a person means, and far below where a paste of that length
// keeps the slower front end from answering for a noticeable time (bench/paste_bench.cpp,
// bench/windows/paste_bench.cpp). A paste or a key that would make a text longer is refused
// whole: the field keeps its text, and a message says why.
#pragma once

#include <string>

namespace tavrin {

// In UTF-16 code units, as both toolkits count a text's length.
inline constexpr int longestInput = 2000;

// The message a refused paste or key shows (UTF-8).
std::string inputTooLongMessage();

} // namespace tavrin
