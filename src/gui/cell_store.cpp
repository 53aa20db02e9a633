// The compact cell store. Cell texts lie back to back in byte chunks of 1 MiB; a row never
// straddles two chunks, so a cell ends where the next cell of its chunk starts, or at the
// chunk's used size. One 32-bit offset per cell (relative to the row's chunk) sits in
// fixed blocks of offsets. Growing adds a chunk or a block and never moves the earlier
// rows, which keeps a fill of millions of rows free of reallocation copies.
#include "gui/cell_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "gui/text_width.h"

namespace gui {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr int kOffsetBlockShift = 18;  // 256 Ki offsets = 1 MiB per block
constexpr std::size_t kOffsetsPerBlock = std::size_t{1} << kOffsetBlockShift;
constexpr std::size_t kOffsetMask = kOffsetsPerBlock - 1;
constexpr std::size_t kOffsetBlockBytes = kOffsetsPerBlock * sizeof(std::uint32_t);

// What a store leaves to the rest of the program when it grows. A fill that takes the last
// free byte leaves a process that cannot paint, measure its columns, prepare the next
// statement or report its own failure; so the stores stop growing while less than this could
// still be had after the growth. About 3 percent of a 32-bit program's 2 GB.
constexpr std::size_t kHeadroomBytes = std::size_t{64} << 20;

std::size_t heapBytesOfAllStores = 0;
std::size_t heapLimitOfAllStores = 0;  // 0: none

// Whether kHeadroomBytes could be had now; gives them straight back. Untouched memory, so
// the probe costs no more than the system's bookkeeping for one large block.
bool HeadroomLeft() {
    void* probe = ::operator new(kHeadroomBytes, std::nothrow);
    ::operator delete(probe);
    return probe != nullptr;
}

// An array of `count` T counted in the stores' total; throws std::bad_alloc past the limit
// or when the headroom would not be left.
template <class T>
T* NewCountedArray(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (heapLimitOfAllStores != 0 && heapBytesOfAllStores + bytes > heapLimitOfAllStores)
        throw std::bad_alloc();
    std::unique_ptr<T[]> array(new T[count]);
    if (!HeadroomLeft()) throw std::bad_alloc();
    heapBytesOfAllStores += bytes;
    return array.release();
}

}  // namespace

CellStore::Chunk::~Chunk() {
    if (bytes) heapBytesOfAllStores -= capacity;
}

void CellStore::OffsetBlockDelete::operator()(std::uint32_t* block) const {
    delete[] block;
    heapBytesOfAllStores -= kOffsetBlockBytes;
}

std::size_t CellStore::HeapBytesOfAllStores() {
    return heapBytesOfAllStores;
}

void CellStore::LimitHeapBytesOfAllStores(std::size_t bytes) {
    heapLimitOfAllStores = bytes;
}

void CellStore::Reset(int columns) {
    Clear();
    columns_ = std::max(columns, 0);
}

void CellStore::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    offsetBlocks_.clear();
    offsetBlocks_.shrink_to_fit();
    rows_ = 0;
    widestRows_ = -1;
}

