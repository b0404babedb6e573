// Dialog windows on GTK 3: a fixed-size window whose client area is a GtkFixed,
// so that controls lie at their definitions' pixel positions.

#include "platform/linux/gtk_window.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/linux/events.h"
#include "platform/linux/gtk_style.h"
#include "platform/linux/gtk_widgets.h"
#include "platform/linux/window_registry.h"
#include "platform/linux/x11_display.h"

namespace platform::gtk {
namespace {

// Counts the live TGtkWindow objects: their constructor raises it, their destructor lowers it, and
// HasWindows reads it.
int& WindowCount() {
    static int count = 0;
    return count;
}

// Called for each new window but does its work once. A throw leaves ready false, so the next
// CreateWindow tries again.
void EnsureGtk() {
    static bool ready = false;
    if (ready) return;
    RequireDisplay();
    if (!gtk_init_check(nullptr, nullptr)) throw EDisplayUnavailable(DisplayFailureText());
    InstallDialogStyle();
    ready = true;
}

// Posts the event for the window and answers GTK with the handled flag.
gboolean PostFor(gpointer window, EventKind kind, gboolean handled) {
    // GTK gets the same answer whether posting succeeds or throws; an exception goes to
    // HoldException instead of through GTK's frames.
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

// Owns the top-level widget: the destructor destroys it, and the GtkFixed inside goes with it, so
// FDialog's pointers are valid only while this object lives.
class TGtkWindow final : public TWindow {
public:
    explicit TGtkWindow(const TDialogWindow& dialog) : FDialog(dialog) { ++WindowCount(); }

    ~TGtkWindow() override {
        gtk_widget_destroy(FDialog.Window);
        --WindowCount();
    }

    TDialogWindow& Dialog() { return FDialog; }

    WindowKind Kind() const override { return WindowKind::Gtk; }

    void SetBounds(const TRect& bounds) override {
        // The window cannot be resized by hand and follows its content's request, so the size is
        // set on the GtkFixed. Top 20 and bottom 220 ask for 200; an empty or inverted rectangle
        // asks for 1.
        gtk_widget_set_size_request(FDialog.Fixed, std::max(1, bounds.Right - bounds.Left),
                                    std::max(1, bounds.Bottom - bounds.Top));
        gtk_window_move(GTK_WINDOW(FDialog.Window), bounds.Left, bounds.Top);
    }

    void SetVisible(bool visible) override {
        if (!visible) return gtk_widget_hide(FDialog.Window);
        gtk_widget_show(FDialog.Window);
        // Presenting also raises a window that was already visible and asks for the focus.
        gtk_window_present(GTK_WINDOW(FDialog.Window));
    }

    // GTK draws a dialog window's face itself: the framework has nothing to paint on.
    TSurface Surface() override { return {}; }
    void Present(const TRect&) override {}

private:
    TDialogWindow FDialog;
};

}  // namespace

// The cast gives null both for a handle the registry does not find and for a window of another
// class, so either one throws.
TDialogWindow& FindWindow(WindowHandle window) {
    auto* dialog = dynamic_cast<TGtkWindow*>(Windows().Find(window));
    if (dialog == nullptr) throw std::logic_error("no such dialog window");
    return dialog->Dialog();
}

bool HasWindows() { return WindowCount() > 0; }

WindowHandle CreateWindow(const TRect& bounds, const std::string& caption) {
    // Must come before the first widget is made; if GTK cannot start, this throws before a handle
    // is taken.
    EnsureGtk();
    const WindowHandle handle = Windows().NewHandle();
    TDialogWindow dialog;
    dialog.Window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(dialog.Window), caption.c_str());
    gtk_window_set_resizable(GTK_WINDOW(dialog.Window), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(dialog.Window), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_style_context_add_class(gtk_widget_get_style_context(dialog.Window), kDialogClass);
    SetIconFromResource(GTK_WINDOW(dialog.Window));
    dialog.Fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(dialog.Window), dialog.Fixed);
    gtk_widget_show(dialog.Fixed);
    // The callbacks get the handle itself rather than a pointer to the window object, and pass it
    // on with each event.
    const gpointer data = reinterpret_cast<gpointer>(handle);
    g_signal_connect(dialog.Window, "delete-event", G_CALLBACK(DeleteRequested), data);
    g_signal_connect(dialog.Window, "focus-in-event", G_CALLBACK(FocusIn), data);
    g_signal_connect(dialog.Window, "focus-out-event", G_CALLBACK(FocusOut), data);
    g_signal_connect(dialog.Window, "key-press-event", G_CALLBACK(KeyPressed), data);
    // Ownership moves to the registry here, with the widgets complete and their signals connected.
    // Only the GtkFixed has been shown so far, so the window stays hidden until SetVisible(true).
    Windows().Add(handle, std::make_unique<TGtkWindow>(dialog)).SetBounds(bounds);
    return handle;
}

}  // namespace platform::gtk
