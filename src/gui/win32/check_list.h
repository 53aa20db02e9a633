// The check-box list: a plain report list view with a check box per row, for short lists (the
// export window's columns). The control keeps its rows' texts, selection and checks itself;
// the record mirrors the texts so that cells read back as stable views.
#pragma once

#include <string>
#include <string_view>

#include "gui/win32/backend_state.h"

namespace gui::win32 {

// The record of a check-box list gadget, or nullptr.
GadgetRecord* FindCheckList(int gadget);
bool CreateCheckListControl(int window, int gadget, int x, int y, int width, int height,
                            const std::string& header, int headerWidth);

int CheckListColumnCount(const GadgetRecord& list);
int CheckListRowCount(const GadgetRecord& list);
void CheckListRemoveColumn(GadgetRecord& list, int column);
void CheckListInsertColumn(GadgetRecord& list, int column, const std::string& header, int width);
void CheckListSetHeader(GadgetRecord& list, int column, const std::string& header);
std::string CheckListHeader(GadgetRecord& list, int column);
void CheckListFitColumn(GadgetRecord& list, int column);
void CheckListClearRows(GadgetRecord& list);
bool CheckListAppendRow(GadgetRecord& list, const std::string_view* cells, int count);
std::string_view CheckListCell(const GadgetRecord& list, int row, int column);
// The row's state bits of `mask` (LVIS_...), and setting them.
unsigned CheckListRowState(const GadgetRecord& list, int row, unsigned mask);
void CheckListSetRowState(GadgetRecord& list, int row, unsigned state, unsigned mask);

}  // namespace gui::win32
