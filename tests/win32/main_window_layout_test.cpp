// MainWindow as the system sees it: window style and size, the controls that realise the
// gadgets with their styles, and their fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_fixture.h"
#include "main_window_probe.h"

namespace {

// Nothing is added to ProgramTest, so each test has to call Start itself before it asks for a
// handle.
class MainWindowLayoutTest : public ProgramTest {};

TEST_F(MainWindowLayoutTest, FixedSizeWindowWithCaptionSystemMenuAndMinimiseBox) {
    Start();
    HWND main = MainHwnd();
    ExpectFixedSizeWindow(main, 905, 602);
    EXPECT_EQ(GetMenu(main), nullptr);
    // The system adds the window edge to every captioned window; nothing else is asked for.
    EXPECT_EQ(ExStyle(main) & ~static_cast<LONG_PTR>(WS_EX_WINDOWEDGE), 0);
    // Double clicks are a matter of the window class: without CS_DBLCLKS the system sends the
    // window no double-click messages.
    EXPECT_TRUE(GetClassLongPtrA(main, GCL_STYLE) & CS_DBLCLKS);
    EXPECT_EQ(GetClassLongPtrA(main, GCLP_HICON), 0);
}

TEST_F(MainWindowLayoutTest, WindowIsCentredOnTheScreen) {
    Start();
    ExpectCentredOnScreen(MainHwnd());
}

// Creating a gadget under a number in use releases the old one first, and a splitter goes
// with the gadgets it holds: made again around new lists it holds those; made again around
// the lists that went with it, it finds them gone and refuses.
TEST_F(MainWindowLayoutTest, TheSplitterCreatedAgainReleasesTheOldOneWithItsLists) {
    Start();
    // The old handle is kept because the number SchemaSplitter leads to the new splitter
    // afterwards; only the handle can tell whether the old window was destroyed.
    const HWND oldSplitter = GetDlgItem(MainHwnd(), SchemaSplitter);
    ASSERT_NE(oldSplitter, nullptr);
    constexpr int kUpper = 50, kLower = 51;  // numbers the program does not use
    // Both lists must exist before the splitter that takes them. Their size of 10 by 10 does not
    // matter, as the splitter lays them out anew.
    ASSERT_TRUE(gui::CreateListBox(MainWindow, kUpper, 0, 0, 10, 10));
    ASSERT_TRUE(gui::CreateListBox(MainWindow, kLower, 0, 0, 10, 10));
    ASSERT_TRUE(
        gui::CreateSplitter(MainWindow, SchemaSplitter, 725, 60, 170, 426, kUpper, kLower, true));
    EXPECT_FALSE(IsWindow(oldSplitter));
    // TableList and ColumnList were held by the old splitter, so they went with it although
    // nothing released them by number.
    EXPECT_FALSE(gui::GadgetExists(TableList));
    EXPECT_FALSE(gui::GadgetExists(ColumnList));
    const HWND splitter = GetDlgItem(MainHwnd(), SchemaSplitter);
    ASSERT_NE(splitter, nullptr);
    // The lists were created in the main window; being found as direct children of the splitter
    // shows that they were moved into it.
    EXPECT_NE(GetDlgItem(splitter, kUpper), nullptr);
    EXPECT_NE(GetDlgItem(splitter, kLower), nullptr);
    gui::SetSplitterPosition(SchemaSplitter, 100);
    // The splitter runs from y 60 to 60 + 426 = 486. The upper list takes 100, the bar 7, so the
    // lower list begins at 60 + 100 + 7 = 167 and has 486 - 167 = 319 left.
    EXPECT_EQ(gui::driver::GadgetRect(kLower), (gui::Rect{725, 167, 170, 319}));

    // The same call fails this time: releasing the splitter in use takes kUpper and kLower with it
    // before they can be held again. The refusal leaves neither the old splitter nor a new one,
    // and all three numbers are free.
    EXPECT_FALSE(
        gui::CreateSplitter(MainWindow, SchemaSplitter, 725, 60, 170, 426, kUpper, kLower, true));
    EXPECT_FALSE(IsWindow(splitter));
    EXPECT_FALSE(gui::GadgetExists(SchemaSplitter));
    EXPECT_FALSE(gui::GadgetExists(kUpper));
    EXPECT_FALSE(gui::GadgetExists(kLower));
    EXPECT_EQ(GetDlgItem(MainHwnd(), SchemaSplitter), nullptr);
}

// One gadget and what its control must be. The name becomes the end of the test's name, so it has
// to be unique and made of letters and digits. A mask of 0 asks for nothing.
struct ControlCase {
    const char* name;
    int gadget;
    const char* className;
    LONG_PTR styleSet;    // all of these bits
    LONG_PTR styleClear;  // none of these
    LONG_PTR exStyleSet;
    gui::Rect rect;
};

class MainWindowControlTest : public ProgramTest,
                              public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowControlTest, IsTheRightControlInTheRightPlace) {
    // The program is started afresh for each case, so no case sees what another did to the window.
    Start();
    const ControlCase& c = GetParam();
    HWND hwnd = GadgetHwnd(c.gadget);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_STRCASEEQ(ClassOf(hwnd).c_str(), c.className);
    // Comparing with the mask itself demands every bit of it; a plain test for non-zero would pass
    // with a single one.
    EXPECT_EQ(Style(hwnd) & c.styleSet, c.styleSet);
    EXPECT_EQ(Style(hwnd) & c.styleClear, 0);
    EXPECT_EQ(ExStyle(hwnd) & c.exStyleSet, c.exStyleSet);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(ClientRectOf(hwnd), c.rect);
}

