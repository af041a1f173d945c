#pragma once
// The bench of the PLM session: the session environment service and the user-interface policies.
#include "ZELTypes.h"
#include "zelrecords/Session.h"

namespace zelbench {

using zelrecords::Environment;
using zelrecords::SessionState;

// The session services' answers and what they received.
ZEL_EXPORT SessionState& Session();
ZEL_EXPORT void ResetSession();

} // namespace zelbench
