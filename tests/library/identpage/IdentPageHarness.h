#pragma once
// Drives the identification page as the host's options dialog does (zeltest::PageTest). What a page
// hands over to the editor, and a reset waiting for its refresh, stay in the library for as long as it is
// loaded: a test whose outcome an earlier test of the program would change says so and runs in a process of
// its own (zeltest::RunsInOwnProcess).
#include "CaseName.h"
#include "OwnProcess.h"
#include "PageTest.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

class IdentPageTest : public zeltest::PageTest {
protected:
    IdentPageTest() : PageTest("ZELHXNIdentificationEditor", kRepository, kCatalog) {}

    // The page's widget of that name, or the add-attribute dialog's; null when neither has one.
    ZELDialog* Widget(const std::string& name) const override;
    // What a person sees of a check button ("checked"/"unchecked"), an editor (its text), a spinner (its
    // value, as an integer when it is one) or a combo (its selected line's text); fails the test for a
    // widget the page does not have.
    std::string Shown(const std::string& name) const;
    // The add-attribute dialog that "addAttBtn" opened, or null.
    ZELDialog* AttributeDialog() const;

    zelbench::Repository Repo() const { return zelbench::Repository(kRepository); }
    zelbench::PreferenceRepository Preferences() const { return zelbench::PreferenceRepository(kRepository); }
    zelbench::Repository BusinessLogic() const { return zelbench::Repository(kBusinessLogic); }

    // CommitEditor, then what the session received.
    Applied Commit();
};

using zeltest::CaseName;

} // namespace identpage
