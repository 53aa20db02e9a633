// Writing the ticked columns of the result grid to a delimited text file.
#pragma once

void ExportDump();
