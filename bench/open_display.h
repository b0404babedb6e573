// The bench X programs' connection to the display DISPLAY names; without one,
// a line on stderr and exit status 1.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

inline Display* OpenDisplayOrExit(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no display\n", program);
        std::exit(1);
    }
    return display;
}
