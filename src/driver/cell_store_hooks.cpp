// The driver's hold on the cell stores' memory (driver/cell_store_hooks.h).
#include "driver/cell_store_hooks.h"

#include "gui/cell_store_heap.h"

namespace gui::driver {

std::size_t HeapBytesOfAllStores() {
    return cellStoreHeap.bytes;
}

void LimitHeapBytesOfAllStores(std::size_t bytes) {
    cellStoreHeap.limit = bytes;
}

}  // namespace gui::driver
