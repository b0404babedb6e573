// The process's Xlib connection; the rectangle of another program's window
// (the preview host) and whether it is still there.

// Before Xlib, whose macros (None) would clash with our names.
#include "platform/Platform.h"
#include "platform/linux/core/display_choice.h"
#include "platform/linux/system/process.h"
#include "platform/linux/x11/x11_display.h"

#include <X11/Xlib.h>

#include <string>

namespace platform::x11 {
namespace {

struct TConnectionState {
    bool Opened = false;  // tried: a display that did not open is not tried again
    Display* Connection = nullptr;
    XErrorHandler OtherHandler = nullptr;
    XIOErrorHandler OtherIOHandler = nullptr;
    int Refusal = Success;
    bool FlushAsked = false;
    void (*GoneHandler)(unsigned long window) = nullptr;
};

TConnectionState& State() {
    static TConnectionState state;
    return state;
}

// Another connection's errors (GDK's) go to the handler that was there before.
int NoteError(Display* display, XErrorEvent* error) {
    TConnectionState& state = State();
    if (display != state.Connection) return state.OtherHandler != nullptr ? state.OtherHandler(display, error) : 0;
    state.Refusal = error->error_code;
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && state.GoneHandler != nullptr) state.GoneHandler(error->resourceid);
    return 0;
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

[[noreturn]] void EndForLostConnection(Display* display) {
    EndForLostDisplay(std::string("lost the display ") + DisplayString(display));
}

// Xlib's own handler would print its text first; another connection's loss
// (GDK's) goes to the handler that was there before.
int NoteLostConnection(Display* display) {
    if (display != State().Connection) return State().OtherIOHandler != nullptr ? State().OtherIOHandler(display) : 0;
#if !WINTREL_HAVE_IO_ERROR_EXIT_HANDLER
    EndForLostConnection(display);
#endif
    return 0;
}

}  // namespace

_XDisplay* XConnection() {
    TConnectionState& state = State();
    if (!state.Opened) {
        state.Opened = true;
        state.Connection = XOpenDisplay(nullptr);
        if (state.Connection != nullptr) {
            state.OtherHandler = XSetErrorHandler(NoteError);
            state.OtherIOHandler = XSetIOErrorHandler(NoteLostConnection);
#if WINTREL_HAVE_IO_ERROR_EXIT_HANDLER
            // The display's own ending, which no other library's handler replaces.
            XSetIOErrorExitHandler(state.Connection, [](Display* display, void*) { EndForLostConnection(display); },
                                   nullptr);
#endif
        }
    }
    return state.Connection;
}

_XDisplay& RequireDisplay() {
    Display* display = XConnection();
    if (display == nullptr) throw EDisplayUnavailable(DisplayFailureText(false));
    return *display;
}

int XConnectionDescriptor() {
    const Display* display = State().Connection;
    return display != nullptr ? ConnectionNumber(display) : -1;
}

void FlushBeforeWait() { State().FlushAsked = true; }

void FlushIfAsked() {
    if (!State().FlushAsked) return;
    State().FlushAsked = false;
    XFlush(State().Connection);
}

// GDK, once it starts, puts its own handler first, which drops our errors
// unseen: the watch puts ours back in front, and ours hands GDK's errors on.
void WatchRequests() {
    State().Refusal = Success;
    if (XErrorHandler previous = XSetErrorHandler(NoteError); previous != NoteError) State().OtherHandler = previous;
}

bool RequestsSucceeded() {
    XSync(State().Connection, False);
    return State().Refusal == Success;
}

void OnWindowGone(void (*handler)(unsigned long window)) { State().GoneHandler = handler; }

bool ForeignWindowExists(NativeWindowId window) {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    return QueryWindow(window, attributes, x, y);
}

}  // namespace platform::x11

namespace platform {

std::optional<TRect> ForeignWindowRect(NativeWindowId window) {
    x11::RequireDisplay();
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    if (!x11::QueryWindow(window, attributes, x, y)) return std::nullopt;
    return TRect{x - attributes.border_width, y - attributes.border_width,
                 x + attributes.width + attributes.border_width, y + attributes.height + attributes.border_width};
}

}  // namespace platform
