// Time from starting a program to its first frame on the screen: the root
// window's pixel at a point is polled until it shows the scene's own colour
// there, not merely some colour a window was filled with first.
//   first_frame <x> <y> <RRGGBB> <program> [arguments...]
// Prints the program's pid on stderr and the milliseconds on stdout, then stays
// until the program ends: as its parent it reaps it at once, so `kill -0` says
// when the program has gone.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/monotonic_seconds.h"
#include "bench/open_display.h"

namespace {

unsigned long RootPixel(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: first_frame <x> <y> <RRGGBB> <program> [arguments...]\n");
        return 2;
    }
    Display* display = OpenDisplayOrExit("first_frame");
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long scene = std::strtoul(argv[3], nullptr, 16);
    const double started = MonotonicSeconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    std::fprintf(stderr, "%d\n", static_cast<int>(child));
    while (RootPixel(display, x, y) != scene) {
        if (MonotonicSeconds() - started > 10) {
            std::fprintf(stderr, "first_frame: no scene within 10 s\n");
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        usleep(500);
    }
    std::printf("%.0f\n", (MonotonicSeconds() - started) * 1000);
    std::fflush(stdout);
    XCloseDisplay(display);
    waitpid(child, nullptr, 0);
    return 0;
}
