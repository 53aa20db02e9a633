// ExportWindow as the system sees it: its style and size, the controls of its gadgets with
// their styles, the check boxes and colours of the column list, and the drop-down lists.
#include <gtest/gtest.h>

#include <string>

#include "../scenario/export_scenario.h"
#include "main_window_probe.h"

namespace {

// The handle is asked for anew on each call and not kept, so it belongs to the window open at that
// moment. SetUp checks that it is not null before a test uses it.
HWND ExportHwnd() {
    return reinterpret_cast<HWND>(gui::driver::NativeWindowHandle(ExportWindow));
}
// GetDlgItem looks among direct children only, so a handle found here also shows that the gadget's
// control sits in the export window itself.
HWND ExportGadget(int gadget) {
    return GetDlgItem(ExportHwnd(), gadget);
}

gui::Rect ExportClientRectOf(HWND hwnd) {
    return ClientRectOf(hwnd, ExportHwnd());
}

class ExportWindowWin32Test : public ExportScenario {
  protected:
    void SetUp() override {
        // The query must have run before the window opens: its three columns a, b and c are the
        // three rows the tests expect in the column list.
        ExportScenario::SetUp();
        Open(MakeDb("t.db", "CREATE TABLE t(a, b, c); INSERT INTO t VALUES (1, 2, 3);"));
        Run("SELECT a, b, c FROM t");
        OpenExport();
        ASSERT_NE(ExportHwnd(), nullptr);
    }
};

TEST_F(ExportWindowWin32Test, IsAFixedCentredWindowWithCaptionMenuAndMinimiseBox) {
    HWND window = ExportHwnd();
    ExpectFixedSizeWindow(window, 220, 560);
    // Without an owner the window is not kept above another one and does not hide when another is
    // minimised.
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    ExpectCentredOnScreen(window);
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Export list");
}

TEST_F(ExportWindowWin32Test, TheColumnListIsAReportWithCheckBoxesOnNormalColour) {
    HWND list = ExportGadget(ExportColumnList);
    ASSERT_NE(list, nullptr);
    EXPECT_STRCASEEQ(ClassOf(list).c_str(), "SysListView32");
    const LONG_PTR style = Style(list);
    // The view type is a number in a two-bit field, not a flag: LVS_LIST is 3 and contains the bit
    // of LVS_REPORT, which is 1, so the whole field is compared.
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
    EXPECT_TRUE(style & LVS_SHAREIMAGELISTS);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_FALSE(style & LVS_SINGLESEL);
    EXPECT_TRUE(ExStyle(list) & WS_EX_CLIENTEDGE);
    // A list view keeps these styles apart from the window's own extended style, so they are read
    // by message. Further bits may be set.
    const LRESULT extended = SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    const LRESULT wanted = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    EXPECT_EQ(extended & wanted, wanted);
    EXPECT_EQ(static_cast<unsigned>(SendMessageA(list, LVM_GETBKCOLOR, 0, 0)), NormalColour);
    EXPECT_EQ(static_cast<unsigned>(SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0)), NormalColour);
    // The column fills the list inside its client edge of 2 pixels a side: 200 - 2 * 2 = 196.
    EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 196);
    EXPECT_EQ(ExportClientRectOf(list), (gui::Rect{10, 15, 200, 450}));
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 3);
}

TEST_F(ExportWindowWin32Test, CtrlTShowsTheTicksInTheCheckBoxes) {
    TickAll();
    HWND list = ExportGadget(ExportColumnList);
    for (int row = 0; row < 3; ++row) {
        // State images count from 1: 1 is an empty box, 2 a ticked one. The mask also takes in
        // selection and focus, so equality proves that ticking neither selected nor focused the
        // row.
        const LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row),
                                           LVIS_STATEIMAGEMASK | LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(state, INDEXTOSTATEIMAGEMASK(2)) << row;
    }
    EXPECT_EQ(GetFocus(), list);
}

TEST_F(ExportWindowWin32Test, TheDropDownListsAreArialUnsorted25HighAnd350WhenOpen) {
    for (const int combo : {DelimiterCombo, SeparatorCombo}) {
        HWND hwnd = ExportGadget(combo);
        ASSERT_NE(hwnd, nullptr) << combo;
        EXPECT_STRCASEEQ(ClassOf(hwnd).c_str(), "ComboBox");
        const LONG_PTR style = Style(hwnd);
        // The combo box kinds are the numbers 1 to 3 in the low two bits, so both bits are
        // compared.
        EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << combo;
        EXPECT_TRUE(style & WS_TABSTOP);
        EXPECT_FALSE(style & CBS_SORT);
        EXPECT_STREQ(FontOf(hwnd).lfFaceName, "Arial");
        EXPECT_EQ(ExportClientRectOf(hwnd).height, 25) << combo;
        EXPECT_NEAR(DropDown(hwnd).height, 350, 1) << combo;
        // CB_ERR means that no entry is chosen when the window opens.
        EXPECT_EQ(SendMessageA(hwnd, CB_GETCURSEL, 0, 0), CB_ERR) << combo;
    }
    EXPECT_EQ(ExportClientRectOf(ExportGadget(DelimiterCombo)).x, 10);
    EXPECT_EQ(ExportClientRectOf(ExportGadget(SeparatorCombo)).x, 110);
}

}  // namespace
