/*
 * Checks the translation from X key symbols and modifier state to classic virtual key codes,
 * modifier bits and typed characters. VirtualKeyOfKeysym names the key, ModifiersOfState converts
 * the state bits, and ClassicChar combines the symbol, the state and the character offered by the
 * keyboard map into a one-byte character, with 0 for none.
 */
#include "platform/linux/core/keysyms.h"

#include <gtest/gtest.h>
// After gtest, whose names X's macros (None) would clash with.
#include <X11/X.h>
#include <X11/keysym.h>

#include "base/key_codes.h"

namespace {

using platform::ClassicChar;
using platform::ModifiersOfState;
using platform::VirtualKeyOfKeysym;

TEST(Keysyms, LettersOfEitherCaseDigitsAndFunctionKeysHaveTheirCodes) {
    EXPECT_EQ(VirtualKeyOfKeysym(XK_a), 'A');
    EXPECT_EQ(VirtualKeyOfKeysym(XK_Z), 'Z');
    EXPECT_EQ(VirtualKeyOfKeysym(XK_q), VirtualKeyOfKeysym(XK_Q));
    EXPECT_EQ(VirtualKeyOfKeysym(XK_0), '0');
    EXPECT_EQ(VirtualKeyOfKeysym(XK_9), '9');
    EXPECT_EQ(VirtualKeyOfKeysym(XK_F1), VK_F1);
    // The function key codes are consecutive, so F12 is eleven after F1.
    EXPECT_EQ(VirtualKeyOfKeysym(XK_F12), VK_F1 + 11);
}

TEST(Keysyms, KeypadKeysAreTheirMainKeysAndOthersAreUnnamed) {
    EXPECT_EQ(VirtualKeyOfKeysym(XK_KP_Left), VK_LEFT);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_KP_Enter), VK_RETURN);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_KP_Delete), VK_DELETE);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_KP_Subtract), VK_OEM_MINUS);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_ISO_Left_Tab), VK_TAB);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_Shift_R), VK_SHIFT);
    // A shifted symbol does not lead back to the digit key it may be typed with.
    EXPECT_EQ(VirtualKeyOfKeysym(XK_exclam), kUnnamedKey);
    EXPECT_EQ(VirtualKeyOfKeysym(XK_F13), kUnnamedKey);
}

TEST(Keysyms, ModifierStateBecomesTheClassicBits) {
    // Caps Lock has no classic bit and drops out, as does Mod2 below.
    EXPECT_EQ(ModifiersOfState(ShiftMask | LockMask), kShiftKey);
    EXPECT_EQ(ModifiersOfState(ControlMask | Mod1Mask), kCtrlKey | kAltKey);
    EXPECT_EQ(ModifiersOfState(Mod2Mask), 0u);
}

TEST(Keysyms, ControlLettersAreCodesOneToTwentySixFromEitherKeyboardMap) {
    // X's map types Ctrl+A as code 1 already; GDK's gives the letter.
    EXPECT_EQ(ClassicChar(XK_a, ControlMask, 1), 1);
    // Control gives a letter its place in the alphabet, A = 1 to Z = 26, with or without Shift.
    EXPECT_EQ(ClassicChar(XK_a, ControlMask, 'a'), 1);
    EXPECT_EQ(ClassicChar(XK_Z, ControlMask | ShiftMask, 'Z'), 26);
    // The rule covers letters alone: the map's own 0x1B for Ctrl+[ is discarded.
    EXPECT_EQ(ClassicChar(XK_bracketleft, ControlMask, 0x1B), 0);
    EXPECT_EQ(ClassicChar(XK_1, ControlMask, '1'), 0);
}

TEST(Keysyms, NamedKeysTypeTheirCodesDeleteNothingAndLatin1ItsCharacter) {
    // The map offers 0x7F, but Delete counts as a key without a character.
    EXPECT_EQ(ClassicChar(XK_Delete, 0, 0x7F), 0);
    EXPECT_EQ(ClassicChar(XK_BackSpace, ControlMask, 0x08), VK_BACK);
    EXPECT_EQ(ClassicChar(XK_KP_Enter, 0, '\r'), VK_RETURN);
    EXPECT_EQ(ClassicChar(XK_Escape, 0, 0x1B), VK_ESCAPE);
    EXPECT_EQ(ClassicChar(XK_x, ShiftMask, 'X'), 'X');
    // The result is a char, which may be signed, so the expected value is cast to compare equal.
    EXPECT_EQ(ClassicChar(XK_eacute, 0, 0xE9), static_cast<char>(0xE9));
    EXPECT_EQ(ClassicChar(XK_Left, 0, 0), 0);
    // 0x20AC does not fit in one byte, so nothing is typed rather than a truncated character.
    EXPECT_EQ(ClassicChar(XK_EuroSign, 0, 0x20AC), 0);
}

}  // namespace
