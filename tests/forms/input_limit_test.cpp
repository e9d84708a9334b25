// The shared rules for what a field keeps of a paste and how it counts characters.
#include "input_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

using namespace std::string_view_literals;

TEST(PastedLine, EndsAtTheFirstLineBreakOrNul) {
    struct Case {
        std::u16string_view pasted, kept;
    };
    const Case cases[] = {
        {u"12", u"12"},
        {u"12\n", u"12"},
        {u"12\r\n", u"12"},
        {u"12\r", u"12"},
        {u"1\0 2"sv, u"1"},
        {u"5\n6\n7", u"5"},
        {u"1,5\v2", u"1,5"},
        {u"1,5\f2", u"1,5"},
        {u"7\u00858", u"7"},
        {u"7\u20288", u"7"},
        {u"7\u20298", u"7"},
        {u"\n12", u""},
        {u"", u""},
        {u"1 2\t3", u"1 2\t3"}, // not line breaks; the number check refuses them
        {u"\U0001F600\n", u"\U0001F600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pastedLine(c.pasted), c.kept) << c.pasted.size() << " code units";
}

TEST(CharacterCount, CountsCodePoints) {
    struct Case {
        std::u16string_view text;
        std::size_t characters;
    };
    const Case cases[] = {
        {u"", 0},
        {u"12", 2},
        {u"°Réaumur", 8},
        {u"\U0001F600", 1},
        {u"a\U0001F600b\U0001F600", 4},
        {u"e\u0301", 2},        // a combining accent is a character of its own
        {u"\xD83D"sv, 1},       // a lone high surrogate
        {u"\xDE00\xD83D"sv, 2}, // surrogates in the wrong order count as two
    };
    for (const Case& c : cases)
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text.size() << " code units";
}

TEST(CharacterCount, TheLimitTakesAsManyEmojiAsDigits) {
    std::u16string emoji;
    for (int i = 0; i < longestInput; ++i)
        emoji += u"\U0001F600";
    EXPECT_TRUE(withinTheLimit(emoji));
    EXPECT_TRUE(withinTheLimit(std::u16string(longestInput, u'7')));
    EXPECT_FALSE(withinTheLimit(emoji + u"7"));
    EXPECT_FALSE(withinTheLimit(std::u16string(longestInput + 1, u'7')));
    // The toolkits' own limit always fits a text our limit refuses.
    EXPECT_FALSE(withinTheLimit(std::u16string(unitsBeyondTheLimit, u'\xD83D')));
    EXPECT_FALSE(withinTheLimit(emoji + u"\xD83D"));
    EXPECT_EQ(emoji.size() + 1, std::size_t(unitsBeyondTheLimit));
}

} // namespace
} // namespace tavrin
