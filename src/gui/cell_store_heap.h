// The heap that all cell stores of the process hold together, counted by cell_store.cpp, and
// the limit their growth is held to. The program only counts; the test driver
// (driver/cell_store_hooks.h) reads the count and sets the limit.
#pragma once

#include <cstddef>

namespace gui {

struct CellStoreHeap {
    std::size_t bytes = 0;  // in chunks and offset pages
    std::size_t limit = 0;  // growth past it fails as a failed allocation does; 0: none
};
extern CellStoreHeap cellStoreHeap;

}  // namespace gui
