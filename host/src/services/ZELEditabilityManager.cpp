#include "ZELEditabilityManager.h"

#include "ZELSysSettingRepository.h"
#include "services/ServiceState.h"

namespace {

zelrecords::EditabilityState& Editability() {
    return standin::services::TheServiceState().editability;
}

bool IsOne(ZELSysSettingRepository& repository, const char* key) {
    int value = 0;
    return repository.ReadAttr(key, &value, 1) == 1 && value == 1;
}

// The stored policy of the open settings, as the working copy holds it.
ZELEditabilityManager::ZELPLMEditabilityConfiguration DeriveFromOpenSettings() {
    using C = ZELEditabilityManager::ZELPLMEditabilityConfiguration;
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository("JR4HXNNOpen", 0);
    // The mode setting is the main switch: unless it reads as 1, the four keys below are not
    // looked at.
    if (!repository || !IsOne(*repository, "HXNNOpenEditabilityMode")) return C::NotControlled;
    static const struct {
        const char* key;
        C configuration;
    } modes[] = {
        {"HXNNOpenForbidEditionMode", C::Forbidden},
        {"HXNNOpenWarnPessEditionMode", C::WarningPessimistic},
        {"HXNNOpenWarningEditionMode", C::Warning},
        {"HXNNOpenWarnOpportEditionMode", C::WarningOpportunistic},
    };
    // The first key that reads as 1 wins, so the table's order is the precedence: with both the
    // forbid and the warning key at 1, the answer is Forbidden.
    for (const auto& mode : modes)
        if (IsOne(*repository, mode.key)) return mode.configuration;
    return C::NotControlled;
}

} // namespace

ZELEditabilityManager* ZELEditabilityManager::Get() {
    static ZELEditabilityManager manager;
    return Editability().available ? &manager : nullptr;
}

HRESULT ZELEditabilityManager::GetEditabilityConfigurationFromSettings(
    ZELPLMEditabilityConfiguration& configuration) {
    const auto& state = Editability();
    if (state.fromSettingsFails) return E_FAIL;
    configuration = state.fromSettings ? static_cast<ZELPLMEditabilityConfiguration>(*state.fromSettings)
                                       : DeriveFromOpenSettings();
    return S_OK;
}

HRESULT ZELEditabilityManager::SetEditabilityConfiguration(ZELPLMEditabilityConfiguration configuration) {
    auto& state = Editability();
    state.applied.push_back(configuration);
    state.running = configuration;
    return S_OK;
}

HRESULT ZELEditabilityManager::GetLock(char& lock) {
    lock = Editability().lockChar;
    return S_OK;
}

HRESULT ZELEditabilityManager::Lock() {
    Editability().locked = true;
    return S_OK;
}

HRESULT ZELEditabilityManager::Unlock() {
    Editability().locked = false;
    return S_OK;
}
