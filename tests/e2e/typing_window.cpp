// A window being typed into, as an editor or a terminal is: it takes the
// keyboard focus when mapped, stamps each key's time as the window's last
// user time (_NET_WM_USER_TIME, which window managers weigh before they give
// a newer window the focus), and says "key" on stdout for each key it gets.
//   typing_window

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "typing_window: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 400, 300, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "typing window");
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, KeyPressMask);
    const Atom userTime = XInternAtom(display, "_NET_WM_USER_TIME", False);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress) continue;
        const unsigned long time = event.xkey.time;
        XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        XFlush(display);
        std::printf("key\n");
        std::fflush(stdout);
    }
}
