// The status bar and the balloon tooltips of MainWindow as the system sees them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/program_fixture.h"
#include "base/status.h"
#include "main_window_probe.h"

namespace {

// Starts the program for each test and questions its native controls with window messages, so the
// checks see the state the system holds. The status bar is found as a child of the main window,
// and its parts are read for text and drawing type. Tooltips are found the other way round: the
// top-level windows are enumerated, those the main window owns go into a map from control to
// tooltip, and each gadget's control is looked up there.
HWND StatusBarHwnd() {
    return FindWindowExA(MainHwnd(), nullptr, STATUSCLASSNAMEA, nullptr);
}

// The low word of the length answer is the character count. The buffer has one more for the
// terminating null, so an empty part still gets a valid buffer.
std::string PartText(HWND bar, int part) {
    const LRESULT length = SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0);
    std::string text(LOWORD(length), '\0');
    std::vector<char> buffer(text.size() + 1);
    SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

// The same message carries the part's drawing type in its high word.
bool PartIsOwnerDrawn(HWND bar, int part) {
    return HIWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0)) & SBT_OWNERDRAW;
}

class MainWindowStatusTest : public ProgramTest {};

TEST_F(MainWindowStatusTest, TwoPartsEndingAt712And912AlongTheBottom) {
    Start();
    HWND bar = StatusBarHwnd();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar));
    int edges[4] = {};
    // The answer is the number of parts in the bar, not of edges copied, so room for four still
    // shows a third part.
    ASSERT_EQ(SendMessageA(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 2);
    EXPECT_EQ(edges[0], 712);
    EXPECT_EQ(edges[1], 912);
    const gui::Rect rect = ClientRectOf(bar);
    EXPECT_GE(rect.height, 18);
    EXPECT_EQ(rect.y + rect.height, 602);
}

TEST_F(MainWindowStatusTest, FieldsShowTheStartTextAndTheCountImageUntilTheFirstCount) {
    Start();
    HWND bar = StatusBarHwnd();
    EXPECT_EQ(PartText(bar, 0), "Information: Record(s)");
    EXPECT_FALSE(PartIsOwnerDrawn(bar, 0));
    EXPECT_TRUE(PartIsOwnerDrawn(bar, 1));
    ShowStatus(StatusCount, "12");
    EXPECT_FALSE(PartIsOwnerDrawn(bar, 1));
    EXPECT_EQ(PartText(bar, 1), "12 Item(s)");
}

TEST_F(MainWindowStatusTest, BackgroundIsTheNormalColour) {
    Start();
    HWND bar = StatusBarHwnd();
    // Setting a colour answers the one set before.
    const LRESULT previous = SendMessageA(bar, SB_SETBKCOLOR, 0, 0x00FFFFFF);
    SendMessageA(bar, SB_SETBKCOLOR, 0, previous);
    EXPECT_EQ(static_cast<COLORREF>(previous), NormalColour);
}

// EnumWindows callback: notes each tool of a tooltip window owned by MainWindow in the map
// that data points to, by the tool's window.
BOOL CALLBACK NoteMainWindowTooltip(HWND hwnd, LPARAM data) {
    // TRUE continues the enumeration; FALSE would end it before the remaining windows are seen.
    if (GetWindow(hwnd, GW_OWNER) != MainHwnd()) return TRUE;
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) != 0) return TRUE;
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    auto& tips = *reinterpret_cast<std::map<HWND, HWND>*>(data);
    for (int i = 0; SendMessageA(hwnd, TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&tool)); ++i)
        tips[reinterpret_cast<HWND>(tool.uId)] = hwnd;
    return TRUE;
}

// The tooltip windows owned by MainWindow, by the gadget each is attached to.
std::map<HWND, HWND> TooltipsByTool() {
    std::map<HWND, HWND> tips;
    // EnumWindows returns only after the last callback, so a pointer to this local map stays valid
    // throughout.
    EnumWindows(NoteMainWindowTooltip, reinterpret_cast<LPARAM>(&tips));
    return tips;
}

class MainWindowTooltipTest : public ProgramTest {};

TEST_F(MainWindowTooltipTest, EightBalloonsOneWindowEachOnTheirGadgets) {
    Start();
    const std::map<HWND, HWND> tips = TooltipsByTool();
    // The map is keyed by control: a second tooltip on the same control would replace the first
    // entry and leave the size unchanged.
    EXPECT_EQ(tips.size(), 8u);
    for (int gadget : {ResultList, QueryCombo, OpenButton, TableList, ColumnList, ExportButton,
                       HelpButton, ExitButton}) {
        SCOPED_TRACE(gadget);
        HWND control = GadgetHwnd(gadget);
        auto found = tips.find(control);
        ASSERT_NE(found, tips.end());
        HWND tip = found->second;
        EXPECT_EQ(Style(tip) & (TTS_BALLOON | TTS_NOPREFIX), TTS_BALLOON | TTS_NOPREFIX);
        EXPECT_TRUE(ExStyle(tip) & WS_EX_TOPMOST);
        EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
        EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tip, TTM_GETTIPTEXTCOLOR, 0, 0)), 0u);
        EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tip, TTM_GETTIPBKCOLOR, 0, 0)), 16092170u);
        EXPECT_EQ(SendMessageA(tip, TTM_GETMAXTIPWIDTH, 0, 0), 180);

        // The ANSI form of TTM_GETTEXT answers at most 80 characters; the wide one all.
        wchar_t wide[256] = {};
        TTTOOLINFOW wideTool{};
        wideTool.cbSize = sizeof wideTool;
        // The tooltip identifies a tool by this window and uId together, so both must match what
        // was registered.
        wideTool.hwnd = MainHwnd();
        wideTool.uId = reinterpret_cast<UINT_PTR>(control);
        wideTool.lpszText = wide;
        SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&wideTool));
        char text[256] = {};
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        EXPECT_EQ(std::string(text), gui::driver::BalloonTipText(gadget));
        // Two empty strings would pass the comparison above.
        EXPECT_FALSE(std::string(text).empty());

        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = MainHwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        ASSERT_TRUE(SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
        // TTF_IDISHWND means uId is a window handle, which the map's keys rely on; TTF_SUBCLASS
        // lets the tooltip watch the control's mouse messages itself.
        EXPECT_EQ(tool.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), TTF_IDISHWND | TTF_SUBCLASS);
    }
}

}  // namespace
