// Keys typed in a dialog window: the framework filters and navigates, so GTK's
// own handling (typing, Tab, mnemonics, activation) never sees them. The keys
// that move an entry's caret or delete come back through PressPeerKey.

#include "platform/linux/gtk/widgets.h"
#include "platform/linux/core/keysyms.h"

namespace platform::gtk {
namespace {

// The entries take their text a byte per character: ASCII only.
char TypedChar(const GdkEventKey& key) {
    const guint32 unicode = gdk_keyval_to_unicode(key.keyval);
    return ClassicChar(key.keyval, key.state, unicode < 128 ? unicode : 0);
}

}  // namespace

gboolean KeyPressed(GtkWidget*, GdkEventKey* key, gpointer data) {
    return Guarded(
        [&] {
            const WindowHandle window = HandleOf(data);
            Event down;
            down.Key = VirtualKeyOfKeysym(key->keyval);
            down.Modifiers = ModifiersOfState(key->state);
            Post(EventKind::KeyDown, window, down);
            if (const char typed = TypedChar(*key); typed != 0) {
                Event character;
                character.Char = typed;
                Post(EventKind::Char, window, character);
            }
            return TRUE;
        },
        TRUE);
}

}  // namespace platform::gtk
