// The cells of the result grid one row at a time, read in one call to the grid: the copy,
// Find all and the dump read every cell of results of millions of rows, and a call per cell
// cost them a look-up of the grid and a walk to the cell each time.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "gui/gui.h"

class ResultRow {
  public:
    ResultRow() : cells_(static_cast<std::size_t>(AppState.ResultColumnCount)) {}

    // The cells of `row`, one per result column; valid until the next call or a change of
    // the grid.
    const std::vector<std::string_view>& Cells(int row) {
        gui::GridRowCells(ResultList, row, cells_.data(), static_cast<int>(cells_.size()));
        return cells_;
    }

  private:
    std::vector<std::string_view> cells_;
};
