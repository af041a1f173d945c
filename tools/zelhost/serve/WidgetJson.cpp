#include "WidgetJson.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELImmTypeChooseFrame.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/WidgetIdentity.h"

#include <algorithm>
#include <utility>

namespace zelhost::serve {

namespace {

using nlohmann::json;

template <class Kind> bool Is(const ZELDialog& widget) {
    return dynamic_cast<const Kind*>(&widget) != nullptr;
}

// The toolkit class that the widget is, or derives from, most closely: what the browser draws it as.
// A page class or another module's widget is drawn as its toolkit base.
const char* BaseKind(const ZELDialog& widget) {
    using Test = bool (*)(const ZELDialog&);
    // Derived classes before their bases.
    static const std::pair<const char*, Test> kinds[] = {
        {"Lock", Is<ZELDlgLock>},
        {"CheckButton", Is<ZELDlgCheckButton>},
        {"RadioButton", Is<ZELDlgRadioButton>},
        {"Editor", Is<ZELDlgEditor>},
        {"Spinner", Is<ZELDlgSpinner>},
        {"Combo", Is<ZELDlgCombo>},
        {"SelectorList", Is<ZELDlgSelectorList>},
        {"Label", Is<ZELDlgLabel>},
        {"PushButton", Is<ZELDlgPushButton>},
        {"ToolsOptionsFrame", Is<ZELDlgToolsOptionsFrame>},
        {"TypeChooser", Is<ZELImmTypeChooseFrame>},
        {"Frame", Is<ZELDlgFrame>},
        {"Dialog", Is<ZELDlgDialog>},
        {"Notify", Is<ZELDlgNotify>},
        {"Window", Is<ZELDlgWindow>},
    };
    for (const auto& [name, test] : kinds)
        if (test(widget)) return name;
    return "Widget";
}

std::string Utf8(const ZELUnicodeString& text) {
    return text.ConvertToUTF8();
}

// The sides of its cell that a justification attaches the widget to, by name.
json Attachments(unsigned long justification) {
    static const std::pair<unsigned long, const char*> sides[] = {
        {ZELDlgAttachLeft, "left"},
        {ZELDlgAttachRight, "right"},
        {ZELDlgAttachTop, "top"},
        {ZELDlgAttachBottom, "bottom"},
    };
    json attached = json::array();
    for (const auto& [side, name] : sides)
        if (justification & side) attached.push_back(name);
    return attached;
}

json Grid(const ZELDialog& widget) {
    ZELDlgGridConstraints grid;
    if (!widget.GetGridConstraints(grid)) return nullptr;
    return {{"row", grid.row},
            {"column", grid.column},
            {"width", grid.width},
            {"height", grid.height},
            {"attached", Attachments(grid.justification)}};
}

// Whether each column of the widget's grid, as far as its children reach, grows with the widget.
json ResizableColumns(const ZELDialog& widget) {
    int columns = 0;
    for (int i = 0; i < widget.GetChildCount(); ++i) {
        ZELDlgGridConstraints grid;
        if (widget.GetChild(i)->GetGridConstraints(grid))
            columns = std::max(columns, grid.column + grid.width);
    }
    json resizable = json::array();
    for (int column = 0; column < columns; ++column)
        resizable.push_back(widget.IsGridColumnResizable(column) != 0);
    return resizable;
}

// What a person sees of the widget's own state, by what it is.
void AddState(const ZELDialog& widget, json& out) {
    if (const auto* lock = dynamic_cast<const ZELDlgLock*>(&widget)) {
        out["locked"] = lock->IsLocked() == 1;
    } else if (const auto* toggle = dynamic_cast<const ZELDlgToggleButton*>(&widget)) {
        out["state"] = toggle->GetState();
        out["checked"] = toggle->GetState() == ZELDlgChecked;
    } else if (const auto* editor = dynamic_cast<const ZELDlgEditor*>(&widget)) {
        out["text"] = Utf8(editor->GetText());
    } else if (const auto* spinner = dynamic_cast<const ZELDlgSpinner*>(&widget)) {
        out["value"] = spinner->GetCurrentValue();
        out["formatted"] = spinner->GetFormattedValue().Str();
        out["format"] = spinner->GetFormat().Str();
        out["range"] = spinner->HasRange() ? json{{"min", spinner->GetMinimum()},
                                                  {"max", spinner->GetMaximum()},
                                                  {"steps", spinner->GetSteps()}}
                                           : json(nullptr);
    } else if (const auto* lines = dynamic_cast<const ZELDlgLineList*>(&widget)) {
        json texts = json::array(), selection = json::array();
        for (int i = 0; i < lines->GetLineCount(); ++i) {
            ZELUnicodeString line;
            lines->GetLine(line, i);
            texts.push_back(Utf8(line));
            if (lines->IsSelect(i)) selection.push_back(i);
        }
        out["lines"] = std::move(texts);
        out["selection"] = std::move(selection);
    } else if (const auto* box = dynamic_cast<const ZELDlgNotify*>(&widget)) {
        out["text"] = Utf8(box->GetText());
    } else if (dynamic_cast<const ZELImmTypeChooseFrame*>(&widget)) {
        // The chosen type among those the metadata offers, which a person picks from.
        out["type"] = zelbench::ChosenType(&widget);
        json types = json::array();
        for (const zelbench::ObjectType& type : zelbench::Metadata().types)
            types.push_back(type.name);
        out["types"] = std::move(types);
    }
}

// Whether the administrator locked the setting that the widget edits, for a widget that has a padlock.
void AddSettingLock(const ZELDialog& widget, json& out) {
    if (const ZELDlgLock* lock = zelbench::LockOf(&widget)) out["settingLocked"] = lock->IsLocked() == 1;
}

} // namespace

json WidgetTree(const ZELDialog& widget) {
    json out = {
        {"id", zelbench::WidgetSerial(&widget)},
        {"kind", zelbench::KindOf(&widget)},
        {"base", BaseKind(widget)},
        {"name", widget.GetName().Str()},
        {"title", Utf8(widget.GetTitle())},
        {"style", widget.GetStyle()},
        {"sensitive", widget.GetSensitivity() == ZELDlgSensitive},
        {"visible", widget.GetVisibility() == ZELDlgShow},
        {"grid", Grid(widget)},
        {"visibleWidth", widget.GetVisibleTextWidth()},
        {"visibleHeight", widget.GetVisibleTextHeight()},
    };
    AddState(widget, out);
    AddSettingLock(widget, out);
    if (widget.GetChildCount() > 0) out["columns"] = ResizableColumns(widget);
    json children = json::array();
    for (int i = 0; i < widget.GetChildCount(); ++i)
        children.push_back(WidgetTree(*widget.GetChild(i)));
    out["children"] = std::move(children);
    return out;
}

} // namespace zelhost::serve
