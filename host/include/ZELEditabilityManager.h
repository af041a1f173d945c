#pragma once
// The host's editability manager: the running policy for objects that another user may be editing too.
//
// The stored policy lives in the keys of the setting repository "JR4HXNNOpen"; the running configuration
// changes only through SetEditabilityConfiguration, so a cancelled edit of the keys leaves it as it is.
#include "ZELTypes.h"

class ZEL_EXPORT ZELEditabilityManager {
public:
    // A fixed underlying type: any stored number is a value of the enumeration, even one the host lacks.
    enum ZELPLMEditabilityConfiguration : int {
        NotControlled = 1,        // editability is not checked at open
        Warning = 2,              // optimistic: open for edition, warn on a conflict
        Forbidden = 3,            // pessimistic: edition forbidden while another user edits
        WarningPessimistic = 4,   // pessimistic, with a warning instead of a refusal
        WarningOpportunistic = 6, // opportunistic: warn, let the first saver win
    };

    // The manager, or null when the host runs without one.
    static ZELEditabilityManager* Get();

    // The configuration that the stored settings give; negative, and the output untouched, on failure.
    HRESULT GetEditabilityConfigurationFromSettings(ZELPLMEditabilityConfiguration& configuration);
    // Changes the running configuration at once.
    HRESULT SetEditabilityConfiguration(ZELPLMEditabilityConfiguration configuration);

    // The manager's lock character, as the host keeps it.
    HRESULT GetLock(char& lock);
    HRESULT Lock();
    HRESULT Unlock();

private:
    ZELEditabilityManager() = default;
};
