#pragma once

#include <cstddef>

namespace platform {

// Faults a range's pages in with one call, for memory about to be written
// whole: on a virtual machine a fault per page costs far more. Pages the
// system cannot give now are left to fault in later.
void PopulatePages(void* start, size_t bytes);

}  // namespace platform
