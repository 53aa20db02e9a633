// Helpers shared by the files of the Win32 grid and check-box list.
#pragma once

#include "gui/win32/backend_state.h"

namespace gui::win32 {

// The record of a grid or check-box list gadget, or nullptr.
GadgetRecord* FindList(int gadget);
int ListColumnCount(const GadgetRecord& record);
int ListRowCount(const GadgetRecord& record);
// Stops the list drawing until the next flush of grid changes: column work comes next.
void HoldRedraw(GadgetRecord& record);
// Gives a grid's control the columns the program set since (headers and widths).
void GiveColumns(GadgetRecord& record);
// Tells the virtual list view how many rows the store holds, when that changed.
void SyncItemCount(GadgetRecord& record);
// Measures the widest cells of the rows a grid gained since the last time, so that the fit
// after a fill has only the last of them left: under qemu one pass over a million rows takes
// a third of a second, in which the windows would not be painted (grid_fit.cpp).
void MeasureNewRows(GadgetRecord& record);
// Hands the selection and focus changes the program made since the last time to the
// control (grid_selection.cpp).
void FlushRowStates(GadgetRecord& record);

// Forgets what the control said of its selection (see AllSelectedAnswer, unmarkedRows).
void ForgetSelectionAnswers(GadgetRecord& record);
// Whether the control selects the row (the row's mark, or with inverted marks its opposite).
bool ControlSelects(const GadgetRecord& record, int row);
// Whether the row is marked: as the program last set it, or else as the control shows it.
bool RowMarked(GadgetRecord& record, int row);

// The record of a list gadget with the row in range, item count brought up to date.
GadgetRecord* ListWithRow(int gadget, int row);
void SetItemState(const GadgetRecord& record, int row, UINT state, UINT mask);

}  // namespace gui::win32
