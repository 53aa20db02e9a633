// The pump that keeps the windows painted while an action runs, and drops the input given
// meanwhile.
#include "base/pump.h"

#include <algorithm>
#include <chrono>

#include "gui/gui.h"

namespace {

using Clock = std::chrono::steady_clock;

// Looking at the queue costs a system call; a fill of a million rows pumps once per row.
// Windows stay painted when the queue is looked at this often.
constexpr auto PumpInterval = std::chrono::milliseconds(15);

Clock::time_point lastLook{};
bool lookOwed = false;
bool stopRequested = false;

// Reading the clock is itself a system call on some systems (a few hundred nanoseconds under
// Wine), as much as a row of a fill costs. So it is read only every `clockStride` calls: the
// stride doubles, up to MaxClockStride, while the reads come less than ClockReadGap apart,
// and falls back to 1 as soon as they come further apart, so that a fill of slow rows still
// looks at the queue about every PumpInterval.
constexpr int MaxClockStride = 64;
constexpr auto ClockReadGap = std::chrono::milliseconds(1);
int clockStride = 1;
int callsBeforeClockRead = 0;
Clock::time_point lastClockRead{};

}  // namespace

void PumpEventsNow() {
    gui::Event dropped;
    while (gui::PollEvent(dropped)) {
    }
    if (gui::TakeStopKey()) stopRequested = true;
    lastLook = Clock::now();
    lookOwed = false;
}

void PumpEvents() {
    if (callsBeforeClockRead > 0) {
        --callsBeforeClockRead;
        lookOwed = true;
        return;
    }
    const Clock::time_point now = Clock::now();
    clockStride =
        now - lastClockRead < ClockReadGap ? std::min(clockStride * 2, MaxClockStride) : 1;
    callsBeforeClockRead = clockStride - 1;
    lastClockRead = now;
    if (now - lastLook < PumpInterval) {
        lookOwed = true;
        return;
    }
    PumpEventsNow();
}

void BeginAction() {
    gui::TakeStopKey();
    stopRequested = false;
    lastLook = Clock::time_point{};
    clockStride = 1;
    callsBeforeClockRead = 0;
}

bool StopRequested() {
    return stopRequested;
}

void DropEventsOwedByPump() {
    if (lookOwed) PumpEventsNow();
    // The next action starts with a fresh stride: its first calls may be slow ones.
    clockStride = 1;
    callsBeforeClockRead = 0;
}

void ResetPumpState() {
    lastLook = Clock::time_point{};
    lookOwed = false;
    clockStride = 1;
    callsBeforeClockRead = 0;
    lastClockRead = Clock::time_point{};
    stopRequested = false;
}
