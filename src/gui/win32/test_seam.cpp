// The test seam's table: empty unless a test driver installed its own.
#include "gui/win32/test_seam.h"

namespace gui::win32 {

namespace {

TestSeam installed;

}  // namespace

const TestSeam& Seam() {
    return installed;
}

void InstallTestSeam(const TestSeam& seam) {
    installed = seam;
}

}  // namespace gui::win32
