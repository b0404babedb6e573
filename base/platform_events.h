#pragma once

// What the platform reports to the portable code: windows by handle, and the
// events its loop hands out.

#include <cstdint>

#include "base/key_codes.h"
#include "base/types.h"

namespace platform {

using WindowHandle = uintptr_t;  // 0: no window

enum class MouseButton { Left, Right, Middle };

enum class EventKind {
    KeyDown,     // Key, Modifiers
    Char,        // Char: a typed character, after its KeyDown
    MouseDown,   // Button, Modifiers, X, Y
    MouseUp,     // Button, Modifiers, X, Y
    MouseMove,   // Modifiers, X, Y
    MouseWheel,  // neither a button nor a movement
    Activate,
    Deactivate,
    Resize,        // SizeType (0 to 4), Width, Height of the client area
    Paint,         // Area: the part of the client area to repaint
    Timer,         // TimerId
    CloseRequest,  // the user asked the window manager to close it
    PeerClick,     // Peer: the user pressed a button or clicked a check box
    PeerFocus,     // Peer: the user asks to move the focus to this control (a click)
    Quit,
};

struct Event {
    EventKind Kind = EventKind::Quit;
    WindowHandle Window = 0;
    uint16_t Key = 0;
    char Char = 0;
    unsigned Modifiers = 0;  // kShiftKey, kAltKey, kCtrlKey (key_codes.h)
    MouseButton Button = MouseButton::Left;
    int32_t X = 0;
    int32_t Y = 0;
    int SizeType = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TRect Area;
    uint32_t TimerId = 0;
    uintptr_t Peer = 0;
};

}  // namespace platform
