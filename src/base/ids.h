// The fixed numbers of windows, gadgets, commands, images, fonts and the tray icon.
// Gadget and command numbers are unique across the program's windows.
#pragma once

enum WindowId : int {
    MainWindow = 1,
    ExportWindow = 2,
    FindWindow = 3,
    HelpWindow = 4,
};

enum GadgetId : int {
    // MainWindow
    ResultFrame = 1,
    ResultList = 2,
    QueryFrame = 3,
    QueryLabel = 4,
    QueryCombo = 5,
    SideFrame = 6,
    OpenButton = 7,
    TablesLabel = 8,
    TableList = 9,
    ColumnList = 10,
    ColumnsLabel = 11,
    ExportButton = 12,
    ButtonFrame = 13,
    HelpButton = 14,
    ExitButton = 15,
    SchemaSplitter = 43,
    // ExportWindow
    ExportFrame = 16,
    ExportColumnList = 17,
    ExportLabel = 18,
    DelimiterCombo = 19,
    SeparatorCombo = 20,
    ExportNowButton = 21,
    ExitExportButton = 22,
    // FindWindow
    FindFrame = 23,
    FindCombo = 24,
    FirstMatchButton = 25,
    NextMatchButton = 26,
    FindAllButton = 27,
    ClearTextButton = 28,
    ExitFindButton = 29,
    // HelpWindow
    HelpText = 44,
    CloseHelpButton = 45,
};

constexpr int TrayIconId = 30;

enum CommandId : int {
    CmdRunQuery = 31,
    CmdQuit = 32,
    CmdOpenDatabase = 33,
    CmdFind = 34,
    CmdCopyMarked = 35,
    CmdMarkAllRows = 36,
    CmdUnmarkAllRows = 37,
    CmdTickAllColumns = 38,
    CmdUntickAllColumns = 39,
    CmdCloseExport = 40,
    CmdCloseFind = 41,
    CmdFirstMatch = 42,
    CmdCloseHelp = 46,
};

enum ImageId : int {
    TrayImage = 0,
    InfoImage = 1,
    CountImage = 2,
};

enum FontId : int {
    ArialNormal = 1,  // Arial 10 point
    ArialSmall = 2,   // Arial 8 point
};

// Colours, 0x00BBGGRR.
constexpr unsigned NormalColour = 16770015;   // RGB 223, 227, 255
constexpr unsigned HighlightColour = 726516;  // RGB 244, 21, 11
