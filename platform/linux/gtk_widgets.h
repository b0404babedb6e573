#pragma once

// Shared by the GTK files only: the dialog windows' widgets and the rule that
// no exception may cross a GTK callback.

#include <gtk/gtk.h>

#include <exception>

#include "platform/Platform.h"
#include "platform/linux/events.h"

namespace platform::gtk {

struct TDialogWindow {
    GtkWidget* Window = nullptr;
    GtkWidget* Fixed = nullptr;  // the client area, where controls lie at their pixel positions
};

TDialogWindow& FindWindow(WindowHandle window);

// A window's or a control's handle, as GTK hands it back to a callback.
inline uintptr_t HandleOf(gpointer data) { return reinterpret_cast<uintptr_t>(data); }

using platform::Post;

// Keeps an exception raised inside a GTK callback until the loop is back in
// our own frames, which then raise it again.
void HoldException(std::exception_ptr error);

template <class F>
gboolean Guarded(F&& body, gboolean fallback) noexcept {
    try {
        return body();
    } catch (...) {
        HoldException(std::current_exception());
        return fallback;
    }
}

// The application's icon, when the executable carries one.
void SetIconFromResource(GtkWindow* window);

// Key presses become the framework's KeyDown and Char events; none reaches
// the widget itself (the framework hands some back: TypePeerChar, PressPeerKey).
gboolean KeyPressed(GtkWidget* widget, GdkEventKey* key, gpointer window);

}  // namespace platform::gtk
