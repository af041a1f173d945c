/*
 * Gives the tests of the styled control their surroundings: the plug-in, store files of the test's
 * own, an options frame and one control laid out in it. SetUp builds these in the order in which
 * they depend on each other, and TearDown releases the control before the host is reset. control_
 * and page_ are the shared state. The other helpers read through control_ or look up the top-level
 * dialog, so they follow whichever control was created last.
 */
#include "StyledControlHarness.h"

#include "ZELDlgCombo.h"
#include "ZELMsgCatalog.h"
#include "ZELVidCtl.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Checks.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Styled.h"

#include <algorithm>

namespace styledcontrol {

void StyledControlTest::SetUp() {
    HostTest::SetUp();
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
    page_ = zelbench::NewOptionsFrame();
    ASSERT_NE(CreateControl(), nullptr) << "no control " << kClass;
}

void StyledControlTest::TearDown() {
    ReleaseControl();
    HostTest::TearDown();
}

ZELVidCtl* StyledControlTest::CreateControl() {
    // The old control is released first, so the fixture holds at most one reference. When the
    // creation fails, control_ is null and TearDown has nothing to release.
    ReleaseControl();
    control_ = zelbench::CreateStyledControl(kClass, page_);
    return control_;
}

void StyledControlTest::ReleaseControl() {
    if (control_) control_->Release();
    control_ = nullptr;
}

ZELVidCtlLineEditor* StyledControlTest::Editor() const {
    return dynamic_cast<ZELVidCtlLineEditor*>(zelbench::StyledChild(control_, "AttributesEditor"));
}

std::string StyledControlTest::EditorText() const {
    ZELVidCtlLineEditor* editor = Editor();
    // The failure is not fatal, because a function that returns a value cannot use ASSERT; the
    // caller goes on with an empty text.
    if (!editor) ADD_FAILURE() << "the control has no line editor \"AttributesEditor\"";
    return editor ? editor->GetText().ConvertToUTF8() : std::string();
}

ZELDialog* StyledControlTest::AttributeDialog() const {
    return zelbench::FindTopLevel("AddAttribute");
}

std::vector<std::string> StyledControlTest::AttributeLines() const {
    auto* combo = dynamic_cast<ZELDlgCombo*>(zelbench::Find(AttributeDialog(), "cmbAtt"));
    std::vector<std::string> lines;
    // A dialog without the combo gives no lines, so ChooseAttribute then fails on its search
    // rather than on a null pointer.
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
        ZELUnicodeString line;
        combo->GetLine(line, i);
        lines.push_back(line.ConvertToUTF8());
    }
    return lines;
}

void StyledControlTest::ChooseAttribute(const std::string& attribute) const {
    const std::vector<std::string> lines = AttributeLines();
    const auto found = std::find(lines.begin(), lines.end(), attribute);
    ASSERT_NE(found, lines.end()) << attribute;
    zelbench::Select(zelbench::Find(AttributeDialog(), "cmbAtt"), static_cast<int>(found - lines.begin()));
}

// The variables come in the order of their reports. Reading leaves the reports in place, so later
// calls return the earlier ones too.
std::vector<std::string> StyledControlTest::CheckedVariables() const {
    std::vector<std::string> variables;
    for (const zelbench::Check& check : zelbench::Checks())
        variables.push_back(check.variable);
    return variables;
}

std::string StyledControlTest::CatalogText(const std::string& key) {
    // The fallback is empty, so a key that the catalog lacks shows up as an empty text.
    return ZELMsgCatalog::BuildMessage("BelvastPreferences", key, nullptr, 0, ZELUnicodeString())
        .ConvertToUTF8();
}

} // namespace styledcontrol
