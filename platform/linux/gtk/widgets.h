#pragma once

// Shared by the module's files only: the dialog windows' widgets, the host's
// event queue and the rule that no exception may cross a GTK callback.

#include <gtk/gtk.h>

#include <exception>

#include "platform/linux/gtk/module.h"

namespace platform::gtk {

struct TDialogWindow {
    GtkWidget* Window = nullptr;
    GtkWidget* Fixed = nullptr;  // the client area, where controls lie at their pixel positions
};

TDialogWindow& FindWindow(WindowHandle window);

// A window's or a control's handle, as GTK hands it back to a callback.
inline uintptr_t HandleOf(gpointer data) { return reinterpret_cast<uintptr_t>(data); }

// The program that loaded the module (Start).
const THost& Host();

inline void Post(EventKind kind, WindowHandle window, const Event& event = {}) { Host().Post(kind, window, event); }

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

// The application's icon, when the program has one.
void SetIcon(GtkWindow* window);

// Key presses become the framework's KeyDown and Char events; none reaches
// the widget itself (the framework hands some back: TypePeerChar, PressPeerKey).
gboolean KeyPressed(GtkWidget* widget, GdkEventKey* key, gpointer window);

}  // namespace platform::gtk
