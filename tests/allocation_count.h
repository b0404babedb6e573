#pragma once

#include <cstddef>
#include <optional>

// How many times the test program has called operator new so far; nothing
// under the address sanitizer, whose own allocation functions stay in place
// to check every pairing.
std::optional<size_t> AllocationCount();
