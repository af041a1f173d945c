#pragma once
// Drives the open options page as the host's options dialog does: the plug-in loaded with dlopen, the open
// editor created through the options dialog's factories, built under a fresh options frame and refreshed.
// Each test has store files of its own and starts from the default host services.
#include "CaseName.h"
#include "TestFiles.h"
#include "ZELDialog.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class ZELIUserSettings;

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

class OpenPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // BuildEditor under a fresh options frame, then RefreshEditor; the page it built.
    ZELDialog* OpenPage();
    // Opens the test's store files (again, as the host's next session opens them).
    void ReopenStores();

    // The page's widget of that name, or null.
    ZELDialog* Widget(const std::string& name) const;
    // The check or radio button of that name; fails the test when the page has none.
    bool IsChecked(const std::string& name) const;
    bool IsSensitive(const std::string& name) const;

    zelbench::Repository Repo() const { return zelbench::Repository(kRepository); }
    // The working copy of an integer key; nullopt when unset or not an integer.
    std::optional<int> Stored(const std::string& key) const;
    void Store(const std::string& key, int value) const;

    // The catalog text of a key, as the host reads it.
    static std::string CatalogText(const char* key);

    zeltest::TempFolder folder_;
    ZELIUserSettings* editor_ = nullptr;
    ZELDialog* page_ = nullptr;
};

using zeltest::CaseName;

} // namespace openpage
