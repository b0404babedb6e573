// The dialog controls as GTK widgets in their window's GtkFixed. A group box
// is a GtkFixed of its own holding its frame and its controls, so that they
// lie at the same coordinates as the framework's.

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text.h"
#include "platform/linux/gtk/dialog_controls.h"
#include "platform/linux/gtk/style.h"
#include "platform/linux/gtk/widgets.h"

namespace platform::gtk {
namespace {

// What is known of one control, found by its handle in Peers(). A check box's toggled handler is
// connected with the address of this record, so the record must not move while its widget lives.
struct TGtkPeer {
    WindowHandle Window = 0;
    PeerKind Kind = PeerKind::Label;
    GtkWidget* Widget = nullptr;  // what is placed: for a group box, its GtkFixed
    GtkWidget* Frame = nullptr;   // a group box's border and caption
    // The GtkFixed the widget lies in, the window's or a group box's; bounds are relative to it.
    GtkWidget* Container = nullptr;
    // The state the framework set last, which ShowCheckState restores after a user's click.
    PeerCheckState CheckState = PeerCheckState::Unchecked;
    // 0 means no limit. TypePeerChar alone applies it.
    int MaxLength = 0;
};

// A std::map leaves its records in place when others are added or erased, which the record
// addresses held as signal data depend on.
std::map<PeerHandle, TGtkPeer>& Peers() {
    static std::map<PeerHandle, TGtkPeer> peers;
    return peers;
}

// For calls that need a live control: an unknown handle is a caller's mistake and throws. Handle 0
// is never in the map, as numbering starts at 1.
TGtkPeer& PeerOf(PeerHandle peer) {
    auto found = Peers().find(peer);
    if (found == Peers().end()) throw std::logic_error("no such dialog control");
    return found->second;
}

// Unlike PeerOf, drops an unknown handle silently, since this runs from signal handlers.
void PostPeer(EventKind kind, PeerHandle handle) {
    auto found = Peers().find(handle);
    if (found == Peers().end()) return;
    Event event;
    event.Peer = handle;
    Post(kind, found->second.Window, event);
}

// A press asks for the focus before the button's click; the framework moves it.
gboolean Pressed(GtkWidget*, GdkEventButton* button, gpointer peer) {
    return Guarded(
        [&] {
            // GDK reports a double click as two plain presses plus a GDK_2BUTTON_PRESS; the type
            // check leaves that extra event out. Returning FALSE lets GTK handle the press as
            // well, so the click still follows.
            if (button->type == GDK_BUTTON_PRESS && button->button == 1) PostPeer(EventKind::PeerFocus, HandleOf(peer));
            return FALSE;
        },
        FALSE);
}

// The framework decides a check box's state: GTK's own toggle is undone at once.
void ShowCheckState(TGtkPeer& peer) {
    auto* toggle = GTK_TOGGLE_BUTTON(peer.Widget);
    // Setting the active state emits "toggled", which would enter CheckToggled again and post a
    // click nobody made. Matching on the record's address blocks that handler alone; Pressed
    // carries the handle instead and stays connected.
    g_signal_handlers_block_matched(peer.Widget, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                    reinterpret_cast<gpointer>(&peer));
    // Grayed shows as inconsistent and not active, so each of the three states sets both flags.
    gtk_toggle_button_set_inconsistent(toggle, peer.CheckState == PeerCheckState::Grayed);
    gtk_toggle_button_set_active(toggle, peer.CheckState == PeerCheckState::Checked);
    g_signal_handlers_unblock_matched(peer.Widget, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                      reinterpret_cast<gpointer>(&peer));
}

void CheckToggled(GtkWidget* widget, gpointer) {
    Guarded(
        [&] {
            // The handler is given no handle, so the widget is looked up. For a click on an
            // unchecked box, GTK has already made it active; ShowCheckState makes it inactive
            // again, and the posted PeerClick lets the framework answer with SetPeerCheckState.
            for (auto& [handle, peer] : Peers())
                if (peer.Widget == widget) {
                    ShowCheckState(peer);
                    PostPeer(EventKind::PeerClick, handle);
                }
            return FALSE;
        },
        FALSE);
}

void ButtonClicked(GtkWidget*, gpointer peer) {
    Guarded(
        [&] {
            PostPeer(EventKind::PeerClick, HandleOf(peer));
            return FALSE;
        },
        FALSE);
}

// An entry at either end of its text would hand a caret move on to GTK's
// focus navigation; the framework alone moves the focus.
gboolean KeynavFailed(GtkWidget*, GtkDirectionType, gpointer) { return TRUE; }

// Makes the widget with empty text, neither placed nor shown. For a group box it also fills in
// peer.Frame.
GtkWidget* NewWidget(PeerKind kind, TGtkPeer& peer) {
    switch (kind) {
    case PeerKind::Button:
    case PeerKind::DefaultButton: {
        GtkWidget* button = gtk_button_new_with_label("");
        // Otherwise GTK would move the focus itself on a press, ahead of the framework's answer to
        // PeerFocus.
        gtk_widget_set_focus_on_click(button, FALSE);
        if (kind == PeerKind::DefaultButton) gtk_widget_set_can_default(button, TRUE);
        return button;
    }
    case PeerKind::CheckBox: {
        GtkWidget* box = gtk_check_button_new_with_label("");
        gtk_widget_set_focus_on_click(box, FALSE);
        return box;
    }
    case PeerKind::GroupBox: {
        GtkWidget* fixed = gtk_fixed_new();
        peer.Frame = gtk_frame_new(nullptr);
        gtk_fixed_put(GTK_FIXED(fixed), peer.Frame, 0, 0);
        // SetPeerVisible reaches only the outer GtkFixed, so the frame inside must be shown from
        // the start.
        gtk_widget_show(peer.Frame);
        return fixed;
    }
    case PeerKind::Label: {
        GtkWidget* label = gtk_label_new("");
        gtk_label_set_yalign(GTK_LABEL(label), 0);
        return label;
    }
    case PeerKind::Edit: {
        GtkWidget* entry = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);  // else it asks for ~160 pixels
        g_signal_connect(entry, "keynav-failed", G_CALLBACK(KeynavFailed), nullptr);
        return entry;
    }
    }
    return nullptr;
}

GtkEntry* EntryOf(PeerHandle handle) {
    TGtkPeer& peer = PeerOf(handle);
    if (peer.Kind != PeerKind::Edit) throw std::logic_error("the control is no edit");
    return GTK_ENTRY(peer.Widget);
}

}  // namespace

