// Pictures' pixels. Here each page costs a fault the first time the program
// touches it, and on a virtual machine that is dear: a whole picture's pixels
// go into the system's large pages where it has them, all faulted in at once,
// a sparse picture's into plain pages only as they are written.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Platform.h"
#include "platform/linux/system/pages.h"

namespace platform {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;
// Below this, the allocator's own memory serves as well.
constexpr size_t kMappedSize = size_t{128} << 10;

size_t PageSize() {
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

size_t Mapped(size_t bytes) { return (bytes + PageSize() - 1) / PageSize() * PageSize(); }

// Aligned to a large page, so that every large page inside can be one.
void* MapLargePages(size_t bytes) {
    const size_t length = Mapped(bytes);
    void* mapping = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return nullptr;
    auto* start = static_cast<char*>(mapping);
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1));
    if (aligned != start) munmap(start, static_cast<size_t>(aligned - start));
    munmap(aligned + length, static_cast<size_t>(start + length + kLargePage - (aligned + length)));
    madvise(aligned, length, MADV_HUGEPAGE);
    PopulatePages(aligned, length);
    return aligned;
}

}  // namespace

void PopulatePages(void* start, size_t bytes) { madvise(start, bytes, MADV_POPULATE_WRITE); }

uint32_t* AllocatePixels(size_t count, bool sparse) {
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes < kMappedSize) return static_cast<uint32_t*>(std::malloc(bytes));
    if (!sparse && bytes >= kLargePage) return static_cast<uint32_t*>(MapLargePages(bytes));
    void* mapping = mmap(nullptr, Mapped(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapping != MAP_FAILED ? static_cast<uint32_t*>(mapping) : nullptr;
}

void FreePixels(uint32_t* pixels, size_t count) {
    if (pixels == nullptr) return;
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes < kMappedSize) return std::free(pixels);
    munmap(pixels, Mapped(bytes));
}

// The pages wholly inside go: they read as zero the next time.
void DiscardPixels(uint32_t* first, size_t count) {
    const auto begin = reinterpret_cast<uintptr_t>(first);
    const uintptr_t end = begin + count * sizeof(uint32_t);
    const uintptr_t from = (begin + PageSize() - 1) / PageSize() * PageSize();
    const uintptr_t to = end / PageSize() * PageSize();
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace platform
