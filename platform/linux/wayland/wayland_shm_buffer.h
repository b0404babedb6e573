#pragma once

// One picture in memory the compositor maps too (wl_shm), in XRGB8888: our
// 0x00RRGGBB words as they are. Ours to draw on while the compositor does not
// hold it.

#include <cstdint>

#include "base/surface.h"
#include "base/types.h"

struct wl_buffer;
struct wl_event_queue;
struct wl_shm;

namespace platform::wayland {

class TShmBuffer {
public:
    // Black pixels of that size, whose releases come on that queue. Throws
    // std::system_error when the memory cannot be had.
    TShmBuffer(wl_shm& shm, TPoint size, wl_event_queue* releases);
    ~TShmBuffer();
    TShmBuffer(const TShmBuffer&) = delete;
    TShmBuffer& operator=(const TShmBuffer&) = delete;

    TPoint Size() const { return FSize; }
    TSurface Pixels() const;
    wl_buffer* Buffer() const { return FBuffer; }

    // From a commit with it attached until the compositor releases it.
    bool Busy() const { return FBusy; }
    void MarkBusy() { FBusy = true; }

    // What the frames shown since this buffer's last one changed, which it
    // still lacks: taken from the newest picture before it is drawn on again.
    void AddMissing(const TRect& area);
    void TakeMissing(const TShmBuffer& newest);

private:
    static void Released(void* data, wl_buffer* buffer);

    TPoint FSize;
    uint32_t* FPixels = nullptr;
    size_t FBytes = 0;
    wl_buffer* FBuffer = nullptr;
    bool FBusy = false;
    TRect FMissing;
};

}  // namespace platform::wayland
