// The end-to-end tests' ear: prints "bell" for every bell rung on the display
// (XBell, GTK's error bell, the platform's default beep), until ended.
// Prints "ready" once it listens, and "mark" each time the root window's
// WINTREL_BELL_MARK property is set: the server sends events in the order it
// handles requests, so every bell rung before the mark has been printed then.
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
    const Atom mark = XInternAtom(display, "WINTREL_BELL_MARK", False);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent next;
        XNextEvent(display, &next);
        if (next.type == event && reinterpret_cast<const XkbEvent&>(next).any.xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        } else if (next.type == PropertyNotify && next.xproperty.atom == mark) {
            std::printf("mark\n");
            std::fflush(stdout);
        }
    }
}