bool CellStore::AppendRow(const std::string_view* cells, int count) {
    const int used = std::clamp(count, 0, columns_);
    std::size_t rowBytes = 0;
    for (int c = 0; c < used; ++c) rowBytes += cells[c].size();
    if (rowBytes > std::numeric_limits<std::uint32_t>::max()) return false;
    if (rows_ == std::numeric_limits<int>::max()) return false;

    if (columns_ == 0) {
        ++rows_;
        return true;
    }
    const std::size_t firstCell = static_cast<std::size_t>(rows_) * columns_;
    const std::size_t endCell = firstCell + columns_;
    try {
        // Everything that can fail comes first, so a failure leaves the store as it was;
        // blocks or chunks got before the failure are merely spare capacity.
        while (offsetBlocks_.size() * kOffsetsPerBlock < endCell) {
            offsetBlocks_.reserve(offsetBlocks_.size() + 1);
            offsetBlocks_.emplace_back(NewCountedArray<std::uint32_t>(kOffsetsPerBlock));
        }
        Chunk* chunk = chunks_.empty() ? nullptr : chunks_.back().get();
        if (chunk == nullptr || chunk->capacity - chunk->used < rowBytes) {
            auto fresh = std::make_unique<Chunk>();
            fresh->capacity = std::max(kChunkBytes, rowBytes);
            fresh->bytes.reset(NewCountedArray<char>(fresh->capacity));
            fresh->firstRow = rows_;
            chunks_.push_back(std::move(fresh));
            chunk = chunks_.back().get();
        }

        std::size_t at = chunk->used;
        for (int c = 0; c < columns_; ++c) {
            const std::size_t cell = firstCell + c;
            offsetBlocks_[cell >> kOffsetBlockShift][cell & kOffsetMask] =
                static_cast<std::uint32_t>(at);
            if (c < used && !cells[c].empty()) {
                std::memcpy(chunk->bytes.get() + at, cells[c].data(), cells[c].size());
                at += cells[c].size();
            }
        }
        chunk->used = at;
        ++rows_;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

std::size_t CellStore::ChunkIndexOfRow(int row) const {
    // Rows are mostly read in order (drawing, fitting, searching): the chunk of the last row
    // looked up usually holds this one too.
    const std::size_t last = lastChunk_;
    if (last < chunks_.size() && chunks_[last]->firstRow <= row &&
        (last + 1 == chunks_.size() || row < chunks_[last + 1]->firstRow))
        return last;
    // The last chunk whose first row is not after `row`.
    auto it =
        std::upper_bound(chunks_.begin(), chunks_.end(), row,
                         [](int r, const std::unique_ptr<Chunk>& c) { return r < c->firstRow; });
    lastChunk_ = static_cast<std::size_t>(it - chunks_.begin()) - 1;
    return lastChunk_;
}

std::uint32_t CellStore::Offset(std::size_t cell) const {
    return offsetBlocks_[cell >> kOffsetBlockShift][cell & kOffsetMask];
}

std::string_view CellStore::Cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
    const std::size_t index = ChunkIndexOfRow(row);
    const Chunk& chunk = *chunks_[index];
    const int endRow = index + 1 < chunks_.size() ? chunks_[index + 1]->firstRow : rows_;
    const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
    const std::size_t start = Offset(cell);
    // The next cell starts where this one ends, unless it begins another chunk (or none).
    const bool nextInChunk = column + 1 < columns_ || row + 1 < endRow;
    const std::size_t end = nextInChunk ? Offset(cell + 1) : chunk.used;
    return std::string_view(chunk.bytes.get() + start, end - start);
}

int CellStore::WidestCellWidth(int column, const int* charWidths256) const {
    if (column < 0 || column >= columns_) return 0;
    if (widestTable_ != charWidths256 || widestRows_ != rows_) {
        // Every column in one pass along the rows: a grid fits its columns one after the
        // other, and a pass per column would read all the text once per column.
        widest_.assign(static_cast<std::size_t>(columns_), 0);
        const int lastColumn = columns_ - 1;
        for (std::size_t index = 0; index < chunks_.size(); ++index) {
            const Chunk& chunk = *chunks_[index];
            const int endRow = index + 1 < chunks_.size() ? chunks_[index + 1]->firstRow : rows_;
            for (int row = chunk.firstRow; row < endRow; ++row) {
                const std::size_t firstCell = static_cast<std::size_t>(row) * columns_;
                std::size_t start = Offset(firstCell);
                for (int c = 0; c < columns_; ++c) {
                    const bool nextInChunk = c < lastColumn || row + 1 < endRow;
                    const std::size_t end = nextInChunk ? Offset(firstCell + c + 1) : chunk.used;
                    const int width = ShownCellWidth(
                        charWidths256, std::string_view(chunk.bytes.get() + start, end - start));
                    if (width > widest_[c]) widest_[c] = width;
                    start = end;
                }
            }
        }
        widestTable_ = charWidths256;
        widestRows_ = rows_;
    }
    return widest_[static_cast<std::size_t>(column)];
}

std::size_t CellStore::BytesHeld() const {
    std::size_t bytes = chunks_.capacity() * sizeof(chunks_[0]) +
                        offsetBlocks_.capacity() * sizeof(offsetBlocks_[0]);
    for (const auto& chunk : chunks_) bytes += sizeof(Chunk) + chunk->capacity;
    bytes += offsetBlocks_.size() * kOffsetBlockBytes;
    return bytes;
}

}  // namespace gui