// Handles count up and are not reused, so a stale one cannot reach a newer control. The widget
// stays hidden here until SetPeerVisible shows it.
PeerHandle CreatePeer(WindowHandle window, PeerHandle parent, PeerKind kind, const TRect& bounds) {
    static PeerHandle next = 1;
    const PeerHandle handle = next++;
    TGtkPeer& peer = Peers()[handle];
    peer.Window = window;
    peer.Kind = kind;
    peer.Container = parent != 0 ? PeerOf(parent).Widget : FindWindow(window).Fixed;
    peer.Widget = NewWidget(kind, peer);
    const gpointer data = reinterpret_cast<gpointer>(handle);
    if (kind != PeerKind::Label && kind != PeerKind::GroupBox)
        g_signal_connect(peer.Widget, "button-press-event", G_CALLBACK(Pressed), data);
    if (kind == PeerKind::Button || kind == PeerKind::DefaultButton)
        g_signal_connect(peer.Widget, "clicked", G_CALLBACK(ButtonClicked), data);
    // The record's address rather than the handle, because ShowCheckState finds this handler by
    // it.
    if (kind == PeerKind::CheckBox)
        g_signal_connect(peer.Widget, "toggled", G_CALLBACK(CheckToggled), reinterpret_cast<gpointer>(&peer));
    gtk_fixed_put(GTK_FIXED(peer.Container), peer.Widget, bounds.Left, bounds.Top);
    SetPeerBounds(handle, bounds);
    // A widget can become the default only inside a toplevel window, hence after gtk_fixed_put.
    if (kind == PeerKind::DefaultButton) gtk_widget_grab_default(peer.Widget);
    return handle;
}

void DestroyPeer(PeerHandle handle) {
    auto found = Peers().find(handle);
    if (found == Peers().end()) return;
    // The widget goes first, while the record that its signal data may point to still exists.
    gtk_widget_destroy(found->second.Widget);
    Peers().erase(found);
}