// BS_GROUPBOX is a number in the button's type field. WS_GROUP begins a new group, at which the
// arrow keys stop.
constexpr LONG_PTR Frame = BS_GROUPBOX | WS_GROUP;
constexpr LONG_PTR Button = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;
// LBS_NOINTEGRALHEIGHT keeps the system from shrinking the box to a whole number of lines, which
// could break the exact heights of 100 and 319 in the table below. LBS_NOTIFY has the parent told
// of selections and double clicks.
constexpr LONG_PTR List = LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;
// Without these bits the entries stay in the order they were added and one at most is selected.
constexpr LONG_PTR ListNot = LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
// The ResultList case also wants LVS_SINGLESEL clear, so that several rows can be selected at
// once.
constexpr LONG_PTR ListView = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP;
// CBS_AUTOHSCROLL lets a typed query grow longer than the box is wide.
constexpr LONG_PTR Combo = CBS_DROPDOWN | CBS_AUTOHSCROLL;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gadgets, MainWindowControlTest,
    ::testing::Values(
        ControlCase{"ResultFrame",  ResultFrame,  "Button",        Frame,                0,             0,                {5, 0, 710, 530}},
        ControlCase{"ResultList",   ResultList,   "SysListView32", ListView,             LVS_SINGLESEL, WS_EX_CLIENTEDGE, {10, 10, 700, 515}},
        ControlCase{"QueryFrame",   QueryFrame,   "Button",        Frame,                0,             0,                {5, 530, 710, 45}},
        ControlCase{"QueryLabel",   QueryLabel,   "Static",        SS_RIGHT | WS_GROUP,  WS_BORDER,     0,                {10, 550, 50, 17}},
        ControlCase{"QueryCombo",   QueryCombo,   "ComboBox",      Combo,                CBS_SORT,      0,                {60, 545, 650, 25}},
        ControlCase{"SideFrame",    SideFrame,    "Button",        Frame,                0,             0,                {720, 0, 180, 530}},
        ControlCase{"OpenButton",   OpenButton,   "Button",        Button,               0,             0,                {725, 15, 170, 20}},
        ControlCase{"TablesLabel",  TablesLabel,  "Static",        SS_CENTER | WS_GROUP, WS_BORDER,     0,                {725, 40, 170, 15}},
        ControlCase{"TableList",    TableList,    "ListBox",       List,                 ListNot,       WS_EX_CLIENTEDGE, {725, 60, 170, 100}},
        ControlCase{"ColumnList",   ColumnList,   "ListBox",       List,                 ListNot,       WS_EX_CLIENTEDGE, {725, 167, 170, 319}},
        ControlCase{"ColumnsLabel", ColumnsLabel, "Static",        SS_CENTER | WS_GROUP, WS_BORDER,     0,                {725, 485, 170, 15}},
        ControlCase{"ExportButton", ExportButton, "Button",        Button,               0,             0,                {725, 505, 170, 20}},
        ControlCase{"ButtonFrame",  ButtonFrame,  "Button",        Frame,                0,             0,                {720, 530, 180, 45}},
        ControlCase{"HelpButton",   HelpButton,   "Button",        Button,               0,             0,                {725, 545, 85, 20}},
        ControlCase{"ExitButton",   ExitButton,   "Button",        Button,               0,             0,                {810, 545, 85, 20}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MainWindowLayoutTest, QueryComboDropsDownTo350WithAScrollBar) {
    Start();
    // Forty entries are more than a list 350 high can show, so the scroll bar has a reason to
    // appear.
    for (int i = 0; i < 40; ++i) gui::AddItem(QueryCombo, "SELECT " + std::to_string(i));
    const DroppedCombo dropped = DropDown(GadgetHwnd(QueryCombo));
    EXPECT_NEAR(dropped.height, 350, 1);
    EXPECT_TRUE(dropped.listStyle & WS_VSCROLL);
}

// The bars of a list box show only when its content needs them; sideways it scrolls as far
// as its widest entry, and no further once that entry is gone.
TEST_F(MainWindowLayoutTest, ListBoxesScrollBothWaysWhenTheContentOverflows) {
    Start();
    const std::string wide = "a_table_name_far_wider_than_the_box_that_lists_it";
    for (int gadget : {TableList, ColumnList}) {
        SCOPED_TRACE(gadget);
        HWND list = GadgetHwnd(gadget);
        // A list box does not work out its sideways extent from its entries; it holds the number
        // it was last given. Reading it afresh after each change shows whether the gadget code
        // kept it up to date.
        const auto extent = [list] { return SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0); };
        RECT client{};
        GetClientRect(list, &client);
        for (int i = 0; i < 40; ++i) gui::AddItem(gadget, "entry " + std::to_string(i));
        // Forty short entries overflow downwards only: the extent stays below the client width, so
        // the upright bar appears alone.
        EXPECT_LT(extent(), client.right);
        EXPECT_EQ(Style(list) & (WS_VSCROLL | WS_HSCROLL), WS_VSCROLL);

        gui::AddItem(gadget, wide);
        EXPECT_GT(extent(), client.right);
        EXPECT_EQ(Style(list) & (WS_VSCROLL | WS_HSCROLL), WS_VSCROLL | WS_HSCROLL);
        // SB_RIGHT scrolls to the far end. With no range to scroll the position would stay 0, so a
        // position above 0 proves that the bar really moves the content.
        SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_POS;
        GetScrollInfo(list, SB_HORZ, &bar);
        EXPECT_GT(bar.nPos, 0);

        // The short entries have the indexes 0 to 39, so the wide one is 40. With it gone the
        // extent must fall back to that of the widest entry left.
        gui::RemoveItem(gadget, 40);
        EXPECT_LT(extent(), client.right);
        // The wide entry comes back so that emptying the list starts from a large extent, which
        // must drop to 0 and not linger.
        gui::AddItem(gadget, wide);
        gui::SetItems(gadget, {});
        EXPECT_EQ(extent(), 0);
    }
}

