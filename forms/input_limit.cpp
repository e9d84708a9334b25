/*
 * Cuts a pasted text down to its first line and counts its code points, so that a field's length
 * can be held against the limit the message states.
 */
#include "input_limit.h"

#include <algorithm>

namespace tavrin {
namespace {

constexpr char16_t endsALine[] = {u'\0', u'\n',     u'\v',     u'\f',
                                  u'\r', u'\u0085', u'\u2028', u'\u2029'};

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::string inputTooLongMessage() {
    return "Der Text ist zu lang und wurde nicht übernommen.\nEin Feld fasst höchstens " +
           std::to_string(longestInput) + " Zeichen.";
}

std::u16string_view pastedLine(std::u16string_view pasted) {
    // Without a match the search gives pasted.end() and the whole text is kept; a leading line
    // break leaves an empty view.
    const auto end = std::find_first_of(pasted.begin(), pasted.end(), std::begin(endsALine),
                                        std::end(endsALine));
    return pasted.substr(0, static_cast<std::size_t>(end - pasted.begin()));
}

std::size_t characterCount(std::u16string_view text) {
    std::size_t count = text.size();
    // Starts at 1 because each step looks back one unit: u"a😀" has 3 units and counts 2.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (isLowSurrogate(text[i]) && isHighSurrogate(text[i - 1]))
            --count; // the pair's second half
    return count;
}

} // namespace tavrin
