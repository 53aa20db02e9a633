// The test driver's hold on the grids' memory: the heap all cell stores hold together (the
// figure the benchmarks count per row) and a limit for tests that need that memory to run
// out, on the stores' own count (gui/cell_store_heap.h). The program never calls them.
#pragma once

#include <cstddef>

namespace gui::driver {

// Heap bytes that all cell stores of the process hold together in chunks and offset pages:
// the grids' share of the memory, wherever the backend keeps its stores.
std::size_t HeapBytesOfAllStores();
// Growth that would take the stores together past `bytes` fails as a failed allocation
// does. 0 lifts the limit.
void LimitHeapBytesOfAllStores(std::size_t bytes);

}  // namespace gui::driver
