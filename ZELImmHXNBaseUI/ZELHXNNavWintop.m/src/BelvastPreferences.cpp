/*
 * Implements the functions that scripts call on a preference change: each decodes its argument,
 * may act on a particular transition from old to new value, and answers with a new script string.
 * Results are created in scriptWorld, so InitBelvastPreferences has to store the world before it
 * declares the functions. The editability functions also share restartWarningArmed: Editability
 * sets or clears it, and the mode functions consult it and arm it. Settings are changed through
 * the editability manager or a setting repository, and a missing one is skipped while the script
 * still gets its answer.
 */
#include "BelvastPreferences.h"

#include "BelvastPreferencesDecoding.h"

#include "ES.h"
#include "ZELApplicationFrame.h"
#include "ZELDlgWindow.h"
#include "ZELEditabilityManager.h"
#include "ZELGetEnv.h"
#include "ZELHXNOpenSettings.h"
#include "ZELPLMFinderCloudProbesServices.h"
#include "ZELSysSettingRepository.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

using Configuration = ZELHXNEditabilityConfiguration;

// Borrowed from the kernel and not released here. A later initialisation replaces it; a null world
// leaves the earlier one in place.
ES::World* scriptWorld = nullptr;
// While false, the next mode function that acts stays silent and arms the warning for the ones after it.
bool restartWarningArmed = false;

const ZELUnicodeString kOn("On");
const ZELUnicodeString kOff("Off");
// A selected mode arrives as "1" but is answered as "On". Deselection is "Off" both ways, so a new
// value of "0" changes no configuration.
const ZELUnicodeString kSelected("1");
const ZELUnicodeString kFirstActivation("FirstActivation");
const ZELUnicodeString kDeactivation("Deactivation");

constexpr unsigned long kNoticeBoxStyle = ZELDlgStyleInformation;
// The build stops here if the toolkit's constant ever takes another value.
static_assert(kNoticeBoxStyle == 0x4000);

ES::String* Result(const ZELUnicodeString& text) {
    return ES::String::NewPtr(scriptWorld, text);
}

// The parent of the functions' boxes; null, and so no box, without an application frame.
ZELDialog* MainWindow() {
    ZELApplicationFrame* const frame = ZELApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

// Only the presence of the variable counts; its text is not looked at.
bool Defined(const char* variable) {
    return ZELGetEnv(variable) != nullptr;
}

// The configuration of the editability group (fields 3 to 7). The two environment conditions are asked
// at each call, and only when their field is on.
Configuration GroupConfiguration(const BelvastFields& fields, Configuration current) {
    // The two variables work in opposite senses: the pessimistic warning is available unless
    // "NoPessimisticWarning" is defined, the opportunistic one only if "OpportunisticWarning" is.
    const ZELHXNSelectedModes selected{
        .forbidden = fields[3] == kSelected,
        .warningPessimistic = fields[4] == kSelected && !Defined("NoPessimisticWarning"),
        .warning = fields[5] == kSelected,
        .warningOpportunistic = fields[6] == kSelected && Defined("OpportunisticWarning"),
    };
    return EditabilityConfiguration(fields[2] == kSelected, selected, current);
}

// Handles the switch of the whole group. "Off,On," answers "FirstActivation" and leaves the
// configuration alone; "On,Off," answers "Deactivation" and ends the control, but if the
// configuration is already NotControlled it comes back unchanged as "On,Off,". An empty old value
// only arms or disarms the restart warning.
ES::String* Editability(ES::Array& argument) {
    ZELUnicodeString valueString = kOn; // the last one read
    BelvastFields fields;
    ForEachValuedProperty(argument, [&](ZELUnicodeString text) {
        SplitCommaTerminated(text, 2, fields);
        // Moved only after the split, which still needs the text.
        valueString = std::move(text);
    });
    const ZELUnicodeString& before = fields[0];
    const ZELUnicodeString& after = fields[1];
    if (after.IsEmpty()) return Result(valueString);

    ZELEditabilityManager* const manager = ZELEditabilityManager::Get();
    const Configuration current = ConfigurationFromSettings(manager);
    const ZELUnicodeString* result = &valueString;
    if (after == kOn && before == kOff) {
        result = &kFirstActivation;
    } else if (after == kOff && before == kOn && current != ZELEditabilityManager::NotControlled) {
        result = &kDeactivation;
        if (!RestartWarningDisabled()) ShowRestartWarning(MainWindow());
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
            // With "Off,1,1,0,0,1" the last "1" has no comma after it; the plain split would leave
            // field 6 empty and the selection below would not be recognised.
            SplitCommaTerminatedWithTail(valueString, 7, fields);
        } else {
            SplitCommaTerminated(valueString, 7, fields);
        }
    });
    const ZELUnicodeString& before = fields[0];
    const ZELUnicodeString& after = fields[1];
    ZELUnicodeString& own = fields[ownField - 1];
    // A selection counts only if the mode's own field agrees with the new value:
    // "Off,1,1,1,0,0,0," selects field 4, while the same string passed for field 5 does nothing.
    const bool selection = after == kSelected && (before.IsEmpty() || before == kOff) && own == kSelected;
    const bool deselection = after == kOff;
    if (selection || deselection) {
        ZELEditabilityManager* const manager = ZELEditabilityManager::Get();
        const Configuration current = ConfigurationFromSettings(manager);
        // own refers into fields, so this changes what GroupConfiguration reads below. On
        // deselection the field becomes "Off", which no longer equals "1" and takes the mode out
        // of the group.
        if (after != before) own = after;
        if (RestartWarningDisabled() || !restartWarningArmed) {
            // The first acting call only arms the warning. Later selections show the box;
            // deselections never do.
            restartWarningArmed = true;
        } else if (after != before && after != kOff) {
            ShowRestartWarning(MainWindow());
        }
        const Configuration configuration = GroupConfiguration(fields, current);
        // The manager is called only for a real change, so repeating a selection already in force
        // has no effect on it.
        if (configuration != current && manager) manager->SetEditabilityConfiguration(configuration);
    }
    // Answered from the new value alone, whether or not anything was changed above.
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
    // Everything after the first comma is the new value: "Off,On" triggers the notice, whereas
    // "Off,On," yields "On," and does not.
    if (ReadSingleProperty(argument, valueString)) SplitOldAndRest(valueString, fields);
    if (fields[1] == kOn && fields[0] == kOff) {
        const ZELUnicodeString text = OpenCatalogMessage("MultiRootNotif.Warning.Text");
        if (!text.IsEmpty())
            ShowBlockingBox(MainWindow(), "notify", kNoticeBoxStyle, text,
                            OpenCatalogMessage("MultiRootNotif.Warning.Title"));
    }
    return Result(fields[1]);
}

