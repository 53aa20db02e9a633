// Points the settings file of the program at a Quillet.ini in a fresh temporary folder for
// the length of a test, so ReadSetting and WriteSetting work on a real file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/app_state.h"
#include "temp_dir.h"

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousPath_ = AppState.SettingsPath;
        AppState.SettingsPath = path_;
    }
    void TearDown() override { AppState.SettingsPath = previousPath_; }

    std::string Bytes() const { return ReadFileBytes(path_); }

    TempDir dir_;
    const std::string path_ = dir_.File("Quillet.ini");

  private:
    std::string previousPath_;
};
