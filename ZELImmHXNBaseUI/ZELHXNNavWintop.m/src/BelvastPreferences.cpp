#include "BelvastPreferences.h"

#include "BelvastPreferencesDecoding.h"

#include "ES.h"
#include "ZELApplicationFrame.h"
#include "ZELDlgNotify.h"
#include "ZELDlgWindow.h"
#include "ZELEditabilityManager.h"
#include "ZELGetEnv.h"
#include "ZELMsgCatalog.h"
#include "ZELPLMFinderCloudProbesServices.h"
#include "ZELSysSettingRepository.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

using Configuration = ZELEditabilityManager::ZELPLMEditabilityConfiguration;

ES::World* scriptWorld = nullptr;
// Read once at load: defined, whatever its value, silences every restart warning of the script functions.
const bool restartWarningDisabled = ZELGetEnv("Desactivate_WarningRestart") != nullptr;
// While false, the next mode function that acts stays silent and arms the warning for the ones after it.
bool restartWarningArmed = false;

const ZELUnicodeString kOn("On");
const ZELUnicodeString kOff("Off");
const ZELUnicodeString kSelected("1");
const ZELUnicodeString kFirstActivation("FirstActivation");
const ZELUnicodeString kDeactivation("Deactivation");

constexpr const char* kOpenCatalog = "ZELHXNMainOpenOptionsDlg";

ES::String* Result(const ZELUnicodeString& text) {
    return ES::String::NewPtr(scriptWorld, text);
}

ZELUnicodeString Message(const char* key) {
    return ZELMsgCatalog::BuildMessage(kOpenCatalog, key, nullptr, 0, ZELUnicodeString());
}

// A modal box under the application's main window; nothing without an application frame.
void ShowBox(const char* name, unsigned long style, const ZELUnicodeString& text,
             const ZELUnicodeString& title) {
    ZELApplicationFrame* const frame = ZELApplicationFrame::GetFrame();
    if (!frame) return;
    auto* const box = new ZELDlgNotify(frame->GetMainWindow(), name, style);
    box->DisplayBlocked(text, title);
    box->RequestDelayedDestruction();
}

void ShowRestartWarning() {
    const ZELUnicodeString message = Message("RestartORVELLNotif.Warning.Text");
    const ZELUnicodeString title = Message("RestartORVELLNotif.Warning.Title");
    ShowBox("RestartORVELL", 0x8000200, message, title);
}

// The configuration the stored settings give. Without a manager, or when the manager cannot read it, the
// policy counts as not controlled (1): an unknown value must not pass for an active one.
Configuration CurrentConfiguration(ZELEditabilityManager* manager) {
    if (!manager) return ZELEditabilityManager::NotControlled;
    Configuration current = ZELEditabilityManager::NotControlled;
    if (ZEL_FAILED(manager->GetEditabilityConfigurationFromSettings(current)))
        return ZELEditabilityManager::NotControlled;
    return current;
}

bool Defined(const char* variable) {
    return ZELGetEnv(variable) != nullptr;
}

// The configuration of the editability group (fields 3 to 7). A pessimistic warning wins over a warning,
// which wins over an opportunistic warning, which wins over forbidding edition; the two environment
// conditions are asked only when their field is on.
Configuration GroupConfiguration(const BelvastFields& fields, Configuration current) {
    if (fields[2] != kSelected) return ZELEditabilityManager::NotControlled;
    Configuration configuration = current;
    if (fields[3] == kSelected) configuration = ZELEditabilityManager::Forbidden;
    if (fields[6] == kSelected && Defined("OpportunisticWarning"))
        configuration = ZELEditabilityManager::WarningOpportunistic;
    if (fields[4] == kSelected && !Defined("NoPessimisticWarning"))
        return ZELEditabilityManager::WarningPessimistic;
    if (fields[5] == kSelected) configuration = ZELEditabilityManager::Warning;
    return configuration;
}

ES::String* Editability(ES::Array& argument) {
    ZELUnicodeString valueString = kOn; // the last one read
    BelvastFields fields;
    ForEachValuedProperty(argument, [&](ZELUnicodeString text) {
        SplitCommaTerminated(text, 2, fields);
        valueString = std::move(text);
    });
    const ZELUnicodeString& before = fields[0];
    const ZELUnicodeString& after = fields[1];
    if (after.IsEmpty()) return Result(valueString);

    ZELEditabilityManager* const manager = ZELEditabilityManager::Get();
    const Configuration current = CurrentConfiguration(manager);
    const ZELUnicodeString* result = &valueString;
    if (after == kOn && before == kOff) {
        result = &kFirstActivation;
    } else if (after == kOff && before == kOn && current != ZELEditabilityManager::NotControlled) {
        result = &kDeactivation;
        if (!restartWarningDisabled) ShowRestartWarning();
        if (manager) manager->SetEditabilityConfiguration(ZELEditabilityManager::NotControlled);
    } else if (before.IsEmpty() && after == kOn) {
        restartWarningArmed = false;
    } else if (before.IsEmpty() && after == kOff) {
        restartWarningArmed = true;
    }
    return Result(*result);
}

