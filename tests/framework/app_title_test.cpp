/*
 * Checks that the title drops the path's directory and extension and recases the name, SNOWY
 * becoming Snowy.
 */
#include "framework/app_title.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

TEST(ApplicationTitle, ComesFromTheRunningExecutable) {
    headless::ResetMachine();
    headless::TheMachine().executablePath = "/usr/local/bin/SNOWY.bin";
    EXPECT_EQ(ApplicationTitle(), "Snowy");
}

}  // namespace
