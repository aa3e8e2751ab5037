#pragma once

#include <cstdint>

// Heap allocations made through operator new since the program started, on
// any thread. The benchmark binary replaces the global operator new to keep
// this count; malloc called directly (as C libraries do) is not seen.
std::uint64_t AllocationsSoFar();
