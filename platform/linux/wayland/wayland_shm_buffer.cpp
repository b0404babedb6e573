/*
 * Makes a picture that this process and the compositor both map: an anonymous file is sized,
 * mapped here and passed on through a wl_shm pool. MarkBusy and the release event tell whether the
 * compositor still holds it. As buffers take turns, AddMissing collects the area a buffer has not
 * kept up with, and TakeMissing copies that area from the newest one before drawing goes on.
 */
#include "platform/linux/wayland/wayland_shm_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::wayland {
namespace {

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Anonymous memory with a descriptor to pass; sealed against shrinking, so
// the compositor's mapping can never run past the end of the file.
int MemoryFile(size_t bytes) {
    const int fd = memfd_create("wintrel-buffer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) ThrowErrno("memfd_create");
    if (ftruncate(fd, static_cast<off_t>(bytes)) < 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(fd);
        throw std::system_error(error, std::generic_category(), "ftruncate");
    }
    // Sealed after ftruncate has set the size; F_SEAL_SEAL keeps the set of seals from being
    // changed later.
    fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
    return fd;
}

}  // namespace

TShmBuffer::TShmBuffer(wl_shm& shm, TPoint size, wl_event_queue* releases)
    : FSize{std::max(size.X, 1), std::max(size.Y, 1)},
      FBytes(static_cast<size_t>(FSize.X) * static_cast<size_t>(FSize.Y) * 4) {
    const int fd = MemoryFile(FBytes);
    void* pixels = mmap(nullptr, FBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        const int error = errno;
        close(fd);
        throw std::system_error(error, std::generic_category(), "mmap");
    }
    FPixels = static_cast<uint32_t*>(pixels);
    wl_shm_pool* pool = wl_shm_create_pool(&shm, fd, static_cast<int32_t>(FBytes));
    FBuffer = wl_shm_pool_create_buffer(pool, 0, FSize.X, FSize.Y, FSize.X * 4, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory; neither the pool nor our descriptor is needed again.
    wl_shm_pool_destroy(pool);
    close(fd);
    static const wl_buffer_listener listener = {.release = Released};
    wl_buffer_add_listener(FBuffer, &listener, this);
    // With null the buffer stays on the queue it inherited from its pool.
    if (releases != nullptr) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(FBuffer), releases);
}

TShmBuffer::~TShmBuffer() {
    wl_buffer_destroy(FBuffer);
    munmap(FPixels, FBytes);
}

void TShmBuffer::Released(void* data, wl_buffer*) { static_cast<TShmBuffer*>(data)->FBusy = false; }

TSurface TShmBuffer::Pixels() const { return {FPixels, FSize.X, FSize.Y, FSize.X}; }

void TShmBuffer::AddMissing(const TRect& area) {
    // Clipped here so that TakeMissing can copy rows without checking bounds.
    const TRect clipped = IntersectRects(area, {0, 0, FSize.X, FSize.Y});
    if (IsEmptyRect(clipped)) return;
    // One bounding rectangle, not a list: 0,0,10,10 and 90,90,100,100 become 0,0,100,100, which
    // copies more than needed.
    FMissing = IsEmptyRect(FMissing) ? clipped : UnionRects(FMissing, clipped);
}

void TShmBuffer::TakeMissing(const TShmBuffer& newest) {
    // With another size the same offset would mean another pixel, so nothing is copied and the
    // record is dropped.
    if (IsEmptyRect(FMissing) || &newest == this || newest.FSize != FSize) {
        FMissing = {};
        return;
    }
    const size_t rowBytes = static_cast<size_t>(FMissing.Right - FMissing.Left) * 4;
    for (int32_t y = FMissing.Top; y < FMissing.Bottom; ++y) {
        // Counted in pixels, not bytes: row 2, column 10 at width 1920 is 3850.
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(FSize.X) + static_cast<size_t>(FMissing.Left);
        std::memcpy(FPixels + at, newest.FPixels + at, rowBytes);
    }
    FMissing = {};
}

}  // namespace platform::wayland
