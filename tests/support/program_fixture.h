// Runs the whole program inside a test: start-up in a fresh temporary folder (which is the
// start-up directory, so Quillet.ini lands there), input through the test driver, and
// shutdown at the end of the test unless the test already shut it down.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"
#include "temp_dir.h"

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (a test may first put a Quillet.ini into Dir()).
    void Start();
    // Lets the program handle all input queued so far.
    void Idle() { RunUntilIdle(); }
    // Shuts the program down as quitting would (settings written).
    void Stop();

    std::string Message() const { return gui::driver::StatusText(MainWindow, 0); }
    std::string Count() const { return gui::driver::StatusText(MainWindow, 1); }

    TempDir dir_;

  private:
    std::filesystem::path previousDir_;
    bool running_ = false;
};
