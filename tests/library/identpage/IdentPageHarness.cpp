/*
 * Gives the identification page's tests their way to find widgets, read what a person sees and
 * commit the page. Shown resolves a name through Widget, which searches the page first and then
 * the add-attribute dialog found by AttributeDialog. Commit makes the editor hand over its values
 * before it reads the session's state.
 */
#include "IdentPageHarness.h"

#include "ZELDlgCombo.h"
#include "ZELDlgEditor.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToggleButton.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/Session.h"

#include <cmath>

namespace identpage {

const std::vector<std::string> kPageKeys{
    "HXNNDupplicateMode",
    "HXNNShowPreviewMode",
    "HXNNewVersionMode",
    "HXNShowAttributesString",
    "HXNShowRevAndMaturityFirstMode",
    "HXNShowResultsMode",
    "HXNShowResultsMax",
    "KWARNEWImpliciteMode",
    "PLMSiteIdentifier",
};

ZELDialog* IdentPageTest::AttributeDialog() const {
    ZELDialog* dialog = zelbench::FindTopLevel("AddAttribute");
    // A top-level dialog of the same name that belongs to another parent than this page is treated
    // as absent.
    return dialog && dialog->GetDialogParent() == page_ ? dialog : nullptr;
}

ZELDialog* IdentPageTest::Widget(const std::string& name) const {
    if (ZELDialog* widget = PageTest::Widget(name)) return widget;
    ZELDialog* dialog = AttributeDialog();
    if (dialog && name == dialog->GetName().Str()) return dialog;
    return dialog ? zelbench::Find(dialog, name) : nullptr;
}

std::string IdentPageTest::Shown(const std::string& name) const {
    ZELDialog* widget = Widget(name);
    if (auto* button = dynamic_cast<ZELDlgToggleButton*>(widget))
        return button->GetState() == ZELDlgChecked ? "checked" : "unchecked";
    if (auto* editor = dynamic_cast<ZELDlgEditor*>(widget)) return editor->GetText().ConvertToUTF8();
    if (auto* spinner = dynamic_cast<ZELDlgSpinner*>(widget)) {
        const float value = spinner->GetCurrentValue();
        // A value of 12.0 reads "12", while 12.5 reads "12.500000", the fixed six decimals of
        // std::to_string.
        return value == std::trunc(value) ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    }
    if (auto* combo = dynamic_cast<ZELDlgCombo*>(widget)) {
        ZELUnicodeString line;
        combo->GetLine(line, combo->GetSelect());
        return line.ConvertToUTF8();
    }
    ADD_FAILURE() << "the page has no button, editor, spinner or combo \"" << name << "\"";
    return {};
}

Applied IdentPageTest::Commit() {
    editor_->CommitEditor();
    const zelbench::SessionState& session = zelbench::Session();
    // The last request may stem from an earlier commit or refresh when this one made none.
    return {session.identificationString,
            session.environmentRequests.empty() ? std::string() : session.environmentRequests.back()};
}

} // namespace identpage
