// A stand-in for the display dialog's preview area, or a screen-saver
// daemon's window, in the end-to-end tests: maps a plain window at the given
// root rectangle, takes its button presses (which one client alone may),
// prints its id, and keeps it until the process is ended.
//   preview_host <left> <top> <width> <height>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: preview_host <left> <top> <width> <height>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "preview_host: no display\n");
        return 1;
    }
    const int left = std::atoi(argv[1]), top = std::atoi(argv[2]);
    const unsigned width = static_cast<unsigned>(std::atoi(argv[3])), height = static_cast<unsigned>(std::atoi(argv[4]));
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), left, top, width, height, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "preview host");
    XSelectInput(display, window, ButtonPressMask);
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", window);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
