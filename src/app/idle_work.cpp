// The idle work: the memory of the result grid's next rows, written once (see
// gui::GridPrepareRows), a megabyte a piece.
#include "app/idle_work.h"

#include "base/ids.h"
#include "gui/gui.h"

bool DoIdleWork() {
    return gui::GridPrepareRows(ResultList);
}
