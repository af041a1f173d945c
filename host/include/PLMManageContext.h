#pragma once
// The context that the PLM session works in.
#include "ZELUnicodeString.h"

class ZEL_EXPORT PLMManageContext {
public:
    // Non-zero when the session works in team behaviour.
    static int GetTeamBehavior();
    // S_OK with the imposed context (the current environment's identifier) when the session has one;
    // otherwise a failure and an empty context.
    static HRESULT GetImposedContext(ZELUnicodeString& context);
};
