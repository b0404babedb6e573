// The floor for the saver's per-frame cost on Linux: the least an Xlib program
// can do to move a sleigh-sized picture across the screen. A full-screen
// window, one shared-memory image, and per 10 ms tick one wake-up and one put.
// With --blits it also does the saver's own pixel work per tick, as plain
// loops: the background copied over the picture's old place in a work buffer,
// mask and picture stamped at the new place, and the old place copied into a
// screen-sized shared image, which the put reads from.
//   shm_floor [--blits]
// Runs until it is killed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/open_display.h"

namespace {

// The sleigh's picture (280 x 150) grown by the step it moves each frame: the
// rectangle the saver puts on screen per frame.
constexpr int kStep = 2;
constexpr int kPictureWidth = 280, kPictureHeight = 150;
constexpr int kWidth = kPictureWidth + kStep, kHeight = kPictureHeight + kStep;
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
XImage* SharedImage(Display* display, XShmSegmentInfo& segment, int width, int height) {
    const int screen = DefaultScreen(display);
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                    nullptr, &segment, width, height);
    if (image == nullptr) return nullptr;
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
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
uint32_t PatternPixel(int x, int y) {
    return static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 | 0x40;
}

// 0x00RRGGBB pixels in rows of a given stride.
struct TPixels {
    uint32_t* Data;
    int Stride;
    uint32_t* Row(int y) const { return Data + static_cast<ptrdiff_t>(y) * Stride; }
};

TPixels PixelsOf(XImage* image) {
    return {reinterpret_cast<uint32_t*>(image->data), image->bytes_per_line / 4};
}

struct TPatternBuffer {
    TPatternBuffer(int width, int height) : Pixels(static_cast<size_t>(width) * height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Pixels[static_cast<size_t>(y) * width + x] = PatternPixel(x, y);
        View = {Pixels.data(), width};
    }
    std::vector<uint32_t> Pixels;
    TPixels View;
};

// The saver's four rectangle copies for one step, from the old place (left,
// top) of the picture to the new one (next, top).
class TSaverBlits {
public:
    TSaverBlits(int width, int height)
        : FBackground(width, height), FWork(width, height), FMask(kPictureWidth, kPictureHeight),
          FPicture(kPictureWidth, kPictureHeight) {}

    void Step(TPixels screen, int left, int next, int top) {
        const int oldLeft = left - kStep, oldTop = top - kStep;
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(FWork.View.Row(oldTop + y) + oldLeft, FBackground.View.Row(oldTop + y) + oldLeft,
                        kWidth * sizeof(uint32_t));
        for (int y = 0; y < kPictureHeight; ++y) {
            uint32_t* row = FWork.View.Row(top + y) + next;
            const uint32_t* mask = FMask.View.Row(y);
            for (int x = 0; x < kPictureWidth; ++x) row[x] &= mask[x];
        }
        for (int y = 0; y < kPictureHeight; ++y) {
            uint32_t* row = FWork.View.Row(top + y) + next;
            const uint32_t* picture = FPicture.View.Row(y);
            for (int x = 0; x < kPictureWidth; ++x) row[x] |= picture[x];
        }
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(screen.Row(oldTop + y) + oldLeft, FWork.View.Row(oldTop + y) + oldLeft,
                        kWidth * sizeof(uint32_t));
    }

private:
    TPatternBuffer FBackground, FWork, FMask, FPicture;
};

}  // namespace

int main(int argc, char** argv) {
    const bool withBlits = argc == 2 && std::string_view(argv[1]) == "--blits";
    if (argc > 2 || (argc == 2 && !withBlits)) {
        std::fprintf(stderr, "usage: shm_floor [--blits]\n");
        return 1;
    }
    Display* display = OpenDisplayOrExit("shm_floor");
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    if (XShmQueryExtension(display))
        image = withBlits ? SharedImage(display, segment, screenWidth, screenHeight)
                          : SharedImage(display, segment, kWidth, kHeight);
    if (image == nullptr) {
        std::fprintf(stderr, "shm_floor: no shared-memory image on the display\n");
        return 1;
    }
    const TPixels pixels = PixelsOf(image);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) pixels.Row(y)[x] = PatternPixel(x, y);
    std::optional<TSaverBlits> blits;
    if (withBlits) blits.emplace(screenWidth, screenHeight);

    const Window window = FullScreenWindow(display);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    // Left edges from kStep on, so that the old place with its margin stays on the screen.
    const int span = std::max(1, screenWidth - kWidth - kStep);
    const int top = (screenHeight - kHeight) / 2 + kStep;
    timespec tick{};
    clock_gettime(CLOCK_MONOTONIC, &tick);
    for (int left = kStep;;) {
        const int next = kStep + left % span;  // a step on, or back to the start
        if (blits) {
            blits->Step(pixels, left, next, top);
            XShmPutImage(display, window, gc, image, left - kStep, top - kStep, left - kStep, top - kStep, kWidth,
                         kHeight, False);
        } else {
            XShmPutImage(display, window, gc, image, 0, 0, left, top, kWidth, kHeight, False);
        }
        left = next;
        XFlush(display);
        Advance(tick);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
    }
}
