#pragma once
// The open options page as its tests drive it: through the open editor, as the host's options dialog does
// (zeltest::PageTest), with the page's keys and the variables that this process has.
#include "CaseName.h"
#include "PageTest.h"
#include "zelbench/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace openpage {

constexpr const char* kRepository = "JR4HXNNOpen";
constexpr const char* kCatalog = "ZELHXNMainOpenOptionsDlg";
constexpr const char* kControl = "ControlPrivilegeAtOpenChkBtn";

// The editability keys: the control and the four modes.
constexpr const char* kEditabilityModeKey = "HXNNOpenEditabilityMode";
constexpr const char* kForbidKey = "HXNNOpenForbidEditionMode";
constexpr const char* kWarnPessKey = "HXNNOpenWarnPessEditionMode";
constexpr const char* kWarningKey = "HXNNOpenWarningEditionMode";
constexpr const char* kWarnOpportKey = "HXNNOpenWarnOpportEditionMode";
extern const std::vector<std::string> kModeKeys;
extern const std::vector<std::string> kEditabilityKeys;

// Every key the page writes, in the order it writes them.
extern const std::vector<std::string> kPageKeys;

// The variables that the library reads when it is loaded, as this process has them.
struct Variants {
    bool opportunisticWarning;
    bool noPessimisticWarning;
    bool repsWithout3D;
    bool restartWarningOff;
};
const Variants& ProcessVariants();

// The editability widgets of the layout this process builds.
struct ModeNames {
    std::string forbid;
    std::string warnPess; // empty when the layout has none
    std::string warning;
    std::string warnOpport; // empty when the layout has none
};
ModeNames LayoutModeNames();

class OpenPageTest : public zeltest::PageTest {
protected:
    OpenPageTest() : PageTest("ZELHXNMainEditor", "JR4HXNNOpenSettingDlg", kCatalog) {}

    zelbench::Repository Repo() const { return zelbench::Repository(kRepository); }
    // The working copy of an integer key; nullopt when unset or not an integer.
    std::optional<int> Stored(const std::string& key) const;
    void Store(const std::string& key, int value) const;
};

using zeltest::CaseName;

} // namespace openpage
