#include "PLMManageContext.h"

#include "SessionState.h"

using standin::services::TheSessionState;

int PLMManageContext::GetTeamBehavior() {
    return TheSessionState().teamBehavior ? 1 : 0;
}

HRESULT PLMManageContext::GetImposedContext(ZELUnicodeString& context) {
    const zelrecords::SessionState& session = TheSessionState();
    context = session.imposedContext ? ZELUnicodeString(session.current) : ZELUnicodeString();
    return session.imposedContext ? S_OK : E_FAIL;
}
