/*
 * Answers editability calls from the shared bench record and notes there what callers apply.
 * Reading the configuration from the settings and applying one are separate steps: the read
 * changes neither the running value nor the applied list. Lock and Unlock only switch a flag; the
 * character that GetLock answers is a field of its own and does not follow them.
 */
#include "ZELEditabilityManager.h"

#include "ZELSysSettingRepository.h"
#include "services/ServiceState.h"

namespace {

zelrecords::EditabilityBench& Bench() {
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
    return Bench().available ? &manager : nullptr;
}

HRESULT ZELEditabilityManager::GetEditabilityConfigurationFromSettings(
    ZELPLMEditabilityConfiguration& configuration) {
    const auto& bench = Bench();
    // On this failure the caller's configuration keeps its earlier value.
    if (bench.fromSettingsFails) return E_FAIL;
    configuration = bench.fromSettings ? static_cast<ZELPLMEditabilityConfiguration>(*bench.fromSettings)
                                       : DeriveFromOpenSettings();
    return S_OK;
}

HRESULT ZELEditabilityManager::SetEditabilityConfiguration(ZELPLMEditabilityConfiguration configuration) {
    auto& bench = Bench();
    // The list keeps repeats in call order, while running holds only the last one.
    bench.applied.push_back(configuration);
    bench.running = configuration;
    return S_OK;
}

HRESULT ZELEditabilityManager::GetLock(char& lock) {
    lock = Bench().lockChar;
    return S_OK;
}

HRESULT ZELEditabilityManager::Lock() {
    Bench().locked = true;
    return S_OK;
}

HRESULT ZELEditabilityManager::Unlock() {
    Bench().locked = false;
    return S_OK;
}
