/*
 * Checks how SplitCommandLine cuts a line into arguments and how ParamCount and ParamStr read
 * those held by the headless machine.
 */
#include "framework/command_line.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsOnBlanksAndControlCharactersAndJoinsQuotedStretches) {
    // Quotes are dropped but protect blanks, even inside a word: a"b c"d becomes ab cd. An empty
    // pair still yields an argument, and an unclosed quote runs to the end.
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

TEST(CommandLine, MissingArgumentsReadAsEmptyText) {
    headless::ResetMachine();
    headless::TheMachine().arguments = {"/p"};
    // The count leaves out index 0, the program's own path.
    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(ParamStr(0), headless::TheMachine().executablePath);
    EXPECT_EQ(ParamStr(1), "/p");
    EXPECT_EQ(ParamStr(2), "");
    EXPECT_EQ(ParamStr(-1), "");
}

}  // namespace
