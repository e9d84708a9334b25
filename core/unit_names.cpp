#include "unit_names.h"

#include <cstddef>

namespace tavrin {
namespace {

constexpr char32_t notDecoded = U'\uFFFD';

// Reads UTF-8 one code point at a time. A malformed character reads as U+FFFD, which no list
// text contains.
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : text(text) {}

    bool atEnd() const { return at >= text.size(); }

    char32_t next() {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80)
            return lead;
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
        if (following == 0 || lead > 0xF4)
            return notDecoded;
        char32_t code = lead & (0x3F >> following);
        for (; following > 0; --following) {
            if (atEnd() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
                return notDecoded;
            code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
        }
        return code;
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// Lower case for A to Z and the Latin-1 capitals À to Þ ("É" to "é"): enough for the list
// texts.
constexpr char32_t smallLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7'))
        return c + 0x20;
    return c;
}

// Whether the typed text, ignoring case, is the whole list text or only its beginning.
enum class Match { None, Beginning, Whole };

Match match(std::string_view typed, std::string_view listText) {
    CodePoints typedCharacters(typed);
    CodePoints listCharacters(listText);
    while (!typedCharacters.atEnd()) {
        if (listCharacters.atEnd() ||
            smallLetter(typedCharacters.next()) != smallLetter(listCharacters.next()))
            return Match::None;
    }
    return listCharacters.atEnd() ? Match::Whole : Match::Beginning;
}

// The text without leading and trailing spaces, tabs and no-break spaces.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view noBreak = "\u00A0";
    for (bool trimming = true; trimming;) {
        trimming = false;
        for (std::string_view space : {std::string_view(" "), std::string_view("\t"), noBreak}) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimming = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimming = true;
            }
        }
    }
    return text;
}

} // namespace

UnitIndex unitNamed(std::string_view typed) {
    const std::string_view name = trimmed(typed);
    for (std::size_t i = 0; i < unitCount; ++i)
        if (match(name, unitTable[i].listText) == Match::Whole)
            return static_cast<UnitIndex>(i);
    return noUnit;
}

UnitIndex unitCompleting(std::string_view typed) {
    if (typed.empty())
        return noUnit;
    for (std::size_t i = 0; i < unitCount; ++i)
        if (match(typed, unitTable[i].listText) != Match::None)
            return static_cast<UnitIndex>(i);
    return noUnit;
}

} // namespace tavrin
