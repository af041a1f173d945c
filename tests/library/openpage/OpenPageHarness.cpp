/*
 * Supplies the open page's tests with ordered key lists, the widget names of the current layout
 * and integer access to the stored settings. The layout names depend on environment variables that
 * are read once per process, so these must be set before the first call that needs them.
 */
#include "OpenPageHarness.h"

#include "ZELGetEnv.h"

namespace openpage {

// kPageKeys has kWarnOpportKey before kWarnPessKey, the reverse of this order.
const std::vector<std::string> kModeKeys{kForbidKey, kWarnPessKey, kWarnOpportKey, kWarningKey};
const std::vector<std::string> kEditabilityKeys{kEditabilityModeKey, kForbidKey, kWarnPessKey, kWarnOpportKey,
                                                kWarningKey};

const std::vector<std::string> kPageKeys{
    "HXNNOpenDesignSpecsMode",
    "HXNNOpenLockMode",
    "MoveWebInWinMode",
    "HXNNOpenDlgMaxNbElemBeforeWarningMode",
    "HXNNOpenMaxNbElemBeforeWarningMode",
    "HXNNOpenRepMode",
    "HXNNOpenNavAsmMode",
    "HXNNOpenNavAsmExpMode",
    "HXNNOpenSearchMode",
    "HXNNOpenNone3DSRepInSeparateEditorMode",
    "HXNNOpenRepsWithout3D",
    kEditabilityModeKey,
    kForbidKey,
    kWarnOpportKey,
    kWarnPessKey,
    kWarningKey,
};

const Variants& ProcessVariants() {
    // Only being defined counts, so a variable set to "0" is on.
    static const Variants variants{
        ZELGetEnv("OpportunisticWarning") != nullptr,
        ZELGetEnv("NoPessimisticWarning") != nullptr,
        ZELGetEnv("OpenRepsWithout3DPreference") != nullptr,
        ZELGetEnv("Desactivate_WarningRestart") != nullptr,
    };
    return variants;
}

ModeNames LayoutModeNames() {
    const Variants& v = ProcessVariants();
    // An empty name marks a mode without a button in this layout.
    if (v.opportunisticWarning)
        return {"ForbidEditionRadBtnTable", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtnTable",
                "WarnEditionRadBtnTable", "_WarnOpportEditionRadBtnTable"};
    return {"ForbidEditionRadBtn", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtn", "WarnEditionRadBtn",
            ""};
}

std::optional<int> OpenPageTest::Stored(const std::string& key) const {
    const zelbench::SettingValue value = Repo().Get(key);
    // A missing value and a text both give nullopt.
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::nullopt;
}

void OpenPageTest::Store(const std::string& key, int value) const {
    Repo().Set(key, value);
}

} // namespace openpage
