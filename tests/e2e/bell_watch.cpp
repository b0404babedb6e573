// The end-to-end tests' ear: prints "bell" for every bell rung on the display
// (XBell, GTK's error bell, the platform's default beep), until ended.
// Prints "ready" once it listens.
//   bell_watch

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bell_watch: no display\n");
        return 1;
    }
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor) ||
        !XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        std::fprintf(stderr, "bell_watch: the display has no XKB\n");
        return 1;
    }
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent next;
        XNextEvent(display, &next);
        if (next.type == event && reinterpret_cast<const XkbEvent&>(next).any.xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
