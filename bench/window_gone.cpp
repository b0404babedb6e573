// Time from a key press to the full-screen window leaving the screen: the probe
// presses the space bar through XTEST itself, as xdotool would, so that
// xdotool's own start-up (20 to 45 ms) stays out of the figure, and waits for a
// child of the root window to be unmapped.
//   window_gone
// Prints the milliseconds.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cstdio>

#include "bench/monotonic_seconds.h"
#include "bench/open_display.h"

namespace {

constexpr double kTimeoutSeconds = 10;

bool AwaitUnmap(Display* display, double started) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == UnmapNotify) return true;
        }
        if (MonotonicSeconds() - started > kTimeoutSeconds) return false;
        poll(&connection, 1, 100);
    }
}

}  // namespace

int main() {
    Display* display = OpenDisplayOrExit("window_gone");
    int unused;
    if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused)) {
        std::fprintf(stderr, "window_gone: no XTEST on the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const unsigned int space = XKeysymToKeycode(display, XK_space);
    XSync(display, False);
    XTestFakeKeyEvent(display, space, True, CurrentTime);
    XFlush(display);
    const double pressed = MonotonicSeconds();
    const bool gone = AwaitUnmap(display, pressed);
    const double ms = (MonotonicSeconds() - pressed) * 1000;
    XTestFakeKeyEvent(display, space, False, CurrentTime);
    XSync(display, False);
    if (!gone) {
        std::fprintf(stderr, "window_gone: still on the screen after %.0f s\n", kTimeoutSeconds);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
