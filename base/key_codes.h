#pragma once

#include <cstdint>

// Keys travel as the classic virtual-key codes on every platform. windows.h,
// when included first, defines them as macros with the same values.
#ifndef VK_BACK
inline constexpr uint16_t VK_BACK = 0x08;
inline constexpr uint16_t VK_TAB = 0x09;
inline constexpr uint16_t VK_RETURN = 0x0D;
inline constexpr uint16_t VK_SHIFT = 0x10;
inline constexpr uint16_t VK_CONTROL = 0x11;
inline constexpr uint16_t VK_MENU = 0x12;  // Alt
inline constexpr uint16_t VK_ESCAPE = 0x1B;
inline constexpr uint16_t VK_SPACE = 0x20;
inline constexpr uint16_t VK_PRIOR = 0x21;
inline constexpr uint16_t VK_NEXT = 0x22;
inline constexpr uint16_t VK_END = 0x23;
inline constexpr uint16_t VK_HOME = 0x24;
inline constexpr uint16_t VK_LEFT = 0x25;
inline constexpr uint16_t VK_UP = 0x26;
inline constexpr uint16_t VK_RIGHT = 0x27;
inline constexpr uint16_t VK_DOWN = 0x28;
inline constexpr uint16_t VK_INSERT = 0x2D;
inline constexpr uint16_t VK_DELETE = 0x2E;
inline constexpr uint16_t VK_F1 = 0x70;
inline constexpr uint16_t VK_OEM_MINUS = 0xBD;
#endif

// A key without a classic code: it still reaches the handlers.
inline constexpr uint16_t kUnnamedKey = 0xFF;

// The modifier bits that travel with a key or a mouse event.
enum : unsigned { kShiftKey = 1, kAltKey = 2, kCtrlKey = 4 };

constexpr unsigned ModifierBits(bool shift, bool alt, bool ctrl) {
    return (shift ? kShiftKey : 0u) | (alt ? kAltKey : 0u) | (ctrl ? kCtrlKey : 0u);
}
