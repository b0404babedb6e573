/*
 * Wraps xkbcommon: Load compiles the compositor's keymap into a map and a state, SetModifiers
 * feeds that state, and Translate reads it for each key. Until a Load succeeds there is no state,
 * so SetModifiers does nothing and Translate fills in only Pressed.
 */
#include "platform/linux/wayland/wayland_keymap.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <new>

namespace platform::wayland {
namespace {

// xkbcommon's numbering is the kernel's plus 8, as X's is.
constexpr uint32_t kKernelToXkb = 8;

}  // namespace

TKeymap::TKeymap() : FContext(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    if (FContext == nullptr) throw std::bad_alloc();
}

TKeymap::~TKeymap() {
    xkb_state_unref(FState);
    xkb_keymap_unref(FKeymap);
    xkb_context_unref(FContext);
}

bool TKeymap::Load(int fd, uint32_t size) {
    // Private: from version 7 on the compositor may hand out a descriptor
    // that cannot be mapped shared.
    void* text = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    // Closed on every path, size 0 included; the mapping stays valid without the descriptor.
    close(fd);
    if (text == MAP_FAILED) return false;
    // The size counts the text's terminating NUL, which xkbcommon's length leaves out. Size 0 has
    // already returned, so the subtraction cannot wrap.
    xkb_keymap* keymap = xkb_keymap_new_from_buffer(FContext, static_cast<const char*>(text), size - 1,
                                                    XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    xkb_state* state = keymap != nullptr ? xkb_state_new(keymap) : nullptr;
    if (state == nullptr) {
        xkb_keymap_unref(keymap);
        return false;
    }
    // Replaced only once both new objects exist. The new state starts with no modifiers until the
    // next SetModifiers.
    xkb_state_unref(FState);
    xkb_keymap_unref(FKeymap);
    FKeymap = keymap;
    FState = state;
    return true;
}

void TKeymap::SetModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
    // The group goes in as the locked layout; the depressed and latched layouts stay 0.
    if (FState != nullptr) xkb_state_update_mask(FState, depressed, latched, locked, 0, 0, group);
}

TKey TKeymap::Translate(uint32_t key, bool pressed) const {
    TKey translated;
    translated.Pressed = pressed;
    if (FState == nullptr) return translated;
    // Kernel code 30 (A) becomes 38.
    const xkb_keycode_t code = key + kKernelToXkb;
    translated.Keysym = xkb_state_key_get_one_sym(FState, code);
    translated.Character = xkb_state_key_get_utf32(FState, code);
    const auto active = [this](const char* name) {
        // A modifier the map lacks gives -1, which must not count as active.
        return xkb_state_mod_name_is_active(FState, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    translated.Shift = active(XKB_MOD_NAME_SHIFT);
    translated.Control = active(XKB_MOD_NAME_CTRL);
    translated.Alt = active(XKB_MOD_NAME_ALT);
    return translated;
}

}  // namespace platform::wayland
