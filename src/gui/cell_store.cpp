// The compact cell store. Rows lie back to back in byte chunks of 1 MiB; a row never
// straddles two chunks. A row is
//   one length byte per cell, then the cells' texts in column order,
// where a length byte below kLongCell is the cell's length and kLongCell says that the
// cell's text is preceded by its length in 4 bytes. So a row of short cells costs one byte
// per cell beside its text, and a value of any length still fits.
// Where rows start: one 32-bit offset per block of kRowsPerBlock rows, the offset in its
// chunk of the block's first row, in pages of offsets. A row inside a block is found by
// walking from the block's first row, or from the first row of its chunk (at offset 0)
// when the chunk began inside the block. Growing adds a chunk or a page and never moves
// the earlier rows, which keeps a fill of millions of rows free of reallocation copies.
#include "gui/cell_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "gui/cell_store_heap.h"
#include "gui/text_width.h"

namespace gui {

CellStoreHeap cellStoreHeap;

namespace {

constexpr std::size_t kPageBytes = CellStore::kBlocksPerPage * sizeof(std::uint32_t);
static_assert(kPageBytes == CellStore::kChunkBytes);
constexpr unsigned char kLongMark = static_cast<unsigned char>(CellStore::kLongCell);
constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);  // before a long cell's text
constexpr std::size_t kSystemPageBytes = 4096;  // the unit in which the system gives memory
// Fitting takes a short cell's length byte for the length shown.
static_assert(CellStore::kLongCell <= kShownCellBytes);

// What the stores leave to the rest of the program. A fill that takes the last free byte
// leaves a program that cannot paint, measure its columns, prepare the next statement or
// report its own failure. So the stores grow only while they hold this reserve of untouched
// memory (address space, not pages), and let it go the moment growth fails: the rest of the
// program then has the reserve to go on with. The next growth, mostly the next query's once
// the grid has given its rows back, takes it again first, and is refused when it cannot.
// Its blocks have the shape the system's heap grows by (4 MiB pieces): a 32-bit address
// space filled with 1 MiB chunks can keep hundreds of MiB free in holes too small for a
// heap to grow into, and a probe for one large block would fail long before that.
// Taken with malloc, the allocator the engine and the runtime draw on; never counted as
// the stores' memory.
class MemoryReserve {
  public:
    // Whether the reserve is held, taking it first when it is not.
    bool Hold() {
        if (held_) return true;
        for (std::size_t i = 0; i < kBlocks; ++i) {
            blocks_[i] = std::malloc(kBlockBytes);
            if (!blocks_[i]) {
                Release();
                return false;
            }
        }
        held_ = true;
        return true;
    }

    void Release() {
        for (void*& block : blocks_) {
            std::free(block);
            block = nullptr;
        }
        held_ = false;
    }

    ~MemoryReserve() { Release(); }

