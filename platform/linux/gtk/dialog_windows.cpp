// Dialog windows on GTK 3: a fixed-size window whose client area is a GtkFixed,
// so that controls lie at their definitions' pixel positions.

#include "platform/linux/gtk/dialog_windows.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/linux/gtk/style.h"
#include "platform/linux/gtk/widgets.h"

namespace platform::gtk {
namespace {

// Null until Start succeeds, so Host() must not be called before that. The pointer is borrowed,
// never freed here.
const THost* gHost = nullptr;

// Built on first use. Entries of a std::map stay in place, so a reference from FindWindow holds
// until DestroyWindow erases that entry.
std::map<WindowHandle, TDialogWindow>& Windows() {
    static std::map<WindowHandle, TDialogWindow> windows;
    return windows;
}

// Posts the event for the window and answers GTK with the handled flag.
gboolean PostFor(gpointer window, EventKind kind, gboolean handled) {
    // GTK gets the same answer whether posting succeeds or throws; an exception is held until
    // DispatchSources raises it again.
    return Guarded(
        [&] {
            Post(kind, HandleOf(window));
            return handled;
        },
        handled);
}

// Handled: the framework decides whether the window goes.
gboolean DeleteRequested(GtkWidget*, GdkEvent*, gpointer window) {
    return PostFor(window, EventKind::CloseRequest, TRUE);
}

// FALSE lets GTK's own focus handling run as well.
gboolean FocusIn(GtkWidget*, GdkEventFocus*, gpointer window) { return PostFor(window, EventKind::Activate, FALSE); }

gboolean FocusOut(GtkWidget*, GdkEventFocus*, gpointer window) {
    return PostFor(window, EventKind::Deactivate, FALSE);
}

}  // namespace

const THost& Host() { return *gHost; }

bool Start(const THost* host) {
    // Unlike gtk_init, this returns on failure instead of ending the process. The style is
    // installed only after it, since that needs a default screen.
    if (!gtk_init_check(nullptr, nullptr)) return false;
    gHost = host;
    InstallDialogStyle();
    return true;
}

TDialogWindow& FindWindow(WindowHandle window) {
    auto found = Windows().find(window);
    if (found == Windows().end()) throw std::logic_error("no such dialog window");
    return found->second;
}

void CreateWindow(WindowHandle handle, const TRect& bounds, const std::string& caption) {
    TDialogWindow dialog;
    dialog.Window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(dialog.Window), caption.c_str());
    gtk_window_set_resizable(GTK_WINDOW(dialog.Window), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(dialog.Window), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_style_context_add_class(gtk_widget_get_style_context(dialog.Window), kDialogClass);
    SetIcon(GTK_WINDOW(dialog.Window));
    dialog.Fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(dialog.Window), dialog.Fixed);
    gtk_widget_show(dialog.Fixed);
    // The handle itself is the callback data, so no callback depends on a pointer into the map.
    const gpointer data = reinterpret_cast<gpointer>(handle);
    g_signal_connect(dialog.Window, "delete-event", G_CALLBACK(DeleteRequested), data);
    g_signal_connect(dialog.Window, "focus-in-event", G_CALLBACK(FocusIn), data);
    g_signal_connect(dialog.Window, "focus-out-event", G_CALLBACK(FocusOut), data);
    g_signal_connect(dialog.Window, "key-press-event", G_CALLBACK(KeyPressed), data);
    // Registered before the bounds are set, because SetWindowBounds looks the window up by its
    // handle and would throw.
    Windows()[handle] = dialog;
    SetWindowBounds(handle, bounds);
}

// An unknown handle is ignored here, so a second destroy does nothing, whereas the calls that go
// through FindWindow throw.
void DestroyWindow(WindowHandle window) {
    auto found = Windows().find(window);
    if (found == Windows().end()) return;
    gtk_widget_destroy(found->second.Window);
    Windows().erase(found);
}

void SetWindowBounds(WindowHandle window, const TRect& bounds) {
    TDialogWindow& dialog = FindWindow(window);
    // A window that cannot be resized follows its content's request, so the size is set on the
    // GtkFixed. Left 10 and right 310 ask for 300; an empty or inverted rectangle asks for 1, as
    // GTK reads -1 as no request.
    gtk_widget_set_size_request(dialog.Fixed, std::max(1, bounds.Right - bounds.Left),
                                std::max(1, bounds.Bottom - bounds.Top));
    gtk_window_move(GTK_WINDOW(dialog.Window), bounds.Left, bounds.Top);
}

// A Wayland compositor need not name a primary monitor.
TPoint ScreenSize() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    // Without a primary monitor the first one serves; with no monitor at all the result is an
    // empty TPoint.
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return {};
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    return {area.width, area.height};
}

void SetWindowVisible(WindowHandle window, bool visible) {
    TDialogWindow& dialog = FindWindow(window);
    if (!visible) return gtk_widget_hide(dialog.Window);
    gtk_widget_show(dialog.Window);
    // Showing alone does not raise a window that is already visible; presenting it does, and asks
    // for the focus.
    gtk_window_present(GTK_WINDOW(dialog.Window));
}

}  // namespace platform::gtk
