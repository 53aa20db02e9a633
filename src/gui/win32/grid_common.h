// Helpers shared by the files of the Win32 grid and check-box list.
#pragma once

#include "gui/win32/backend_state.h"

namespace gui::win32 {

// The record of a grid or check-box list gadget, or nullptr.
GadgetRecord* FindList(int gadget);
int ListColumnCount(const GadgetRecord& record);
int ListRowCount(const GadgetRecord& record);
// Tells the virtual list view how many rows the store holds, when that changed.
void SyncItemCount(GadgetRecord& record);

}  // namespace gui::win32