// A list box filled in one go (as the schema lists are) ends as one filled item by item: the
// same entries, the same sideways extent, and scroll bars that follow its content once it is
// drawn again.
TEST_F(MainWindowLayoutTest, ListBoxesFilledInOneGoEndAsFilledItemByItem) {
    Start();
    // These make 41 texts: forty short ones that overflow downwards and, last at index 40, a wide
    // one that overflows sideways.
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) texts.push_back("entry " + std::to_string(i));
    texts.push_back("a_table_name_far_wider_than_the_box_that_lists_it");
    for (int gadget : {TableList, ColumnList}) {
        SCOPED_TRACE(gadget);
        HWND list = GadgetHwnd(gadget);
        const auto extent = [list] { return SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0); };
        gui::SetItems(gadget, {});
        for (const std::string& text : texts) gui::AddItem(gadget, text);
        // This extent is the reference for the fill in one go. It is measured on the same control
        // with the same font, so the two can be compared exactly.
        const LRESULT itemByItem = extent();

        // A single short entry comes between the two fills, so the large extent of the first
        // cannot be left standing and pass for the result of the second.
        gui::SetItems(gadget, {"x"});
        gui::SetItems(gadget, texts);
        EXPECT_EQ(gui::ItemCount(gadget), 41);
        EXPECT_EQ(gui::ItemText(gadget, 40), texts[40]);
        EXPECT_EQ(extent(), itemByItem);
        EXPECT_EQ(Style(list) & (WS_VSCROLL | WS_HSCROLL), WS_VSCROLL | WS_HSCROLL);

        // Going from 41 entries to two short ones must take both bars away again, not only add
        // them when they are needed.
        gui::SetItems(gadget, {"a", "b"});
        EXPECT_EQ(gui::ItemCount(gadget), 2);
        EXPECT_EQ(Style(list) & (WS_VSCROLL | WS_HSCROLL), 0);
        RECT client{};
        GetClientRect(list, &client);
        EXPECT_LT(extent(), client.right);
    }
}

