// The stopwatch for the way out, of the end-to-end tests and of
// bench/saver_cpu.sh: fakes one input with XTest itself (a key press, a click,
// or a pointer move of 3 pixels on both axes), so that no xdotool start-up is
// timed, and waits for the window to leave the screen.
//   off_screen_time <window id> key|click|move [seconds]
// Prints the milliseconds; status 1 when the window is still there after the
// seconds (2 unless given).

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void FakeInput(Display* display, const std::string& input) {
    if (input == "key") {
        const KeyCode key = XKeysymToKeycode(display, XK_x);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
    } else if (input == "click") {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    } else {
        Window root = 0, child = 0;
        int x = 0, y = 0, windowX = 0, windowY = 0;
        unsigned buttons = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons);
        XTestFakeMotionEvent(display, -1, x + 3, y + 3, CurrentTime);
    }
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: off_screen_time <window id> key|click|move [seconds]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "off_screen_time: no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    const auto started = Clock::now();
    FakeInput(display, argv[2]);
    const auto deadline = started + std::chrono::seconds(argc == 4 ? std::atoi(argv[3]) : 2);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != UnmapNotify && event.type != DestroyNotify) continue;
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            std::printf("%lld\n", static_cast<long long>(elapsed.count()));
            return 0;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return 1;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
}
