// Before Xlib, whose macros (None) would clash with our names.
#include "platform/Platform.h"
#include "platform/linux/system/pages.h"
#include "platform/linux/x11/x11_display.h"
#include "platform/linux/x11/x11_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <new>

namespace platform::x11 {
namespace {

// A server that refused one segment (a remote display that names the
// extension all the same) is sent every later image in the requests.
bool& SharingRefused() {
    static bool refused = false;
    return refused;
}

constexpr const char* kNoRgbWords = "the display shows no 24-bit colour";

// Puts of at least this many pixels go through the connection (Put).
constexpr unsigned kLargePut = 1u << 20;
constexpr unsigned kStripPixels = 1u << 17;

// Our pixels are 0x00RRGGBB words: the screen must take them as they are.
Visual& RgbVisual(Display& display) {
    Visual* visual = DefaultVisual(&display, DefaultScreen(&display));
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
        throw EDisplayUnavailable(kNoRgbWords);
    return *visual;
}

unsigned ScreenDepth(Display& display) {
    return static_cast<unsigned>(DefaultDepth(&display, DefaultScreen(&display)));
}

}  // namespace

TX11Image::TX11Image(Display& display)
    : FDisplay(display),
      FVisual(RgbVisual(display)),
      FGc(XCreateGC(&display, DefaultRootWindow(&display), 0, nullptr)) {}

TX11Image::~TX11Image() {
    Release();
    XFreeGC(&FDisplay, FGc);
}

void TX11Image::SetSize(int32_t width, int32_t height) {
    Release();
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!AttachShared(width, height)) CreatePlain(width, height);
    if (FImage->bits_per_pixel != 32) throw EDisplayUnavailable(kNoRgbWords);
}

bool TX11Image::AttachShared(int32_t width, int32_t height) {
    if (SharingRefused() || !XShmQueryExtension(&FDisplay)) return false;
    XImage* image = XShmCreateImage(&FDisplay, &FVisual, ScreenDepth(FDisplay), ZPixmap, nullptr, &FSegment,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return false;
    FSegment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height),
                            IPC_CREAT | 0600);
    void* address = FSegment.shmid >= 0 ? shmat(FSegment.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    bool attached = false;
    if (address != reinterpret_cast<void*>(-1)) {
        PopulatePages(address, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height));
        FSegment.shmaddr = image->data = static_cast<char*>(address);
        FSegment.readOnly = True;
        WatchRequests();
        XShmAttach(&FDisplay, &FSegment);
        attached = RequestsSucceeded();
        SharingRefused() = !attached;
    }
    // Both sides hold it now: marked for removal, it goes with the last of
    // them, even when the program crashes.
    if (FSegment.shmid >= 0) shmctl(FSegment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (FSegment.shmaddr != nullptr) shmdt(FSegment.shmaddr);
        FSegment = {};
        XDestroyImage(image);
        return false;
    }
    FImage = image;
    return true;
}

void TX11Image::CreatePlain(int32_t width, int32_t height) {
    FPlainPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    FImage = XCreateImage(&FDisplay, &FVisual, ScreenDepth(FDisplay), ZPixmap, 0,
                          reinterpret_cast<char*>(FPlainPixels.data()), static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 32, width * 4);
    if (FImage == nullptr) throw std::bad_alloc();
    // Our words as they lie in memory; Xlib turns them round for a server of the other order.
    FImage->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
}

void TX11Image::Release() {
    if (FImage == nullptr) return;
    // Puts still on their way were sent before the detach, and the server
    // keeps its own mapping until it gets there.
    if (FSegment.shmaddr != nullptr) {
        XShmDetach(&FDisplay, &FSegment);
        shmdt(FSegment.shmaddr);
        FSegment = {};
    }
    FImage->data = nullptr;  // destroying the image must not free pixels it does not own
    XDestroyImage(FImage);
    FImage = nullptr;
    FPlainPixels = {};
}

TSurface TX11Image::Surface() const {
    if (FImage == nullptr) return {};
    return {reinterpret_cast<uint32_t*>(FImage->data), FImage->width, FImage->height, FImage->bytes_per_line / 4};
}

void TX11Image::Put(Drawable target, const TRect& area) {
    if (FImage == nullptr) return;
    const TRect clipped = IntersectRects(area, {0, 0, FImage->width, FImage->height});
    if (IsEmptyRect(clipped)) return;
    const auto width = static_cast<unsigned>(clipped.Right - clipped.Left);
    const auto height = static_cast<unsigned>(clipped.Bottom - clipped.Top);
    const int x = clipped.Left, y = clipped.Top;
    // No completion event: the server handles the put before any later request.
    if (FSegment.shmaddr != nullptr && width * height < kLargePut) {
        XShmPutImage(&FDisplay, target, FGc, FImage, x, y, x, y, width, height, False);
        return;
    }
    // A whole frame is cheaper for the server through the connection, in
    // strips that fit its buffer, than from shared pages it has not touched yet.
    const unsigned strip = std::max(1u, kStripPixels / width);
    for (unsigned top = 0; top < height; top += strip)
        XPutImage(&FDisplay, target, FGc, FImage, x, y + static_cast<int>(top), x, y + static_cast<int>(top), width,
                  std::min(strip, height - top));
}

}  // namespace platform::x11
