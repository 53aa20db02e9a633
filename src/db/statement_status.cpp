// The status texts of a statement in progress and of one the user stopped.
#include "db/statement_status.h"

#include "base/status.h"

namespace {

constexpr char RunningMessage[] = "The statement is running, press Escape to stop it";
constexpr char StoppedMessage[] = "The statement was stopped by the user";

}  // namespace

void ShowStatementRunning() {
    ShowStatus(StatusInfo, RunningMessage);
}

void ShowStatementStopped() {
    ShowStatus(StatusInfo, StoppedMessage);
}
