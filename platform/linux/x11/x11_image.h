#pragma once

// Pixels in our memory that go onto a window of the display, ours or another
// program's: shared with the X server (MIT-SHM) where it can map them, sent in
// the requests where it cannot (a remote display). Includes Xlib: include it
// after our other headers, whose names its macros (None) would clash with.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

#include "base/surface.h"
#include "base/types.h"

namespace platform::x11 {

class TX11Image {
public:
    // Raises EDisplayUnavailable where the screen takes no 0x00RRGGBB pixels.
    explicit TX11Image(Display& display);
    ~TX11Image();
    TX11Image(const TX11Image&) = delete;
    TX11Image& operator=(const TX11Image&) = delete;

    // Fresh pixels of that size; the old ones are gone.
    void SetSize(int32_t width, int32_t height);
    TSurface Surface() const;
    // Puts the area at the same place on the drawable. Nothing answers: the
    // request waits in Xlib's buffer for the next flush, and the server
    // handles it before any later request.
    void Put(Drawable target, const TRect& area);

private:
    bool AttachShared(int32_t width, int32_t height);
    void CreatePlain(int32_t width, int32_t height);
    void Release();

    Display& FDisplay;
    Visual& FVisual;
    GC FGc;
    XImage* FImage = nullptr;
    XShmSegmentInfo FSegment{};  // shmaddr null: the pixels are FPlainPixels
    std::vector<uint32_t> FPlainPixels;
};

}  // namespace platform::x11