// One editability mode: ownField is the group field (4 to 7) that stands for it.
ES::String* EditionMode(ES::Array& argument, int ownField, bool oneCharacterTail) {
    BelvastFields fields;
    ForEachValuedProperty(argument, [&](const ZELUnicodeString& valueString) {
        if (oneCharacterTail) {
            SplitCommaTerminatedWithTail(valueString, 7, fields);
        } else {
            SplitCommaTerminated(valueString, 7, fields);
        }
    });
    const ZELUnicodeString& before = fields[0];
    const ZELUnicodeString& after = fields[1];
    ZELUnicodeString& own = fields[ownField - 1];
    const bool selection = after == kSelected && (before.IsEmpty() || before == kOff) && own == kSelected;
    const bool deselection = after == kOff;
    if (selection || deselection) {
        ZELEditabilityManager* const manager = ZELEditabilityManager::Get();
        const Configuration current = CurrentConfiguration(manager);
        if (after != before) own = after;
        if (restartWarningDisabled || !restartWarningArmed) {
            restartWarningArmed = true;
        } else if (after != before && after != kOff) {
            ShowRestartWarning();
        }
        const Configuration configuration = GroupConfiguration(fields, current);
        if (configuration != current && manager) manager->SetEditabilityConfiguration(configuration);
    }
    return Result(after == kSelected ? kOn : kOff);
}

ES::String* ForbidEditionMode(ES::Array& argument) {
    return EditionMode(argument, 4, false);
}
ES::String* WarnPessEditionMode(ES::Array& argument) {
    return EditionMode(argument, 5, false);
}
ES::String* WarningEditionMode(ES::Array& argument) {
    return EditionMode(argument, 6, true);
}
ES::String* WarnOpportEditionMode(ES::Array& argument) {
    return EditionMode(argument, 7, false);
}

ES::String* OpenMultiRoot(ES::Array& argument) {
    ZELUnicodeString valueString;
    BelvastFields fields;
    if (ReadSingleProperty(argument, valueString)) SplitOldAndRest(valueString, fields);
    if (fields[1] == kOn && fields[0] == kOff) {
        const ZELUnicodeString text = Message("MultiRootNotif.Warning.Text");
        if (!text.IsEmpty()) ShowBox("notify", 0x4000, text, Message("MultiRootNotif.Warning.Title"));
    }
    return Result(fields[1]);
}

ES::String* MoveWebInWinMode(ES::Array& argument) {
    ZELUnicodeString valueString;
    BelvastFields fields;
    if (ReadSingleProperty(argument, valueString)) SplitCommaTerminated(valueString, 2, fields);
    const bool switched = (fields[1] == kOn && fields[0] == kOff) || (fields[1] == kOff && fields[0] == kOn);
    if (switched && !restartWarningDisabled) ShowRestartWarning();
    return Result(fields[1]);
}

ES::String* OpenLight(ES::Array& argument) {
    ZELUnicodeString valueString;
    BelvastFields fields;
    if (ReadSingleProperty(argument, valueString)) SplitOldAndRest(valueString, fields);
    if (fields[1] == kOff && fields[0] == kOn) {
        if (ZELSysSettingRepository* const repository =
                ZELSysSettingRepository::GetRepository("JR4HXNNOpen", 0)) {
            const ZELString optimized("Optimized");
            repository->WriteAttr("HXNNGeometryQuality", &optimized);
            repository->SaveRepository();
        }
    }
    return Result(fields[1]);
}

ES::String* ProductExplorerActivationUpdate(ES::Array& argument) {
    ZELUnicodeString valueString;
    ReadSingleProperty(argument, valueString);
    if (valueString.GetLengthInChar() == 3) {
        const ZELUnicodeString value(valueString.CharAt(0) == U'0' ? "Activate" : "Deactivate");
        ZELPLMFinderCloudProbesServices::AddUsageProbe(
            ZELPLMFinderCloudProbesServices::_appIdPE, ZELUnicodeString("usage"), ZELUnicodeString("command"),
            ZELUnicodeString("PreferenceActivateProductExplorer"), value);
    }
    return Result(valueString);
}

struct ScriptFunction {
    const char* name;
    ES::FunctionPtr::StringFromArray function;
};

// In the order the kernel declares them.
const ScriptFunction kScriptFunctions[] = {
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_Editability", Editability},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_ForbidEditionMode", ForbidEditionMode},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_WarnPessEditionMode", WarnPessEditionMode},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_WarningEditionMode", WarningEditionMode},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_WarnOpportEditionMode", WarnOpportEditionMode},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_OpenMultiRoot", OpenMultiRoot},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_MoveWebInWinMode", MoveWebInWinMode},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight", OpenLight},
    {"ZELImmHXNBaseUI_ZELHXNNavWintop_ProductExplorerActivationUpdate", ProductExplorerActivationUpdate},
};

} // namespace

bool InitBelvastPreferences(ES::World* world) {
    if (!world) return true;
    scriptWorld = world;
    RegisterBelvastPreferences(world->GetNamespaceProvider());
    return true;
}

bool RegisterBelvastPreferences(ES::NamespaceProvider* provider) {
    ES::Namespace functions = provider->NewNamespace();
    std::vector<ES::Signature> signatures;
    signatures.reserve(std::size(kScriptFunctions));
    for (const ScriptFunction& entry : kScriptFunctions) {
        const ES::FunctionPtr wrapper(entry.function);
        signatures.push_back(functions.AddFunction("ES::String*", entry.name, wrapper, "ES::Array&"));
    }
    const bool committed = functions.Commit();
    // The signatures go last first, then the namespace; the functions stay with the kernel.
    while (!signatures.empty())
        signatures.pop_back();
    return committed;
}
