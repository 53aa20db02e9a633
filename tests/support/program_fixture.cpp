/*
 * Runs the program with the temporary folder as current directory, and shuts it down before going
 * back.
 */
#include "program_fixture.h"

void ProgramTest::SetUp() {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
}

void ProgramTest::TearDown() {
    if (running_) Stop();
    std::filesystem::current_path(previousDir_);
}

void ProgramTest::Start() {
    ASSERT_TRUE(StartUp());
    // Not reached when StartUp fails, so TearDown then skips Stop.
    running_ = true;
    Idle();
}

void ProgramTest::Stop() {
    ShutDown();
    running_ = false;
}
