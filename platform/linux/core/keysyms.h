#pragma once

// The keyboard as X reports it (X keysyms, which GDK's keyvals are too) in the
// classic virtual-key codes, modifier bits and typed characters.

#include <cstdint>

namespace platform {

// kUnnamedKey for a keysym without a classic code.
uint16_t VirtualKeyOfKeysym(uint32_t keysym);

// X's modifier state bits, which GDK's masks are too.
inline constexpr unsigned kShiftMask = 1u << 0;
inline constexpr unsigned kControlMask = 1u << 2;
inline constexpr unsigned kAltMask = 1u << 3;  // Mod1

unsigned ModifiersOfState(unsigned state);

// The character a key types, as the classic keyboard gives it: control letters
// as codes 1 to 26, 0 for keys that type nothing (Delete among them).
// character is what the keyboard map types (Latin-1), 0 for nothing.
char ClassicChar(uint32_t keysym, unsigned state, uint32_t character);

}  // namespace platform
