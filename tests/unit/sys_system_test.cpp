// The current directory and the local date of the POSIX system layer.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "sys/sys.h"

namespace {

TEST(SysSystem, CurrentDirectoryFollowsChdir) {
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::filesystem::current_path(temp);
    EXPECT_EQ(std::filesystem::path(sys::CurrentDirectory()), std::filesystem::current_path());
    std::filesystem::current_path(before);
    EXPECT_EQ(sys::CurrentDirectory(), before.string());
}

TEST(SysSystem, TodayIsTheLocalDate) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    const sys::LocalDate today = sys::Today();
    // Around midnight the two readings may straddle the change of day.
    if (today.day != local.tm_mday) GTEST_SKIP() << "day changed between the readings";
    EXPECT_EQ(today.year, local.tm_year + 1900);
    EXPECT_EQ(today.month, local.tm_mon + 1);
    EXPECT_EQ(today.weekday, local.tm_wday);
}

TEST(SysSystem, TodayFollowsTheTimeZone) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Pacific/Kiritimati")) {
        GTEST_SKIP() << "no time zone data";
    }
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    // Far apart zones disagree on the date for part of every day; at least one of them
    // then differs from UTC, which a UTC reading would miss.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    bool sawOtherDay = false;
    for (const char* zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        setenv("TZ", zone, 1);
        tzset();
        if (sys::Today().day != utc.tm_mday) sawOtherDay = true;
    }
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_TRUE(sawOtherDay);
}

}  // namespace
