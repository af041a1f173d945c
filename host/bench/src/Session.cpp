/*
 * Gives a bench the shared session state and a way to return it to its defaults.
 */
#include "zelbench/Session.h"

#include "services/session/SessionState.h"

namespace zelbench {

using standin::services::TheSessionState;

SessionBench& Session() {
    return TheSessionState();
}

void ResetSession() {
    TheSessionState() = SessionBench{};
}

} // namespace zelbench
