// The platform's window calls, whichever kind of window a handle names.

#include "platform/Platform.h"
#include "platform/linux/core/cursor.h"
#include "platform/linux/core/display_choice.h"
#include "platform/linux/display_selection.h"
#include "platform/linux/dialogs/dialog_window.h"
#include "platform/linux/core/events.h"
#include "platform/linux/dialogs/gtk_loader.h"
#include "platform/linux/core/window_registry.h"

namespace platform {

// A dialog is centred on it before it is made. On a Wayland desktop with no X
// display the dialog is GTK's on the compositor, and so is the screen.
TPoint PrimaryScreenSize() {
    try {
        return DisplayBackEnd().ScreenSize();
    } catch (const EDisplayUnavailable&) {
        if (!InWaylandSession()) throw;
        return RequireGtkModule().ScreenSize();
    }
}

// A dialog holds native controls, which GTK has; the saver's borderless
// windows are the display back end's.
WindowHandle CreateTopLevelWindow(const TRect& bounds, BorderKind border, const std::string& caption,
                                  WindowLayer layer) {
    if (border == BorderKind::Dialog) return CreateDialogWindow(bounds, caption);
    return DisplayBackEnd().CreateWindow(bounds, caption, layer);
}

// The window goes from the screen first; one no longer there holds no capture.
void DestroyTopLevelWindow(WindowHandle window) {
    if (!Windows().Remove(window)) return;
    EventQueue().ForgetWindow(window);
    if (MouseCapture() == window) SetMouseCapture(0);
}

void SetWindowBounds(WindowHandle window, const TRect& bounds) { Windows().Get(window).SetBounds(bounds); }

void SetWindowVisible(WindowHandle window, bool visible) { Windows().Get(window).SetVisible(visible); }

void ShowWindowInactive(WindowHandle window) { Windows().Get(window).ShowInactive(); }

double WindowScale(WindowHandle window) { return Windows().Get(window).Scale(); }

std::vector<TMonitor> Monitors() { return DisplayBackEnd().Monitors(); }

// Nothing here scales a program's windows behind its back.
void UsePhysicalPixels() {}

// There is no separate taskbar window here: the saver's own is kept off it.
NativeWindowId ApplicationWindowHandle() { return 0; }

void HideWindowByHandle(NativeWindowId) {}

void Beep() { DisplayBackEnd().Beep(); }

}  // namespace platform
