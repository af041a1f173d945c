#include "zelbench/Session.h"

#include "services/session/SessionState.h"

namespace zelbench {

using standin::services::TheSessionState;

SessionState& Session() {
    return TheSessionState();
}

void ResetSession() {
    TheSessionState() = SessionState{};
}

} // namespace zelbench