void SetPeerBounds(PeerHandle handle, const TRect& bounds) {
    TGtkPeer& peer = PeerOf(handle);
    // GTK reads a size request of -1 as the natural size, so an empty or reversed rectangle is
    // raised to 1: Left 20 and Right 19 would otherwise give just that -1.
    const int width = std::max(1, bounds.Right - bounds.Left);
    const int height = std::max(1, bounds.Bottom - bounds.Top);
    gtk_fixed_move(GTK_FIXED(peer.Container), peer.Widget, bounds.Left, bounds.Top);
    gtk_widget_set_size_request(peer.Widget, width, height);
    // A GtkFixed gives its children the size they ask for, so the frame does not grow with the box
    // by itself.
    if (peer.Frame != nullptr) gtk_widget_set_size_request(peer.Frame, width, height);
}

void SetPeerVisible(PeerHandle peer, bool visible) { gtk_widget_set_visible(PeerOf(peer).Widget, visible); }

void SetPeerEnabled(PeerHandle peer, bool enabled) { gtk_widget_set_sensitive(PeerOf(peer).Widget, enabled); }

void SetPeerText(PeerHandle handle, const std::string& text) {
    TGtkPeer& peer = PeerOf(handle);
    switch (peer.Kind) {
    case PeerKind::Edit:
        gtk_entry_set_text(GTK_ENTRY(peer.Widget), text.c_str());
        // -1 puts the caret after the last character.
        gtk_editable_set_position(GTK_EDITABLE(peer.Widget), -1);
        return;
    case PeerKind::Label: return gtk_label_set_text(GTK_LABEL(peer.Widget), text.c_str());
    // Null removes the caption from the frame altogether; PeerText turns it back into an empty
    // string.
    case PeerKind::GroupBox: return gtk_frame_set_label(GTK_FRAME(peer.Frame), text.empty() ? nullptr : text.c_str());
    // Both button kinds and the check box, which is a GtkButton too.
    default: return gtk_button_set_label(GTK_BUTTON(peer.Widget), text.c_str());
    }
}

std::string PeerText(PeerHandle handle) {
    TGtkPeer& peer = PeerOf(handle);
    switch (peer.Kind) {
    case PeerKind::Edit: return gtk_entry_get_text(GTK_ENTRY(peer.Widget));
    case PeerKind::Label: return gtk_label_get_text(GTK_LABEL(peer.Widget));
    case PeerKind::GroupBox: {
        const char* label = gtk_frame_get_label(GTK_FRAME(peer.Frame));
        return label != nullptr ? label : "";
    }
    default: return gtk_button_get_label(GTK_BUTTON(peer.Widget));
    }
}

void SetPeerFont(PeerHandle handle, const PeerFont& font) {
    TGtkPeer& peer = PeerOf(handle);
    // A group box's controls are the frame's siblings, not its children, so the font is set on the
    // frame and not on the GtkFixed around them all.
    ApplyFont(peer.Frame != nullptr ? peer.Frame : peer.Widget, font);
}

void SetPeerAlignment(PeerHandle handle, PeerAlignment alignment) {
    TGtkPeer& peer = PeerOf(handle);
    const float x = alignment == PeerAlignment::Right ? 1.0f : alignment == PeerAlignment::Center ? 0.5f : 0.0f;
    if (peer.Kind == PeerKind::Edit) return gtk_entry_set_alignment(GTK_ENTRY(peer.Widget), x);
    // The xalign places the text as a block, and the justification lines up the rows within it; a
    // label of several lines needs both.
    gtk_label_set_xalign(GTK_LABEL(peer.Widget), x);
    gtk_label_set_justify(GTK_LABEL(peer.Widget), alignment == PeerAlignment::Right    ? GTK_JUSTIFY_RIGHT
                                                  : alignment == PeerAlignment::Center ? GTK_JUSTIFY_CENTER
                                                                                        : GTK_JUSTIFY_LEFT);
}

// A one-line entry has no wrapping to switch.
void SetPeerWordWrap(PeerHandle handle, bool wrap) {
    TGtkPeer& peer = PeerOf(handle);
    if (peer.Kind == PeerKind::Label) gtk_label_set_line_wrap(GTK_LABEL(peer.Widget), wrap);
}

void SetPeerCheckState(PeerHandle handle, PeerCheckState state) {
    TGtkPeer& peer = PeerOf(handle);
    peer.CheckState = state;
    ShowCheckState(peer);
}

// Kept here rather than in GTK, which would also cut text set in code.
void SetPeerMaxLength(PeerHandle handle, int maxLength) {
    // Called for its check alone: it throws for an unknown handle or a control that is no edit.
    EntryOf(handle);
    PeerOf(handle).MaxLength = maxLength;
}

