#pragma once

// Keys as the platform reports them to a window: the key going down, then the
// character it types, if any (typed 0: a key that types nothing, such as an
// arrow or Delete, comes as its KeyDown alone).

#include <cctype>
#include <string>

#include "framework/application.h"

inline void PressKey(TApplication& application, platform::WindowHandle window, uint16_t key, char typed,
                     unsigned modifiers = 0) {
    platform::Event down;
    down.Kind = platform::EventKind::KeyDown;
    down.Window = window;
    down.Key = key;
    down.Modifiers = modifiers;
    application.DispatchEvent(down);
    if (typed == 0) return;
    platform::Event character;
    character.Kind = platform::EventKind::Char;
    character.Window = window;
    character.Char = typed;
    application.DispatchEvent(character);
}

inline void TypeText(TApplication& application, platform::WindowHandle window, const std::string& text) {
    for (char c : text)
        PressKey(application, window, static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(c))), c);
}
