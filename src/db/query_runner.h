// Running the statement of QueryCombo into the result grid.
#pragma once

void RunQuery();
