#include "zelbench/Session.h"

#include "services/session/SessionState.h"

namespace zelbench {

SessionBench& Session() {
    return TheSessionState();
}

void ResetSession() {
    TheSessionState() = SessionBench{};
}

} // namespace zelbench
