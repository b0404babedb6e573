// A video player's heartbeat: XResetScreenSaver once a second, which keeps
// the screen awake and sets the X server's idle time back, until ended.
//   idle_heartbeat

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "idle_heartbeat: no display\n");
        return 1;
    }
    for (;;) {
        XResetScreenSaver(display);
        XFlush(display);
        sleep(1);
    }
}
