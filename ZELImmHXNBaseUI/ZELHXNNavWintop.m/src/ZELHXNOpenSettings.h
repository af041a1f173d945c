#pragma once
// What the open options page and the script preference functions share about the open settings: their
// repository and catalog, the editability configuration that a choice of modes gives, the configuration
// that the stored settings give, and the warning that a change takes effect only after a restart.
#include "ZELEditabilityManager.h"
#include "ZELUnicodeString.h"

#include <optional>

class ZELDialog;

using ZELHXNEditabilityConfiguration = ZELEditabilityManager::ZELPLMEditabilityConfiguration;

constexpr const char* kOpenRepository = "JR4HXNNOpen";
// The open options page's catalog, which also holds the restart warning's texts.
constexpr const char* kOpenCatalog = "ZELHXNMainOpenOptionsDlg";

// The editability modes that are on: radio buttons checked on the page, group fields "1" for a script.
struct ZELHXNSelectedModes {
    bool forbidden = false;
    bool warningPessimistic = false;
    bool warning = false;
    bool warningOpportunistic = false;
};

// The configuration of the mode that prevails among the selected ones: a pessimistic warning over a
// warning, a warning over an opportunistic warning, that over forbidding edition; none when none is on.
std::optional<ZELHXNEditabilityConfiguration> PrevailingMode(const ZELHXNSelectedModes& selected);

// Not controlled when the control is off; else the prevailing mode's configuration, or current when no
// mode is on.
ZELHXNEditabilityConfiguration EditabilityConfiguration(bool controlled, const ZELHXNSelectedModes& selected,
                                                        ZELHXNEditabilityConfiguration current);

// The configuration that the stored settings give. Without a manager, or when the manager cannot tell,
// editability counts as not controlled: an unknown value must not pass for an active one.
ZELHXNEditabilityConfiguration ConfigurationFromSettings(ZELEditabilityManager* manager);

// True when "Desactivate_WarningRestart" was defined, whatever its value, when the library was loaded.
bool RestartWarningDisabled();

// The open catalog's message for key, without parameters; empty when the catalog lacks it.
ZELUnicodeString OpenCatalogMessage(const char* key);

// A modal box under parent, shown until the user closes it and then left to its delayed destruction.
// Without a parent (a script function when the host has no application frame) nothing is shown.
void ShowBlockingBox(ZELDialog* parent, const char* name, unsigned long style, const ZELUnicodeString& text,
                     const ZELUnicodeString& title);

// The restart warning "RestartORVELL" under parent, as ShowBlockingBox shows it.
void ShowRestartWarning(ZELDialog* parent);
