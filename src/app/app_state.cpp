// The one global state record.
#include "app/app_state.h"

AppStateRecord AppState;

void ResetAppState() {
    AppState = AppStateRecord{};
}