TEST_F(MainWindowLayoutTest, ResultListStylesAndItsOneColumn) {
    Start();
    HWND grid = GadgetHwnd(ResultList);
    const LRESULT extended = SendMessageA(grid, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_EQ(extended & (LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER),
              LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // The result grid has no grid lines, no check boxes and no columns that can be dragged to
    // another place.
    EXPECT_EQ(extended & (LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP), 0);
    char header[32] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // For LVCF_TEXT the list view copies the header into the caller's buffer, so pszText and
    // cchTextMax must be set before the message is sent.
    column.pszText = header;
    column.cchTextMax = sizeof header;
    ASSERT_TRUE(SendMessageA(grid, LVM_GETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(header, "itemslist");
    EXPECT_EQ(column.cx, 2048);
    // The message fails for a column that does not exist, so column 0 is the only one before a
    // query has run.
    EXPECT_FALSE(SendMessageA(grid, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)));
}

// One gadget and the font size it must have; a size above 0 also stands for Arial, upright, not
// underlined and of normal weight.
struct FontCase {
    const char* name;
    int gadget;
    int points;  // 0: the system's GUI font
};

class MainWindowFontTest : public ProgramTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(MainWindowFontTest, UsesItsFont) {
    Start();
    HWND hwnd = GadgetHwnd(GetParam().gadget);
    ASSERT_NE(hwnd, nullptr);
    // The system's GUI font is a stock object with one shared handle, so comparing handles is
    // enough and its face and size need not be looked at.
    if (GetParam().points == 0) {
        EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0)),
                  GetStockObject(DEFAULT_GUI_FONT));
        return;
    }
    HDC screen = GetDC(nullptr);
    // The expected height depends on the screen's pixels per inch, so it is read from the screen
    // and not assumed to be 96.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const LOGFONTA font = FontOf(hwnd);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // A negative lfHeight gives the height of the characters without the internal leading. At 96
    // dpi, 10 points are 10 * 96 / 72 = 13.3, rounded by MulDiv to -13, and 8 points are 10.7, so
    // -11.
    EXPECT_EQ(font.lfHeight, -MulDiv(GetParam().points, dpi, 72));
    // FW_DONTCARE is accepted as well, since a font made without a stated weight may report either
    // value.
    EXPECT_EQ(font.lfWeight == FW_NORMAL || font.lfWeight == FW_DONTCARE, true);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_FALSE(font.lfUnderline);
}

INSTANTIATE_TEST_SUITE_P(
    Gadgets, MainWindowFontTest,
    ::testing::Values(
        FontCase{"ResultList", ResultList, 10}, FontCase{"QueryLabel", QueryLabel, 10},
        FontCase{"QueryCombo", QueryCombo, 10}, FontCase{"OpenButton", OpenButton, 8},
        FontCase{"TablesLabel", TablesLabel, 8}, FontCase{"TableList", TableList, 10},
        FontCase{"ColumnList", ColumnList, 10}, FontCase{"ColumnsLabel", ColumnsLabel, 8},
        FontCase{"ExportButton", ExportButton, 8}, FontCase{"HelpButton", HelpButton, 10},
        FontCase{"ExitButton", ExitButton, 10}, FontCase{"ResultFrame", ResultFrame, 0},
        FontCase{"SideFrame", SideFrame, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
