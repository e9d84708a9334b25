/*
 * Compares whole strings, first for the quoting of an argument alone, then for the line that puts
 * a program before it.
 */
#include "windows_command_line.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(WindowsCommandLine, QuotesTheArgumentSoThatItStaysOne) {
    struct Case {
        std::string_view argument;
        std::string_view quoted;
    };
    // A run of backslashes is doubled only where a quote follows: the two in a\\"b become four,
    // and a fifth escapes the quote.
    constexpr Case cases[] = {
        {"mailto:erika@example.org", R"("mailto:erika@example.org")"},
        {"https://www.example.org/a,b c", R"("https://www.example.org/a,b c")"},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\Program Files\)", R"("C:\Program Files\\")"}, // before the closing quote
        {R"(a\\"b)", R"("a\\\\\"b")"},                       // before an escaped quote
        {R"(a\b\\c)", R"("a\b\\c")"},                        // elsewhere left alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotedWindowsArgument(c.argument), c.quoted) << c.argument;
}

TEST(WindowsCommandLine, ProgramThenOneQuotedArgument) {
    // The window style, 2, leaves no trace in the line.
    EXPECT_EQ(windowsCommandLine({"explorer.exe", "mailto:erika@example.org", 2}),
              R"(explorer.exe "mailto:erika@example.org")");
    // The program is quoted here for its space, the argument even without one.
    EXPECT_EQ(windowsCommandLine({R"(C:\Test Tools\record.exe)", "x", 2}),
              R"("C:\Test Tools\record.exe" "x")");
}

} // namespace
} // namespace tavrin
