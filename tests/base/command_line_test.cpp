/*
 * Pins down how a command line is split into arguments, the program name being the first. Quotes
 * may open in the middle of an argument and are dropped, an empty pair yields an empty argument,
 * and an unclosed one runs to the end.
 */
#include "base/command_line.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsOnBlanksAndControlCharactersAndJoinsQuotedStretches) {
    const struct {
        const char* line;
        Args arguments;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"Wintrel.scr", {"Wintrel.scr"}},
        {"Wintrel.scr /s", {"Wintrel.scr", "/s"}},
        {"Wintrel.scr  \t/p\r\n1234 ", {"Wintrel.scr", "/p", "1234"}},
        {"\"C:\\Program Files\\Wintrel.scr\" /c:1234", {"C:\\Program Files\\Wintrel.scr", "/c:1234"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"x \"\" y", {"x", "", "y"}},
        {"x \"unclosed stretch", {"x", "unclosed stretch"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
}

}  // namespace