ES::String* MoveWebInWinMode(ES::Array& argument) {
    ZELUnicodeString valueString;
    BelvastFields fields;
    // Unlike OpenMultiRoot, this needs the closing comma: "Off,On," is a switch, but "Off,On"
    // leaves the new value empty, and so the answer too.
    if (ReadSingleProperty(argument, valueString)) SplitCommaTerminated(valueString, 2, fields);
    const bool switched = (fields[1] == kOn && fields[0] == kOff) || (fields[1] == kOff && fields[0] == kOn);
    if (switched && !RestartWarningDisabled()) ShowRestartWarning(MainWindow());
    return Result(fields[1]);
}

ES::String* OpenLight(ES::Array& argument) {
    ZELUnicodeString valueString;
    BelvastFields fields;
    if (ReadSingleProperty(argument, valueString)) SplitOldAndRest(valueString, fields);
    // Only turning the preference off, "On,Off", writes the geometry quality; turning it on leaves
    // the stored quality as it is.
    if (fields[1] == kOff && fields[0] == kOn) {
        if (ZELSysSettingRepository* const repository =
                ZELSysSettingRepository::GetRepository(kOpenRepository, 0)) {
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
    // Only the length and the first character are examined: "0,1" is reported as "Activate" and
    // "1,0" as "Deactivate". The length test also keeps CharAt(0) inside the text. The script gets
    // the whole value string back in either case.
    if (valueString.GetLengthInChar() == 3) {
        const ZELUnicodeString value(valueString.CharAt(0) == U'0' ? "Activate" : "Deactivate");
        ZELPLMFinderCloudProbesServices::AddUsageProbe(
            ZELPLMFinderCloudProbesServices::_appIdPE, ZELUnicodeString("usage"), ZELUnicodeString("command"),
            ZELUnicodeString("PreferenceActivateProductExplorer"), value);
    }
    return Result(valueString);
}

// One row per script function. The registration loop declares every row with the same result and
// argument types, so a function of another shape cannot simply be added here.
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
    // Runs after scriptWorld is set, so no declared function can be called without a world for its
    // result.
    RegisterBelvastPreferences(world->GetNamespaceProvider());
    return true;
}

// provider must not be null; it is used at once.
bool RegisterBelvastPreferences(ES::NamespaceProvider* provider) {
    ES::Namespace functions = provider->NewNamespace();
    std::vector<ES::Signature> signatures;
    signatures.reserve(std::size(kScriptFunctions));
    for (const ScriptFunction& entry : kScriptFunctions) {
        const ES::FunctionPtr wrapper(entry.function);
        // The type names given as text must match the C++ signature held by the wrapper.
        signatures.push_back(functions.AddFunction("ES::String*", entry.name, wrapper, "ES::Array&"));
    }
    // Kept in a local so that the signatures can be released before the answer is returned.
    const bool committed = functions.Commit();
    // The signatures go last first, then the namespace; the functions stay with the kernel.
    while (!signatures.empty())
        signatures.pop_back();
    return committed;
}
