// The one global state record.
#include "base/app_state.h"

AppStateRecord AppState;

void ResetAppState() {
    AppState = AppStateRecord{};
}