void SelectAllPeerText(PeerHandle handle) { gtk_editable_select_region(GTK_EDITABLE(EntryOf(handle)), 0, -1); }

// Types one character as an edit would: a selection is replaced, and other control characters than
// backspace are ignored. With "abcd", a limit of 4 and "bc" selected, typing x gives "axd"; with
// nothing selected it changes nothing.
void TypePeerChar(PeerHandle handle, char key) {
    GtkEditable* editable = GTK_EDITABLE(EntryOf(handle));
    const bool printable = IsPrintableChar(key);
    if (key != VK_BACK && !printable) return;
    int start = 0;
    int end = 0;
    // With a selection, backspace deletes just that and must not take the character before it too.
    if (gtk_editable_get_selection_bounds(editable, &start, &end)) {
        gtk_editable_delete_selection(editable);
    } else if (key == VK_BACK) {
        const int caret = gtk_editable_get_position(editable);
        if (caret > 0) gtk_editable_delete_text(editable, caret - 1, caret);
    }
    const int maxLength = PeerOf(handle).MaxLength;
    // Measured after the deletion, so a full entry still accepts a character in place of a
    // selection.
    if (!printable || (maxLength > 0 && gtk_entry_get_text_length(GTK_ENTRY(editable)) >= maxLength)) return;
    int position = gtk_editable_get_position(editable);
    const char text[] = {key, '\0'};  // a handler of GTK's copies it as a C string
    gtk_editable_insert_text(editable, text, 1, &position);
    // The insertion moves position past the new character but leaves the caret alone, so it is set
    // here.
    gtk_editable_set_position(editable, position);
}

// The entry's own key bindings for these keys, as GtkEntry binds them, run as
// its action signals. GTK rings its error bell where a move or a deletion finds
// nothing to do; the classic edit never does, so the bell is off meanwhile.
void PressPeerKey(PeerHandle handle, uint16_t key, unsigned shift) {
    GtkEntry* entry = EntryOf(handle);
    if (!IsPeerEditingKey(key, shift)) return;
    const bool ctrl = (shift & kCtrlKey) != 0;
    const gboolean extend = (shift & kShiftKey) != 0 ? TRUE : FALSE;
    GtkSettings* settings = gtk_widget_get_settings(GTK_WIDGET(entry));
    gboolean bell = FALSE;
    // The settings object is shared by the screen's widgets, so the old value is put back at the
    // end. The signals run their handlers before returning, which keeps the bell off for all of
    // them.
    g_object_get(settings, "gtk-error-bell", &bell, nullptr);
    g_object_set(settings, "gtk-error-bell", FALSE, nullptr);
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // In a single line, up and down act as left and right. Ctrl+Shift+Left, for example, moves
        // by words with count -1 and extends the selection.
        const gint count = key == VK_LEFT || key == VK_UP ? -1 : 1;
        g_signal_emit_by_name(entry, "move-cursor", ctrl ? GTK_MOVEMENT_WORDS : GTK_MOVEMENT_VISUAL_POSITIONS, count,
                              extend);
        break;
    }
    case VK_HOME:
    case VK_END:
        g_signal_emit_by_name(entry, "move-cursor", ctrl ? GTK_MOVEMENT_BUFFER_ENDS : GTK_MOVEMENT_DISPLAY_LINE_ENDS,
                              key == VK_HOME ? -1 : 1, extend);
        break;
    default:
        // What IsPeerEditingKey lets through besides the moves deletes forward, as the count of 1
        // says.
        g_signal_emit_by_name(entry, "delete-from-cursor", ctrl ? GTK_DELETE_WORD_ENDS : GTK_DELETE_CHARS, 1);
        break;
    }
    g_object_set(settings, "gtk-error-bell", bell, nullptr);
}

void FocusPeer(WindowHandle window, PeerHandle peer) {
    GtkWindow* dialog = GTK_WINDOW(FindWindow(window).Window);
    // Peer 0 leaves the dialog without a focused control.
    if (peer == 0) return gtk_window_set_focus(dialog, nullptr);
    GtkWidget* widget = PeerOf(peer).Widget;
    // A plain grab may select the entry's whole text; this one keeps its caret and selection as
    // they were.
    if (GTK_IS_ENTRY(widget)) gtk_entry_grab_focus_without_selecting(GTK_ENTRY(widget));
    else gtk_widget_grab_focus(widget);
}

}  // namespace platform::gtk
