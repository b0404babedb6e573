// What SDL does not offer: whether the display opens at all, the rectangle of
// another program's window (the preview host), whether it is still there, and
// the default beep, straight from Xlib.

// Before Xlib, whose macros (None) would clash with our names.
#include "platform/Platform.h"
#include "platform/linux/x11_display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace platform {
namespace {

Display* TheDisplay() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// A window id that names nothing must not end the program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The attributes and root position of a window; false when it names none.
bool QueryWindow(int32_t handle, XWindowAttributes& attributes, int& x, int& y) {
    Display* display = TheDisplay();
    if (display == nullptr || handle == 0) return false;
    auto previous = XSetErrorHandler(IgnoreXError);
    const Window window = static_cast<Window>(static_cast<uint32_t>(handle));
    Window child = 0;
    const bool found = XGetWindowAttributes(display, window, &attributes) != 0 &&
                       XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) != 0;
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

}  // namespace

std::string DisplayFailureText() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return "cannot open display: DISPLAY is not set";
    return std::string("cannot open display ") + name;
}

void RequireDisplay() {
    if (TheDisplay() == nullptr) throw EDisplayUnavailable(DisplayFailureText());
}

bool ForeignWindowExists(int32_t handle) {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    return QueryWindow(handle, attributes, x, y);
}

bool ForeignWindowRect(int32_t handle, TRect& rect) {
    RequireDisplay();
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    if (!QueryWindow(handle, attributes, x, y)) return false;
    rect = {x - attributes.border_width, y - attributes.border_width, x + attributes.width + attributes.border_width,
            y + attributes.height + attributes.border_width};
    return true;
}

void Beep() {
    if (Display* display = TheDisplay()) {
        XBell(display, 0);
        XFlush(display);
    }
}

}  // namespace platform
