// The platform's window calls, whichever kind of window a handle names.

#include "platform/Platform.h"
#include "platform/linux/dialog_window.h"
#include "platform/linux/events.h"
#include "platform/linux/window_registry.h"
#include "platform/linux/x11_foreign_window.h"
#include "platform/linux/x11_window.h"

namespace platform {

// A dialog holds native controls, which GTK has; the saver's borderless
// windows are drawn with Xlib, into a window of another program when the
// display mode chose one.
WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption) {
    if (border == BorderKind::Dialog) return CreateDialogWindow(bounds, caption);
    if (const WindowHandle adopted = x11::AdoptChosenWindow(); adopted != 0) return adopted;
    return x11::CreateWindow(bounds, caption);
}

void DestroyTopLevelWindow(WindowHandle window) {
    if (Windows().Remove(window)) EventQueue().ForgetWindow(window);
}

void SetWindowBounds(WindowHandle window, const TRect& bounds) { Windows().Get(window).SetBounds(bounds); }

void SetWindowVisible(WindowHandle window, bool visible) { Windows().Get(window).SetVisible(visible); }

// There is no separate taskbar window here: the saver's own is kept off it.
uintptr_t ApplicationWindowHandle() { return 0; }

void HideWindowByHandle(uintptr_t) {}

}  // namespace platform
