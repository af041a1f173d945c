#pragma once
// The attributes tweaker control as a script-driven preference page has it: the library loaded as the host
// loads it, the control created by its class name and laid out in the page's frame, and the test's own
// store files. Each test starts and ends with the default host.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "ZELDialog.h"
#include "zelbench/Settings.h"

#include <string>
#include <vector>

class ZELDlgFrame;
class ZELVidCtl;
class ZELVidCtlLineEditor;

namespace styledcontrol {

constexpr const char* kClass = "BelvastCtlTweakerEditorWithButton";
constexpr const char* kRepository = "HXNIdentificationSettingDlg";
constexpr const char* kKey = "HXNShowAttributesString";

class StyledControlTest : public zeltest::HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new control in the page's frame, replacing the test's control.
    ZELVidCtl* CreateControl();
    // Releases the test's control.
    void ReleaseControl();

    ZELVidCtlLineEditor* Editor() const;
    std::string EditorText() const;
    // The add-attribute dialog that the add button opened, or null.
    ZELDialog* AttributeDialog() const;
    // Chooses the attribute in the dialog's attribute list as a person does.
    void ChooseAttribute(const std::string& attribute) const;
    // The lines of the dialog's attribute list.
    std::vector<std::string> AttributeLines() const;

    zelbench::Repository Repo() const { return zelbench::Repository(kRepository); }
    std::vector<std::string> CheckedVariables() const;

    static std::string CatalogText(const std::string& key);

    zeltest::TempFolder folder_;
    ZELDlgFrame* page_ = nullptr;
    ZELVidCtl* control_ = nullptr;
};

using zeltest::CaseName;

} // namespace styledcontrol
