#pragma once

// The keyboard map the compositor sends (xkbcommon's text form) and the
// modifiers it reports, which turn its key codes into keysyms and characters.

#include <cstdint>

#include "platform/linux/wayland/wayland_listener.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform::wayland {

class TKeymap {
public:
    TKeymap();
    ~TKeymap();
    TKeymap(const TKeymap&) = delete;
    TKeymap& operator=(const TKeymap&) = delete;

    // The map in the descriptor, which this closes. False, with the map
    // before it kept, when the text is no map.
    bool Load(int fd, uint32_t size);
    void SetModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);
    // key: the kernel's code, as wl_keyboard gives it. No map yet: keysym 0.
    TKey Translate(uint32_t key, bool pressed) const;

private:
    xkb_context* FContext;
    xkb_keymap* FKeymap = nullptr;
    xkb_state* FState = nullptr;
};

}  // namespace platform::wayland
