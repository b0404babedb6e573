// The floor for the saver's per-frame cost on Linux: the least an Xlib program
// can do to move a sleigh-sized picture across the screen. A full-screen
// window, one shared-memory image, and per 10 ms tick one wake-up and one put.
//   shm_floor
// Runs until it is killed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

#include <algorithm>
#include <cstdio>

#include "bench/open_display.h"

namespace {

// The sleigh's picture (280 x 150) grown by the step it moves each frame: the
// rectangle the saver puts on screen per frame.
constexpr int kStep = 2;
constexpr int kWidth = 280 + kStep, kHeight = 150 + kStep;
constexpr long kFrameNs = 10'000'000;  // the saver's default speed

void Advance(timespec& tick) {
    tick.tv_nsec += kFrameNs;
    if (tick.tv_nsec >= 1'000'000'000) {
        tick.tv_nsec -= 1'000'000'000;
        ++tick.tv_sec;
    }
}

Window FullScreenWindow(Display* display) {
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    const Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                                        DisplayHeight(display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, window);
    return window;
}

// An image in a segment the X server reads directly; nullptr when none can be shared.
XImage* SharedImage(Display* display, XShmSegmentInfo& segment) {
    const int screen = DefaultScreen(display);
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                    nullptr, &segment, kWidth, kHeight);
    if (image == nullptr) return nullptr;
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * kHeight, IPC_CREAT | 0600);
    if (segment.shmid < 0) return nullptr;
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    const bool attached = segment.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment);
    XSync(display, False);
    // Both sides hold it now: the kernel frees it however this program ends.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return attached ? image : nullptr;
}

// Any colour but black, which the root window shows.
void Paint(XImage* image) {
    for (unsigned long y = 0; y < kHeight; ++y)
        for (unsigned long x = 0; x < kWidth; ++x)
            XPutPixel(image, static_cast<int>(x), static_cast<int>(y), (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40);
}

}  // namespace

int main() {
    Display* display = OpenDisplayOrExit("shm_floor");
    XShmSegmentInfo segment{};
    XImage* image = XShmQueryExtension(display) ? SharedImage(display, segment) : nullptr;
    if (image == nullptr) {
        std::fprintf(stderr, "shm_floor: no shared-memory image on the display\n");
        return 1;
    }
    Paint(image);
    const Window window = FullScreenWindow(display);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    const int span = std::max(1, DisplayWidth(display, DefaultScreen(display)) - kWidth);
    const int top = (DisplayHeight(display, DefaultScreen(display)) - kHeight) / 2;
    timespec tick{};
    clock_gettime(CLOCK_MONOTONIC, &tick);
    for (int left = 0;; left = (left + kStep) % span) {
        XShmPutImage(display, window, gc, image, 0, 0, left, top, kWidth, kHeight, False);
        XFlush(display);
        Advance(tick);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
    }
}
