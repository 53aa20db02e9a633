# Cross-compiling for 64-bit Windows: the vehicle of the Win32 tests under wine64.
set(QUILLET_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
