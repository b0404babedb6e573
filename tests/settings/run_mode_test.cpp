#include "settings/run_mode.h"

#include <gtest/gtest.h>

#include "framework/params.h"
#include "platform/headless/headless.h"

namespace {

struct ModeCase {
    std::vector<std::string> arguments;
    TSaverMode expected;
};

TEST(RunMode, DecidedBySecondCharacterOfFirstArgument) {
    const ModeCase cases[] = {
        {{}, smNoArgs},
        {{"/c"}, smConfigure},
        {{"/C"}, smConfigure},
        {{"-c"}, smConfigure},
        {{"xc"}, smConfigure},
        {{"/c:1234"}, smConfigure},
        {{"/config"}, smConfigure},
        {{"/s"}, smSaver},
        {{"/S"}, smSaver},
        {{"-S"}, smSaver},
        {{"/a", "1234"}, smSaver},
        {{"/x"}, smSaver},
        {{""}, smSaver},
        {{"/"}, smSaver},
        {{"c"}, smSaver},
        {{"p"}, smSaver},
        {{"/\xc3\xa7"}, smSaver},
        {{"\xe2\x80\x93" "c"}, smConfigure},      // an en dash, as pasted from a document
        {{"\xc3\x87p", "1234"}, smPreview},        // a C with cedilla
        {{"\xf0\x9f\x8e\x84" "p", "1"}, smPreview},  // four bytes
        {{"\xff" "c"}, smConfigure},                // not UTF-8: one byte, one character
        {{"\xc3" "c"}, smConfigure},                // a lead byte cut short
        {{"\xe0\x80\x80" "c"}, smSaver},          // overlong: its lead byte alone is the first character
        {{"/p", "1234"}, smPreview},
        {{"/P:1234"}, smPreview},
        {{"qp"}, smPreview},
        {{"/p"}, smPreview},
    };
    for (const ModeCase& c : cases) {
        headless::ResetMachine();
        headless::TheMachine().arguments = c.arguments;
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        EXPECT_EQ(DecideSaverMode(ParamCount(), ParamStr(1)), c.expected);
    }
}

}  // namespace
