/*
 * Pins down the text helpers: which strings convert to a 32-bit integer, how each conversion call
 * reports failure, and which characters change case. One table drives TryStrToInt, StrToInt and
 * StrToIntDef, so the three must agree on each text.
 */
#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct IntegerCase {
    const char* text;
    std::optional<int32_t> expected;  // nothing: does not convert
};

// Leading spaces are allowed, but not tabs or trailing spaces. A sign goes with decimal digits
// only. Hexadecimal, after $, x or 0x, is read as a 32-bit pattern, so $FFFFFFFF is -1, while
// $100000000 needs a 33rd bit and fails; leading zeros do not count towards that limit.
const IntegerCase kIntegerCases[] = {
    {"0", 0},
    {"25", 25},
    {"007", 7},
    {"-0", 0},
    {"+12", 12},
    {"-123", -123},
    {"   42", 42},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"000000000000000000000000012", 12},
    {"$19", 25},
    {"$ff", 255},
    {"x10", 16},
    {"X10", 16},
    {"0x10", 16},
    {"0XaB", 171},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"$000000000FFFFFFFF", -1},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"12 ", std::nullopt},
    {"\t12", std::nullopt},
    {"1 2", std::nullopt},
    {"12a", std::nullopt},
    {"abc", std::nullopt},
    {"ERR", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"x", std::nullopt},
    {"-$10", std::nullopt},
    {"+0x10", std::nullopt},
    {"$1g", std::nullopt},
    {"1.5", std::nullopt},
    {"--1", std::nullopt},
};

TEST(IntegerRule, ConvertsExactlyTheTextsTheRuleAllows) {
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        // A value that no row expects, so a write to the target on failure shows up.
        int32_t value = 12345;
        ASSERT_EQ(TryStrToInt(c.text, value), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(value, *c.expected);
            EXPECT_EQ(StrToInt(c.text), *c.expected);
            EXPECT_EQ(StrToIntDef(c.text, 77), *c.expected);
        } else {
            EXPECT_EQ(value, 12345) << "a failed conversion must leave the target alone";
            EXPECT_THROW(StrToInt(c.text), EConvertError);
            EXPECT_EQ(StrToIntDef(c.text, 77), 77);
        }
    }
}

TEST(IntegerRule, ConversionErrorQuotesTheTextAsRead) {
    try {
        StrToInt(" abc");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        // The leading space is legal in a number, yet the message must quote it too.
        EXPECT_EQ(error.Message(), "' abc' is not a valid integer value");
        EXPECT_STREQ(error.ClassName(), "EConvertError");
    }
}

TEST(IntegerRule, IntToStrConvertsBack) {
    // INT32_MIN is the edge case: its magnitude has no positive int32_t.
    for (int32_t value : {0, 7, -1, 2147483647, INT32_MIN}) EXPECT_EQ(StrToInt(IntToStr(value)), value);
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(TextCase, OnlyAsciiLettersChange) {
    // Bytes from 0x80 up pass through unchanged, so SameText below treats 0xE9 and 0xC9 as
    // different although they are one letter's two cases in Latin-1.
    EXPECT_EQ(UpperCase("/config:ab-Z\xe9\xff"), "/CONFIG:AB-Z\xe9\xff");
    EXPECT_EQ(LowerCase("WINTREL.SCR\xc9"), "wintrel.scr\xc9");
    EXPECT_TRUE(SameText("Wintrel", "wINTREL"));
    EXPECT_FALSE(SameText("Wintrel", "Wintrel2"));
    EXPECT_FALSE(SameText("\xe9", "\xc9"));
}

}  // namespace
