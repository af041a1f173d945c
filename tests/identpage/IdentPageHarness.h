#pragma once
// Drives the identification page as the host's options dialog does: the plug-in loaded with dlopen, the
// identification editor created through the options dialog's factories, built under a fresh options frame
// and refreshed. Each test has store files of its own and starts from the default host services: the
// session, its metadata and feature switches, and the dialog toolkit. What a page hands over to the editor
// stays in the library for as long as it is loaded, so each test needs a process of its own, as CTest
// runs them.
#include "TestFiles.h"
#include "ZELDialog.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class ZELIUserSettings;

namespace identpage {

constexpr const char* kRepository = "HXNIdentificationSettingDlg";
constexpr const char* kBusinessLogic = "PLMBusinessLogic";
constexpr const char* kEnvironmentRepository = "PLMSessionEnvironmentHelpers";
constexpr const char* kCatalog = "ZELHXNIdentificationOptionsDlg";

// Every key of "HXNIdentificationSettingDlg" that a change of the page writes, in the page's order.
extern const std::vector<std::string> kPageKeys;

// What the identification editor applied to the session at its last commit or refresh.
struct Applied {
    std::optional<std::string> identificationString;
    std::string environment; // the last identifier given to SetCurrentEnvironment, empty without one
};

class IdentPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // BuildEditor under a fresh options frame, then RefreshEditor; the page it built.
    ZELDialog* OpenPage();
    // Opens the test's store files (again, as the host's next session opens them).
    void ReopenStores();

    // The page's widget of that name (the add-attribute dialog's too), or null.
    ZELDialog* Widget(const std::string& name) const;
    // What a person sees of a check button ("checked"/"unchecked"), an editor (its text), a spinner (its
    // value, as an integer when it is one) or a combo (its selected line's text); fails the test for a
    // widget the page does not have.
    std::string Shown(const std::string& name) const;
    bool IsSensitive(const std::string& name) const;
    // The add-attribute dialog that "addAttBtn" opened, or null.
    ZELDialog* AttributeDialog() const;

    zelbench::Repository Repo() const { return zelbench::Repository(kRepository); }
    zelbench::PreferenceRepository Preferences() const { return zelbench::PreferenceRepository(kRepository); }
    zelbench::Repository BusinessLogic() const { return zelbench::Repository(kBusinessLogic); }

    // CommitEditor, then what the session received.
    Applied Commit();

    static std::string CatalogText(const char* key);

    zeltest::TempFolder folder_;
    ZELIUserSettings* editor_ = nullptr;
    ZELDialog* page_ = nullptr;
};

// Names each case of a parameterised test after the name field of its parameter.
struct CaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

} // namespace identpage
