// The process's Xlib connection; the rectangle of another program's window
// (the preview host), whether it is still there; the screen's size and the
// default beep.

// Before Xlib, whose macros (None) would clash with our names.
#include "platform/Platform.h"
#include "platform/linux/x11_display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace platform {
namespace {

Display* gDisplay = nullptr;
XErrorHandler gOtherHandler = nullptr;
int gRefusal = Success;
void (*gGoneHandler)(unsigned long window) = nullptr;

// Another connection's errors (GDK's) go to the handler that was there before.
int NoteError(Display* display, XErrorEvent* error) {
    if (display != gDisplay) return gOtherHandler != nullptr ? gOtherHandler(display, error) : 0;
    gRefusal = error->error_code;
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && gGoneHandler != nullptr) gGoneHandler(error->resourceid);
    return 0;
}

Display* OpenDisplay() {
    gDisplay = XOpenDisplay(nullptr);
    if (gDisplay != nullptr) gOtherHandler = XSetErrorHandler(NoteError);
    return gDisplay;
}

// The attributes and root position of a window; false when it names none.
bool QueryWindow(NativeWindowId id, XWindowAttributes& attributes, int& x, int& y) {
    Display* display = XConnection();
    if (display == nullptr || id == 0) return false;
    const Window window = static_cast<Window>(id);
    Window child = 0;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) != 0;
}

}  // namespace

std::string DisplayFailureText() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return "cannot open display: DISPLAY is not set";
    return std::string("cannot open display ") + name;
}

_XDisplay* XConnection() {
    static Display* display = OpenDisplay();
    return display;
}

_XDisplay& RequireDisplay() {
    Display* display = XConnection();
    if (display == nullptr) throw EDisplayUnavailable(DisplayFailureText());
    return *display;
}

int XConnectionDescriptor() { return gDisplay != nullptr ? ConnectionNumber(gDisplay) : -1; }

// GDK, once it starts, puts its own handler first, which drops our errors
// unseen: the watch puts ours back in front, and ours hands GDK's errors on.
void WatchRequests() {
    gRefusal = Success;
    if (XErrorHandler previous = XSetErrorHandler(NoteError); previous != NoteError) gOtherHandler = previous;
}

bool RequestsSucceeded() {
    XSync(gDisplay, False);
    return gRefusal == Success;
}

void OnWindowGone(void (*handler)(unsigned long window)) { gGoneHandler = handler; }

bool ForeignWindowExists(NativeWindowId window) {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    return QueryWindow(window, attributes, x, y);
}

std::optional<TRect> ForeignWindowRect(NativeWindowId window) {
    RequireDisplay();
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    if (!QueryWindow(window, attributes, x, y)) return std::nullopt;
    return TRect{x - attributes.border_width, y - attributes.border_width,
                 x + attributes.width + attributes.border_width, y + attributes.height + attributes.border_width};
}

// The whole root window: on several monitors, all of them.
TPoint PrimaryScreenSize() {
    Display& display = RequireDisplay();
    return {DisplayWidth(&display, DefaultScreen(&display)), DisplayHeight(&display, DefaultScreen(&display))};
}

void Beep() {
    if (Display* display = XConnection()) {
        XBell(display, 0);
        XFlush(display);
    }
}

}  // namespace platform
