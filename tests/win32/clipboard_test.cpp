// The clipboard as Windows holds it: the text's memory is had and filled before the clipboard
// is opened, so a text too large for memory or a clipboard held by another program leaves
// the text it held; a placed text is the filled bytes and one NUL.
#include <windows.h>
#include <gtest/gtest.h>

// The system's macro of this name would rename the program's window number in the sources
// compiled after this one in the same unity batch.
#undef FindWindow

#include <cstdint>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "gui/gui.h"

namespace {

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gui::InitToolkit());
        gui::driver::SetClipboardFromOutside("theirs");
        ASSERT_EQ(gui::driver::ClipboardText(), "theirs");
    }
    void TearDown() override {
        gui::driver::HoldClipboard(false);
        gui::ReleaseAll();
    }

    // Places `text` through the fill; answers the result and whether the fill ran.
    static gui::ClipboardResult Place(std::uint64_t length, const std::string& text, bool& filled) {
        filled = false;
        return gui::SetClipboardText(length, [&](char* bytes) {
            text.copy(bytes, text.size());
            filled = true;
            return true;
        });
    }

    // The CF_TEXT memory on the clipboard, all of it (GlobalSize may round up).
    static std::string ClipboardMemory() {
        std::string memory;
        if (!OpenClipboard(nullptr)) return memory;
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
                memory.assign(bytes, GlobalSize(data));
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return memory;
    }
};

TEST_F(ClipboardTest, APlacedTextIsTheFilledBytesEndedByOneNul) {
    using namespace std::string_literals;
    const std::string text = "1|a\0b|\r\n2||\r\n"s;  // a NUL inside is copied as it is
    bool filled = false;
    ASSERT_EQ(Place(text.size(), text, filled), gui::ClipboardResult::Placed);
    EXPECT_TRUE(filled);
    const std::string memory = ClipboardMemory();
    ASSERT_GE(memory.size(), text.size() + 1);
    EXPECT_EQ(memory.substr(0, text.size() + 1), text + '\0');
}

TEST_F(ClipboardTest, ATextTooLargeForMemoryIsNotFilledAndTheOldTextStays) {
    for (const std::uint64_t length : {std::uint64_t(1) << 62, UINT64_MAX}) {
        bool filled = false;
        EXPECT_EQ(Place(length, "", filled), gui::ClipboardResult::NoMemory) << length;
        EXPECT_FALSE(filled) << length;
        EXPECT_EQ(gui::driver::ClipboardText(), "theirs") << length;
    }
}

TEST_F(ClipboardTest, AClipboardHeldByAnotherProgramKeepsItsText) {
    gui::driver::HoldClipboard(true);
    bool filled = false;
    EXPECT_EQ(Place(4, "ours", filled), gui::ClipboardResult::CannotOpen);
    gui::driver::HoldClipboard(false);
    EXPECT_EQ(gui::driver::ClipboardText(), "theirs");
    EXPECT_EQ(Place(4, "ours", filled), gui::ClipboardResult::Placed);
    EXPECT_EQ(gui::driver::ClipboardText(), "ours");
}

TEST_F(ClipboardTest, AFillThatGivesUpLeavesTheOldText) {
    EXPECT_EQ(gui::SetClipboardText(4,
                                    [](char* bytes) {
                                        std::string("ou").copy(bytes, 2);
                                        return false;
                                    }),
              gui::ClipboardResult::Abandoned);
    EXPECT_EQ(gui::driver::ClipboardText(), "theirs");
}

}  // namespace
