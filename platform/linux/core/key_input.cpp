/*
 * Turns one key press into a queued KeyDown with its modifiers and, when the key types something,
 * a Char after it.
 */
#include "platform/linux/core/key_input.h"

#include "platform/linux/core/events.h"
#include "platform/linux/core/keysyms.h"

namespace platform {

void PostKeyPress(WindowHandle window, uint32_t keysym, unsigned state, uint32_t character) {
    Event down;
    down.Key = VirtualKeyOfKeysym(keysym);
    down.Modifiers = ModifiersOfState(state);
    Post(EventKind::KeyDown, window, down);
    // A left arrow with character 0 posts its KeyDown alone.
    if (const char typed = ClassicChar(keysym, state, character); typed != 0) {
        Event typedChar;
        typedChar.Char = typed;
        Post(EventKind::Char, window, typedChar);
    }
}

}  // namespace platform
