/*
 * Checks that ParamStr gives empty text outside the argument list, and that index 0 is the
 * executable, which ParamCount leaves out.
 */
#include "framework/params.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

TEST(Params, MissingArgumentsReadAsEmptyText) {
    headless::ResetMachine();
    headless::TheMachine().arguments = {"/p"};
    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(ParamStr(0), headless::TheMachine().executablePath);
    EXPECT_EQ(ParamStr(1), "/p");
    EXPECT_EQ(ParamStr(2), "");
    EXPECT_EQ(ParamStr(-1), "");
}

}  // namespace
