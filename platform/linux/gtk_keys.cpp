// Keys typed in a dialog window: the framework filters and navigates, so GTK's
// own handling (typing, Tab, mnemonics, activation) never sees them. The keys
// that move an entry's caret or delete come back through PressPeerKey.

#include "platform/linux/gtk_widgets.h"

namespace platform::gtk {
namespace {

uint16_t VirtualKey(guint keyval) {
    const guint lower = gdk_keyval_to_lower(keyval);
    if (lower >= GDK_KEY_a && lower <= GDK_KEY_z) return static_cast<uint16_t>('A' + (lower - GDK_KEY_a));
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return static_cast<uint16_t>('0' + (keyval - GDK_KEY_0));
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return static_cast<uint16_t>(VK_F1 + (keyval - GDK_KEY_F1));
    switch (keyval) {
    case GDK_KEY_BackSpace: return VK_BACK;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: return VK_TAB;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_space: return VK_SPACE;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return VK_LEFT;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return VK_UP;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return VK_RIGHT;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return VK_DOWN;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return VK_HOME;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return VK_END;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: return VK_INSERT;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return VK_DELETE;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return VK_SHIFT;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return VK_CONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R: return VK_MENU;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract: return VK_OEM_MINUS;
    default: return kUnnamedKey;
    }
}

// The character the key types, as the classic keyboard gives it: control
// letters as codes 1 to 26, nothing for keys that type nothing (Delete among
// them, which GDK gives the character 127).
char TypedChar(const GdkEventKey& key) {
    // These keys' codes are their characters.
    switch (const uint16_t virtualKey = VirtualKey(key.keyval)) {
    case VK_DELETE: return 0;
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: return static_cast<char>(virtualKey);
    default: break;
    }
    const guint32 unicode = gdk_keyval_to_unicode(key.keyval);
    if (unicode == 0 || unicode >= 128) return 0;
    if ((key.state & GDK_CONTROL_MASK) != 0) {
        const guint32 lower = unicode | 0x20;
        return lower >= 'a' && lower <= 'z' ? static_cast<char>(lower - 'a' + 1) : 0;
    }
    return static_cast<char>(unicode);
}

unsigned ShiftOf(guint state) {
    return ModifierBits((state & GDK_SHIFT_MASK) != 0, (state & GDK_MOD1_MASK) != 0, (state & GDK_CONTROL_MASK) != 0);
}

}  // namespace

gboolean KeyPressed(GtkWidget*, GdkEventKey* key, gpointer data) {
    return Guarded(
        [&] {
            const auto window = static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data));
            Event down;
            down.Key = VirtualKey(key->keyval);
            down.Shift = ShiftOf(key->state);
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
