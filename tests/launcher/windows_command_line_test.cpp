/*
 * Checks the text that passes a program and its argument to Windows: first the quoting of single
 * arguments, then whole lines, where program and argument are quoted separately and joined by a
 * space.
 */
#include "windows_command_line.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(WindowsCommandLine, ArgumentsStayOneArgumentEach) {
    struct Case {
        std::string_view argument;
        std::string_view written;
    };
    // Quotes appear only for an empty argument or one with a space, tab, comma or quote.
    // Backslashes double only before a quote: in the row with two before an inner quote they
    // become four, and a fifth escapes the quote.
    constexpr Case cases[] = {
        {"mailto:erika@example.org", "mailto:erika@example.org"}, // nothing to protect
        {"https://www.example.org/", "https://www.example.org/"},
        {R"(C:\Windows\explorer.exe)", R"(C:\Windows\explorer.exe)"},
        {"https://www.example.org/a,b", R"("https://www.example.org/a,b")"},
        {"https://www.example.org/a b", R"("https://www.example.org/a b")"},
        {"a\tb", "\"a\tb\""},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\Program Files\)", R"("C:\Program Files\\")"}, // before the closing quote
        {R"(a b\\"c)", R"("a b\\\\\"c")"},                   // before an escaped quote
        {R"(a b\c\\d)", R"("a b\c\\d")"},                    // elsewhere unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsArgument(c.argument), c.written) << c.argument;
}

TEST(WindowsCommandLine, ProgramSpaceArgument) {
    EXPECT_EQ(windowsCommandLine({"explorer.exe", "mailto:erika@example.org", 2}),
              "explorer.exe mailto:erika@example.org");
    EXPECT_EQ(windowsCommandLine({"explorer.exe", "https://www.example.org/a,b c", 2}),
              R"(explorer.exe "https://www.example.org/a,b c")");
    // The program's path follows the same rule.
    EXPECT_EQ(windowsCommandLine({R"(C:\Test Tools\record.exe)", "x", 2}),
              R"("C:\Test Tools\record.exe" x)");
}

} // namespace
} // namespace tavrin
