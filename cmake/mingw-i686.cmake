# Cross-compiling for 32-bit Windows: the product.
set(QUILLET_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
