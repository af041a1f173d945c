/*
 * Turns a widget's view, taken as a snapshot by zelbench::ViewOf, into nested JSON objects.
 * WidgetTree takes the view once for the root, and Tree then recurses through the child views.
 * Each object gets the same common keys first, then keys that depend on the widget's kind, then
 * the lock of its setting, and its children last. Nothing here changes a widget.
 */
#include "WidgetJson.h"

#include "ZELDlgLock.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/WidgetIdentity.h"
#include "zelbench/WidgetView.h"

#include <utility>

namespace zelhost::serve {

namespace {

using nlohmann::json;
using zelbench::WidgetKind;
using zelbench::WidgetView;

// The sides of its cell that a justification attaches the widget to, by name.
json Attachments(unsigned long justification) {
    static const std::pair<unsigned long, const char*> sides[] = {
        {ZELDlgAttachLeft, "left"},
        {ZELDlgAttachRight, "right"},
        {ZELDlgAttachTop, "top"},
        {ZELDlgAttachBottom, "bottom"},
    };
    // Starts as an array so that a justification with none of the four bits gives [] and not null.
    // Left and top together give ["left","top"], in the order of the table.
    json attached = json::array();
    for (const auto& [side, name] : sides)
        if (justification & side) attached.push_back(name);
    return attached;
}

json Grid(const WidgetView& view) {
    // A widget without a grid place gets a JSON null, so the "grid" key is present either way.
    if (!view.grid) return nullptr;
    const ZELDlgGridConstraints& grid = *view.grid;
    return {{"row", grid.row},
            {"column", grid.column},
            {"width", grid.width},
            {"height", grid.height},
            {"attached", Attachments(grid.justification)}};
}

// What a person sees of the widget's own state, by what it is.
void AddState(const WidgetView& view, json& out) {
    switch (view.kind) {
    case WidgetKind::Lock:
        out["locked"] = view.checked;
        break;
    case WidgetKind::CheckButton:
    case WidgetKind::RadioButton:
        out["state"] = view.state;
        out["checked"] = view.checked;
        break;
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
    case WidgetKind::Notify:
        out["text"] = view.text;
        break;
    case WidgetKind::Spinner:
        out["value"] = view.value;
        out["formatted"] = view.formatted;
        out["format"] = view.format;
        // Without a range the key is still written, as null. The explicit json(nullptr) gives both
        // branches of the conditional the same type.
        out["range"] = view.range ? json{{"min", view.range->minimum},
                                         {"max", view.range->maximum},
                                         {"steps", view.range->steps}}
                                  : json(nullptr);
        break;
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
        out["lines"] = view.lines;
        out["selection"] = view.selection;
        break;
    case WidgetKind::ZELImmTypeChooseFrame: {
        // The chosen type among those the metadata offers, which a person picks from.
        out["type"] = view.chosenType;
        json types = json::array();
        for (const zelbench::ObjectType& type : zelbench::Metadata().types)
            types.push_back(type.name);
        out["types"] = std::move(types);
        break;
    }
    // These kinds add nothing beyond the common keys. They are listed instead of covered by a
    // default, so that a compiler which warns about unhandled enumerators points here when a kind
    // is added.
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::Label:
    case WidgetKind::PushButton:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Widget:
        break;
    }
}

// Whether the administrator locked the setting that the widget edits, for a widget that has a padlock.
void AddSettingLock(const ZELDialog& widget, json& out) {
    // Without a padlock the key is left out altogether, which differs from false: false means
    // there is a padlock and IsLocked returned something other than 1.
    if (const ZELDlgLock* lock = zelbench::LockOf(&widget)) out["settingLocked"] = lock->IsLocked() == 1;
}

json Tree(const WidgetView& view) {
    json out = {
        {"id", zelbench::WidgetSerial(view.widget)},
        {"kind", view.className},
        {"base", zelbench::KindName(view.kind)},
        {"name", view.name},
        {"title", view.title},
        {"style", view.style},
        {"sensitive", view.sensitive},
        {"visible", view.visible},
        {"grid", Grid(view)},
        {"visibleWidth", view.visibleWidth},
        {"visibleHeight", view.visibleHeight},
    };
    AddState(view, out);
    AddSettingLock(*view.widget, out);
    // Written only for a widget with children, whereas "children" is written for a leaf too, as an
    // empty array.
    if (!view.children.empty()) out["columns"] = view.resizableColumns;
    json children = json::array();
    for (const WidgetView& child : view.children)
        children.push_back(Tree(child));
    out["children"] = std::move(children);
    return out;
}

} // namespace

json WidgetTree(const ZELDialog& widget) {
    return Tree(zelbench::ViewOf(widget));
}

} // namespace zelhost::serve
