// The result grid on Win32: a virtual report list view (LVS_OWNERDATA) over the program's
// own records of everything the grid shows: its columns, its rows in the compact cell store,
// the cells' colours and the rows' marks. The control holds none of it; it asks for what it
// paints (grid_paint.cpp). Its selection is never used: the user's clicks and keys reach the
// grid first and change the marks by a list view's rules (grid_input.cpp, gui/mark_input.h),
// and the grid paints the marked rows itself, so no input and no marking costs time per row.
//
// Everything the grid does is in this folder: grid.cpp (the control, columns, rows, cells and
// colours, and bringing the control up to date once per look at the message queue),
// grid_input.cpp, grid_paint.cpp and grid_fit.cpp (sizing a column to its widest cell).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "gui/cell_colours.h"
#include "gui/grid_rows.h"
#include "gui/mark_input.h"
#include "gui/row_marks.h"
#include "gui/win32/backend_state.h"

namespace gui::win32 {

// A window that is destroyed with its owner.
struct WindowDestroyer {
    void operator()(HWND hwnd) const { DestroyWindow(hwnd); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

// A grid column as the program set it: the control gets it at the next flush.
struct GridColumn {
    std::string header;
    int width = 0;
    bool operator==(const GridColumn&) const = default;
};

class Grid {
  public:
    // Makes the control in the window, under the gadget number, with one column; null when the
    // system cannot make it.
    static std::unique_ptr<Grid> Create(int window, int gadget, int x, int y, int width, int height,
                                        const std::string& firstHeader, int firstWidth);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    HWND Hwnd() const { return control_.get(); }

    // Columns, as the program set them; the control gets them at the next flush.
    int ColumnCount() const { return rows_.Columns(); }
    void RemoveColumn(int column);
    void InsertColumn(int column, const std::string& header, int width);
    void SetHeader(int column, const std::string& header);
    // The header as the control holds it (the columns are given first).
    std::string Header(int column);
    void FitColumn(int column);  // grid_fit.cpp

    // Rows and cells. Columns and rows out of range read as empty.
    void ClearRows();
    bool AppendRow(const std::string_view* cells, int count);
    bool PrepareRows() { return rows_.PrepareRows(); }
    int RowCount() const { return rows_.Rows(); }
    std::string_view Cell(int row, int column) const { return rows_.Cell(row, column); }
    void RowCells(int row, std::string_view* cells, int count) const {
        rows_.RowCells(row, cells, count);
    }
    std::uint64_t TextBytes(int first, int last, int count) const {
        return rows_.TextBytes(first, last, count);
    }

    void SetCellColour(int row, int column, std::uint32_t colour);
    void SetRowColours(int row, const std::uint32_t* colours, int count);
    std::int64_t CellColour(int row, int column) const { return colours_.Get(row, column); }
    void SetBackground(std::uint32_t colour);

    // The marks, for the program to read and set; a change shows at the next flush.
    const RowMarks& Marks() {
        marks_.Grow(rows_.Rows());
        return marks_;
    }
    RowMarks& ChangeMarks() {
        marksChanged_ = true;
        marks_.Grow(rows_.Rows());
        return marks_;
    }
    void EnsureVisible(int row);

    // Brings the control up to date before the loop takes a message (see GridFlush).
    void Flush(GridFlush flush);
    // Notifications of the control: the cells' texts and the custom drawing (grid_paint.cpp).
    bool Notify(NMHDR* header, LRESULT& result);

  private:
    Grid(HWND control, int window, int gadget, const std::string& firstHeader, int firstWidth);

    // grid.cpp
    void GiveColumns();
    void HoldRedraw();
    void ReleaseRedraw(GridFlush flush);
    void SyncItemCount();
    void FlushItemCount(GridFlush flush);
    // grid_fit.cpp
    void MeasureNewRows();
    // grid_input.cpp
    static LRESULT CALLBACK InputProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam);
    int RowAt(LPARAM point) const;
    // The rows a frame dragged from `from` to `to` touches, as a list view selects them: those
    // whose bounds the rectangle between the two points overlaps; first > last when none.
    void FrameRows(POINT from, POINT to, int& first, int& last) const;
    GridView View() const;
    // grid_paint.cpp
    void Repaint() const;  // the whole grid, once the loop next waits
    // The marks and the outline of the rows in view, one byte per row (1 marked, 2 outlined),
    // from the first row shown: taken before an input, so that only the rows whose look it
    // changed are painted again (a screenful of marked cells is painted cell by cell, which
    // under qemu takes a tenth of a second).
    struct ShownMarks {
        int top = 0;
        std::vector<unsigned char> rows;
    };
    ShownMarks Shown();
    void RepaintChanged(const ShownMarks& before);
    // Paints again the rows from `first` to `last` that are in view: a row out of view is
    // painted with its colours when it comes into view.
    void RepaintRowsInView(int first, int last);
    void NoteColouredRow(int row) {
        colouredFirst_ = std::min(colouredFirst_, row);
        colouredLast_ = std::max(colouredLast_, row);
    }
    LRESULT CustomDraw(NMLVCUSTOMDRAW* draw);
    void PaintCell(HDC dc, int row, int column, COLORREF background, COLORREF text) const;

    UniqueWindow control_;
    int window_ = 0;  // the numbers its events carry
    int gadget_ = 0;
    GridRows rows_;
    std::vector<GridColumn> columns_;       // per shown column, as the program set it
    std::vector<GridColumn> givenColumns_;  // what the control holds, as it was last given
    bool columnsChanged_ = false;
    CellColours colours_;
    // The rows whose colours changed since the last flush, first to last; first > last when
    // none (see RepaintRowsInView).
    int colouredFirst_ = INT_MAX;
    int colouredLast_ = -1;
    RowMarks marks_;
    bool marksChanged_ = false;
    MarkInput input_;
    // The left button went down on the grid and is still held. The grid takes the mouse for
    // itself (SetCapture) only for a frame dragged from empty space, as the list view does:
    // under Wine every capture let go costs a mouse move through the X server, a tenth of a
    // second of processor time under qemu on each click.
    bool leftDown_ = false;
    POINT pressedAt_{};     // where it went down
    bool dragged_ = false;  // and the mouse has since moved farther than a click wanders
    // The item count follows the store: exactly while the program waits, at growing
    // intervals while an action pumps (grid.cpp).
    bool countDirty_ = false;
    DWORD countSyncedAt_ = 0;
    DWORD busyCountInterval_ = kFirstBusyCountInterval;
    // Column work done while the list draws nothing (grid.cpp).
    bool redrawHeld_ = false;
    DWORD redrawHeldSince_ = 0;
    DWORD redrawInterval_ = kFirstBusyCountInterval;
};

}  // namespace gui::win32
