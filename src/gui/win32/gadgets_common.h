// Helpers shared by the files that create and fill the Win32 gadgets.
#pragma once

#include <cstdint>

#include "gui/win32/backend_state.h"

namespace gui::win32 {

// Creates a visible child control of the window under the gadget number (releasing the
// gadget that had the number), with the system's default GUI font, and records it.
HWND CreateGadgetControl(int window, int gadget, GadgetKind kind, const char* className,
                         DWORD style, DWORD exStyle, int x, int y, int width, int height,
                         const char* text);
void FitComboHeight(const GadgetRecord& record);
// The background of a list view, behind its rows and behind their texts.
void SetListViewBackground(HWND list, std::uint32_t colour);

}  // namespace gui::win32
