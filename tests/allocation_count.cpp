// Apart from the code that allocates, so that no compiler sees a new
// expression meet these functions.

#include "tests/allocation_count.h"

#ifdef __SANITIZE_ADDRESS__

std::optional<size_t> AllocationCount() { return std::nullopt; }

#else

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gAllocations{0};

}  // namespace

std::optional<size_t> AllocationCount() { return gAllocations.load(); }

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