  private:
    // 64 MiB, about 3 percent of a 32-bit program's 2 GB: a block one page short of 4 MiB
    // is a mapping of exactly 4 MiB with the heap's header (see CellStore::kChunkBytes).
    static constexpr std::size_t kBlocks = 16;
    static constexpr std::size_t kBlockBytes = (std::size_t{4} << 20) - 4096;
    void* blocks_[kBlocks] = {};
    bool held_ = false;
};

MemoryReserve reserve;

// An array of `count` T counted in the stores' total; throws std::bad_alloc when the reserve
// cannot be held, when memory for the array cannot be had, or past the test limit.
template <class T>
T* NewCountedArray(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (!reserve.Hold()) throw std::bad_alloc();
    if (cellStoreHeap.limit != 0 && cellStoreHeap.bytes + bytes > cellStoreHeap.limit)
        throw std::bad_alloc();
    T* array = new T[count];
    cellStoreHeap.bytes += bytes;
    return array;
}

std::size_t LongLength(const unsigned char* at) {
    std::uint32_t length;
    std::memcpy(&length, at, sizeof length);
    return length;
}

// Bytes a cell takes in its row after the length bytes, from its length byte and the
// place of its text.
std::size_t Span(unsigned char lengthByte, const unsigned char* at) {
    return lengthByte != kLongMark ? lengthByte : kLengthBytes + LongLength(at);
}

// Copies a cell's text into its row. Most cells are a few bytes long, so those up to 16
// bytes are copied as two words that overlap, of fixed size, instead of through a call
// that takes any length; only the bytes of the text are read and written.
inline void CopyCellText(unsigned char* to, const char* from, std::size_t length) {
    const auto copy = [&](auto word, std::size_t at) {
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    if (length > 16) {
        std::memcpy(to, from, length);
    } else if (length >= 8) {
        copy(std::uint64_t{}, 0);
        copy(std::uint64_t{}, length - 8);
    } else if (length >= 4) {
        copy(std::uint32_t{}, 0);
        copy(std::uint32_t{}, length - 4);
    } else {
        for (std::size_t i = 0; i < length; ++i) to[i] = static_cast<unsigned char>(from[i]);
    }
}

std::string_view CellText(unsigned char lengthByte, const unsigned char* at) {
    const char* text = reinterpret_cast<const char*>(at);
    if (lengthByte != kLongMark) return std::string_view(text, lengthByte);
    return std::string_view(text + kLengthBytes, LongLength(at));
}

}  // namespace

CellStore::Chunk::~Chunk() {
    if (bytes) cellStoreHeap.bytes -= capacity;
}

void CellStore::PageDelete::operator()(std::uint32_t* page) const {
    delete[] page;
    cellStoreHeap.bytes -= kPageBytes;
}

void CellStore::Reset(int columns) {
    Clear();
    columns_ = std::max(columns, 0);
}

void CellStore::Clear() {
    for (auto& chunk : chunks_) {
        if (spareChunks_.size() == kSpareChunks) break;
        // A chunk made larger for one long row is not kept: the next rows may not need it.
        if (chunk->capacity == kChunkBytes) spareChunks_.push_back(std::move(chunk));
    }
    chunks_.clear();
    chunks_.shrink_to_fit();
    offsetPages_.clear();
    offsetPages_.shrink_to_fit();
    rows_ = 0;
    cursorRow_ = -1;
    lastChunk_ = 0;
    widestRows_ = -1;
}

bool CellStore::PrepareChunk() {
    if (chunks_.size() + spareChunks_.size() >= kSpareChunks) return false;
    try {
        spareChunks_.reserve(spareChunks_.size() + 1);
        auto chunk = std::make_unique<Chunk>();
        chunk->capacity = kChunkBytes;
        chunk->bytes.reset(NewCountedArray<unsigned char>(kChunkBytes));
        // A byte per page is all the system needs to give the page.
        for (std::size_t at = 0; at < kChunkBytes; at += kSystemPageBytes) chunk->bytes[at] = 0;
        spareChunks_.push_back(std::move(chunk));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::uint32_t& CellStore::BlockOffset(std::size_t block) const {
    return offsetPages_[block / kBlocksPerPage][block % kBlocksPerPage];
}

bool CellStore::AppendRow(const std::string_view* cells, int count) {
    const int used = std::clamp(count, 0, columns_);
    std::size_t rowBytes = static_cast<std::size_t>(columns_);
    for (int c = 0; c < used; ++c) {
        const std::size_t length = cells[c].size();
        if (length > std::numeric_limits<std::uint32_t>::max()) return false;
        rowBytes += length + (length >= kLongCell ? kLengthBytes : 0);
    }
    // A row's place in its chunk is a 32-bit offset.
    if (rowBytes > std::numeric_limits<std::uint32_t>::max()) return false;
    if (rows_ == std::numeric_limits<int>::max()) return false;

    if (columns_ == 0) {
        ++rows_;
        return true;
    }
    const std::size_t block = static_cast<std::size_t>(rows_) / kRowsPerBlock;
    const bool startsBlock = rows_ % kRowsPerBlock == 0;
    try {
        // Everything that can fail comes first, so a failure leaves the store as it was;
        // a page or chunk got before the failure is merely spare capacity.
        if (startsBlock && block / kBlocksPerPage >= offsetPages_.size()) {
            offsetPages_.reserve(offsetPages_.size() + 1);
            offsetPages_.emplace_back(NewCountedArray<std::uint32_t>(kBlocksPerPage));
        }
        if (chunks_.empty() || chunks_.back()->capacity - chunks_.back()->used < rowBytes) {
            chunks_.reserve(chunks_.size() + 1);
            std::unique_ptr<Chunk> next;
            if (rowBytes <= kChunkBytes && !spareChunks_.empty()) {
                next = std::move(spareChunks_.back());
                spareChunks_.pop_back();
                next->used = 0;
            } else {
                next = std::make_unique<Chunk>();
                next->capacity = std::max(kChunkBytes, rowBytes);
                next->bytes.reset(NewCountedArray<unsigned char>(next->capacity));
            }
            next->firstRow = rows_;
            chunks_.push_back(std::move(next));
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out: the rest of the program gets the reserve.
        reserve.Release();
        return false;
    } catch (const std::length_error&) {
        return false;
    }

    Chunk& chunk = *chunks_.back();
    if (startsBlock) BlockOffset(block) = static_cast<std::uint32_t>(chunk.used);
    unsigned char* lengths = chunk.bytes.get() + chunk.used;
    unsigned char* at = lengths + columns_;
    for (int c = 0; c < used; ++c) {
        const std::size_t length = cells[c].size();
        if (length < kLongCell) {
            lengths[c] = static_cast<unsigned char>(length);
        } else {
            lengths[c] = kLongMark;
            const auto stored = static_cast<std::uint32_t>(length);
            std::memcpy(at, &stored, kLengthBytes);
            at += kLengthBytes;
        }
        CopyCellText(at, cells[c].data(), length);
        at += length;
    }
    if (used < columns_) std::memset(lengths + used, 0, static_cast<std::size_t>(columns_ - used));
    chunk.used += rowBytes;
    ++rows_;
    return true;
}

std::size_t CellStore::ChunkIndexOfRow(int row) const {
    // Rows are mostly read in order (drawing, fitting, searching): the chunk of the last row
    // looked up usually holds this one too.
    const std::size_t last = lastChunk_;
    if (last < chunks_.size() && chunks_[last]->firstRow <= row && row < EndRowOfChunk(last))
        return last;
    // The last chunk whose first row is not after `row`.
    auto it =
        std::upper_bound(chunks_.begin(), chunks_.end(), row,
                         [](int r, const std::unique_ptr<Chunk>& c) { return r < c->firstRow; });
    lastChunk_ = static_cast<std::size_t>(it - chunks_.begin()) - 1;
    return lastChunk_;
}

int CellStore::EndRowOfChunk(std::size_t index) const {
    return index + 1 < chunks_.size() ? chunks_[index + 1]->firstRow : rows_;
}

std::size_t CellStore::RowEnd(const unsigned char* bytes, std::size_t start) const {
    const unsigned char* lengths = bytes + start;
    std::size_t at = start + static_cast<std::size_t>(columns_);
    for (int c = 0; c < columns_; ++c) at += Span(lengths[c], bytes + at);
    return at;
}

CellStore::RowPlace CellStore::PlaceOfRow(int row) const {
    if (row == cursorRow_) return cursorPlace_;
    RowPlace place{};
    if (cursorRow_ >= 0 && row == cursorRow_ + 1 && row < EndRowOfChunk(cursorPlace_.chunk)) {
        // The next row of the same chunk: it starts where the last cell read ends when that
        // was the row's last cell (a row read whole), else one row's walk further on.
        place.chunk = cursorPlace_.chunk;
        const unsigned char* bytes = chunks_[place.chunk]->bytes.get();
        const std::size_t lastLength = cursorPlace_.start + static_cast<std::size_t>(columns_) - 1;
        place.start = cursorColumn_ == columns_ - 1
                          ? cursorCell_ + Span(bytes[lastLength], bytes + cursorCell_)
                          : RowEnd(bytes, cursorPlace_.start);
    } else {
        place.chunk = ChunkIndexOfRow(row);
        const Chunk& chunk = *chunks_[place.chunk];
        const int blockFirst = row - row % kRowsPerBlock;
        int from = blockFirst;
        place.start = BlockOffset(static_cast<std::size_t>(blockFirst) / kRowsPerBlock);
        if (chunk.firstRow > blockFirst) {
            from = chunk.firstRow;
            place.start = 0;
        }
        for (; from < row; ++from) place.start = RowEnd(chunk.bytes.get(), place.start);
    }
    cursorRow_ = row;
    cursorPlace_ = place;
    cursorColumn_ = 0;
    cursorCell_ = place.start + static_cast<std::size_t>(columns_);
    return place;
}

std::string_view CellStore::Cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
    const RowPlace place = PlaceOfRow(row);
    const unsigned char* bytes = chunks_[place.chunk]->bytes.get();
    const unsigned char* lengths = bytes + place.start;
    if (column < cursorColumn_) {
        cursorColumn_ = 0;
        cursorCell_ = place.start + static_cast<std::size_t>(columns_);
    }
    for (; cursorColumn_ < column; ++cursorColumn_)
        cursorCell_ += Span(lengths[cursorColumn_], bytes + cursorCell_);
    return CellText(lengths[column], bytes + cursorCell_);
}

void CellStore::RowCells(int row, std::string_view* cells, int count) const {
    const int stored = row >= 0 && row < rows_ ? std::min(count, columns_) : 0;
    if (stored > 0) {
        const RowPlace place = PlaceOfRow(row);
        const unsigned char* bytes = chunks_[place.chunk]->bytes.get();
        const unsigned char* lengths = bytes + place.start;
        std::size_t at = place.start + static_cast<std::size_t>(columns_);
        std::size_t cell = at;
        for (int column = 0; column < stored; ++column) {
            cell = at;
            cells[column] = CellText(lengths[column], bytes + at);
            at += Span(lengths[column], bytes + at);
        }
        // The cursor stays on the last cell read, so that the next row of a row-by-row read
        // starts where this one ends, without a walk along it (see PlaceOfRow).
        cursorColumn_ = stored - 1;
        cursorCell_ = cell;
    }
    for (int column = std::max(stored, 0); column < count; ++column) cells[column] = {};
}

template <class Visit>
void CellStore::WalkRows(int first, int last, Visit visit) const {
    if (first > last) return;
    const RowPlace from = PlaceOfRow(first);
    std::size_t start = from.start;
    for (std::size_t index = from.chunk; index < chunks_.size(); ++index, start = 0) {
        const unsigned char* bytes = chunks_[index]->bytes.get();
        const int endRow = std::min(EndRowOfChunk(index), last + 1);
        for (int row = std::max(chunks_[index]->firstRow, first); row < endRow; ++row)
            start = visit(bytes, start);
        if (endRow > last) return;
    }
}

std::uint64_t CellStore::TextBytes(int first, int last, int count) const {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    const int counted = std::min(count, columns_);
    if (counted <= 0) return 0;
    std::uint64_t total = 0;
    WalkRows(first, last, [&](const unsigned char* bytes, std::size_t start) {
        const unsigned char* lengths = bytes + start;
        std::size_t at = start + static_cast<std::size_t>(columns_);
        for (int c = 0; c < columns_; ++c) {
            const std::size_t span = Span(lengths[c], bytes + at);
            if (c < counted) total += lengths[c] != kLongMark ? span : span - kLengthBytes;
            at += span;
        }
        return at;
    });
    return total;
}

int CellStore::WidestCellWidth(int column, const int* charWidths256) const {
    if (column < 0 || column >= columns_) return 0;
    MeasureNewRows(charWidths256);
    return widest_[static_cast<std::size_t>(column)];
}

void CellStore::MeasureNewRows(const int* charWidths256) const {
    if (widestTable_ != charWidths256 || widestRows_ < 0 || widestRows_ > rows_) {
        widest_.assign(static_cast<std::size_t>(columns_), 0);
        widestTable_ = charWidths256;
        widestRows_ = 0;
    }
    if (widestRows_ == rows_) return;
    // Every column in one pass along the rows: a grid fits its columns one after the other,
    // and a pass per column would read all the text once per column. A cell is measured only
    // when its length times the widest character could beat the widest so far, so most
    // cells cost the look at their length byte.
    const int widestCharacter = *std::max_element(charWidths256, charWidths256 + 256);
    int* const widest = widest_.data();
    WalkRows(widestRows_, rows_ - 1, [&](const unsigned char* bytes, std::size_t start) {
        const unsigned char* lengths = bytes + start;
        std::size_t at = start + static_cast<std::size_t>(columns_);
        for (int c = 0; c < columns_; ++c) {
            const unsigned char length = lengths[c];
            if (length != kLongMark) {
                // A short cell is shown whole: its length byte is its shown length.
                if (length * widestCharacter > widest[c]) {
                    const int width = TextWidth(
                        charWidths256,
                        std::string_view(reinterpret_cast<const char*>(bytes + at), length));
                    widest[c] = std::max(widest[c], width);
                }
                at += length;
                continue;
            }
            const std::string_view text = CellText(length, bytes + at);
            const auto shown = static_cast<int>(std::min(text.size(), kShownCellBytes));
            if (shown * widestCharacter > widest[c])
                widest[c] = std::max(widest[c], ShownCellWidth(charWidths256, text));
            at += Span(length, bytes + at);
        }
        return at;
    });
    widestRows_ = rows_;
}

}  // namespace gui
