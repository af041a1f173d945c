/*
 * Holds the editability and message helpers for the open settings. The selected modes are reduced
 * to one configuration by a fixed precedence, with the current configuration as the last resort.
 * The message helpers fetch their texts from the open catalog and show them in a box that blocks
 * until it is answered.
 */
#include "ZELHXNOpenSettings.h"

#include "ZELDlgNotify.h"
#include "ZELGetEnv.h"
#include "ZELMsgCatalog.h"

namespace {

// Read once at load: the page and the script functions never warn while it runs if it was defined then.
const bool restartWarningDisabled = ZELGetEnv("Desactivate_WarningRestart") != nullptr;

// Centred on the page or the main window that it warns over.
constexpr unsigned long kRestartBoxStyle = ZELDlgStyleCentered | ZELDlgStyleOKButton;
// Compilation stops if the combined flags change value.
static_assert(kRestartBoxStyle == 0x8000200);

} // namespace

// The order of the tests is the precedence: with warning and forbidden both set, the result is
// Warning. No mode set gives an empty result, which callers must handle.
std::optional<ZELHXNEditabilityConfiguration> PrevailingMode(const ZELHXNSelectedModes& selected) {
    if (selected.warningPessimistic) return ZELEditabilityManager::WarningPessimistic;
    if (selected.warning) return ZELEditabilityManager::Warning;
    if (selected.warningOpportunistic) return ZELEditabilityManager::WarningOpportunistic;
    if (selected.forbidden) return ZELEditabilityManager::Forbidden;
    return std::nullopt;
}

ZELHXNEditabilityConfiguration EditabilityConfiguration(bool controlled, const ZELHXNSelectedModes& selected,
                                                        ZELHXNEditabilityConfiguration current) {
    // With the control off, the selected modes do not matter.
    if (!controlled) return ZELEditabilityManager::NotControlled;
    return PrevailingMode(selected).value_or(current);
}

ZELHXNEditabilityConfiguration ConfigurationFromSettings(ZELEditabilityManager* manager) {
    ZELHXNEditabilityConfiguration configuration = ZELEditabilityManager::NotControlled;
    // A failed call may have altered the variable, so it is set back; a null manager gives
    // NotControlled too.
    if (manager && ZEL_FAILED(manager->GetEditabilityConfigurationFromSettings(configuration)))
        configuration = ZELEditabilityManager::NotControlled;
    return configuration;
}

bool RestartWarningDisabled() {
    return restartWarningDisabled;
}

ZELUnicodeString OpenCatalogMessage(const char* key) {
    return ZELMsgCatalog::BuildMessage(kOpenCatalog, key, nullptr, 0, ZELUnicodeString());
}

void ShowBlockingBox(ZELDialog* parent, const char* name, unsigned long style, const ZELUnicodeString& text,
                     const ZELUnicodeString& title) {
    if (!parent) return;
    auto* const box = new ZELDlgNotify(parent, name, style);
    box->DisplayBlocked(text, title);
    // Requested only after DisplayBlocked has returned, when the box is no longer needed.
    box->RequestDelayedDestruction();
}

void ShowRestartWarning(ZELDialog* parent) {
    const ZELUnicodeString message = OpenCatalogMessage("RestartORVELLNotif.Warning.Text");
    const ZELUnicodeString title = OpenCatalogMessage("RestartORVELLNotif.Warning.Title");
    ShowBlockingBox(parent, "RestartORVELL", kRestartBoxStyle, message, title);
}
