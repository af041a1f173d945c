#include "ZELVidCtlView.h"

#include "ZELDlgLabel.h"
#include "ZELDlgPushButton.h"
#include "ZELSYPEventHandler.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtl.h"
#include "ZELVidCtlLineEditor.h"
#include "base/Diagnostics.h"
#include "dialog/TextResources.h"
#include "styled/StyleSheet.h"
#include "styled/StyledClasses.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using standin::styled::StyleChild;
using standin::styled::StyleText;

// The stand-in's own: hidden, although the exported class encloses it.
class __attribute__((visibility("hidden"))) ZELVidCtlView::Layout {
public:
    enum class Where { Title, Help };
    // A child that shows a published property of the control.
    struct Shown {
        ZELDialog* child;
        Where where;
        std::string property;
    };
    // A child's event, bound to a handler of the control, which the view holds a reference to.
    struct Binding {
        ZELSYPEventHandler* handler;
        const ZELMetaClass* argumentsClass;
    };

    explicit Layout(ZELVidCtlView& view) : view_(view) {}

    // The children of the style for control, whose class description may be null.
    void Build(const std::string& file, const std::vector<StyleChild>& children, ZELVidCtl& control,
               const ZELSYPMetaClassBuilder* description) {
        file_ = file;
        for (const StyleChild& child : children)
            Add(child, control, description);
    }

    void Put(ZELDialog* child, Where where, const ZELUnicodeString& text) {
        if (where == Where::Title)
            child->SetTitle(text);
        else
            helps[child] = text;
    }

    // Reads the property of control into the child; a getter that fails leaves what the child shows.
    static void Read(const ZELSYPMetaClassBuilder::Property& property, ZELVidCtl& control, Layout& layout,
                     const Shown& shown) {
        ZELUnicodeString value;
        if (ZEL_SUCCEEDED(property.get(&control, value))) layout.Put(shown.child, shown.where, value);
    }

    std::map<std::string, ZELDialog*, std::less<>> named;
    std::map<const ZELDialog*, ZELUnicodeString> helps;
    std::vector<Shown> shown;
    std::vector<Binding> bindings;

private:
    void Report(int line, const std::string& message) const { standin::base::Report(file_, line, message); }

    void Add(const StyleChild& item, ZELVidCtl& control, const ZELSYPMetaClassBuilder* description) {
        ZELDialog* child = nullptr;
        ZELNotification* event = nullptr;
        switch (item.kind) {
        case StyleChild::Kind::Label:
            child = new ZELDlgLabel(&view_, item.name, 0);
            break;
        case StyleChild::Kind::LineEditor: {
            auto* editor = new ZELVidCtlLineEditor(&view_, item.name, 0);
            if (item.characters > 0) editor->SetVisibleTextWidth(item.characters);
            event = editor->GetEditingFinishedNotification();
            child = editor;
            break;
        }
        case StyleChild::Kind::PushButton: {
            auto* button = new ZELDlgPushButton(&view_, item.name, 0);
            event = button->GetPushBActivateNotification();
            child = button;
            break;
        }
        }
        const ZELDlgGridConstraints& grid = item.grid;
        child->SetGridConstraints(grid.row, grid.column, grid.width, grid.height, grid.justification);
        named[item.name] = child;
        if (item.title) Show(child, Where::Title, *item.title, item.line, control, description);
        if (item.help) Show(child, Where::Help, *item.help, item.line, control, description);
        if (!item.handler.empty()) Bind(child, event, item, control, description);
    }

    void Show(ZELDialog* child, Where where, const StyleText& text, int line, ZELVidCtl& control,
              const ZELSYPMetaClassBuilder* description) {
        if (!text.property) {
            Put(child, where, ZELUnicodeString(text.text));
            return;
        }
        const ZELSYPMetaClassBuilder::Property* property =
            description ? description->FindPublishedProperty(text.text) : nullptr;
        if (!property) {
            Report(line, std::string("the class ") + control.IsA() + " publishes no property \"" + text.text +
                             "\"; it is not shown");
            return;
        }
        shown.push_back({child, where, text.text});
        Read(*property, control, *this, shown.back());
    }

    void Bind(ZELDialog* child, ZELNotification* event, const StyleChild& item, ZELVidCtl& control,
              const ZELSYPMetaClassBuilder* description) {
        const ZELSYPMetaClassBuilder::EventHandler* record =
            description ? description->FindEventHandler(item.handler) : nullptr;
        ZELSYPEventHandler* handler = record ? record->create(&control) : nullptr;
        if (!handler) {
            Report(item.line, std::string("the class ") + control.IsA() +
                                  (record ? " made no event handler \"" : " has no event handler \"") +
                                  item.handler + "\" for the control; the event goes nowhere");
            return;
        }
        const auto index =
            reinterpret_cast<ZELCommandClientData>(static_cast<std::uintptr_t>(bindings.size()));
        bindings.push_back({handler, record->argumentsClass});
        view_.AddAnalyseNotificationCB(child, event, (ZELCommandMethod)&ZELVidCtlView::OnBoundEvent, index);
    }

    ZELVidCtlView& view_;
    std::string file_;
};

ZELVidCtlView::ZELVidCtlView(ZELDialog* parent, ZELVidCtl& control, const ZELSYPMetaClassBuilder* description)
    : ZELDlgFrame(parent, control.IsA(), 0), layout_(new Layout(*this)) {
    standin::dialog::TextResources& resources = standin::dialog::TheTextResources();
    const std::string style = control.GetCustomStyle().Str();
    const std::string place = resources.Directory() + "/styles";
    const standin::styled::StyleSheet* sheet = resources.Style(style);
    if (!sheet) {
        standin::base::Report(
            place, 0, "no style \"" + style + "\" here; the control " + control.IsA() + " has no children");
        return;
    }
    const std::string variant = control.GetCustomStyleVariant().Str();
    const std::string fallback = control.GetFallbackVariant().Str();
    const std::vector<StyleChild>* children = sheet->Variant(variant);
    if (!children && !fallback.empty()) children = sheet->Variant(fallback);
    if (!children) {
        standin::base::Report(sheet->Path(), 0,
                              "no variant \"" + variant + "\"" +
                                  (fallback.empty() ? "" : " nor \"" + fallback + "\"") + "; the control " +
                                  control.IsA() + " has no children");
        return;
    }
    layout_->Build(sheet->Path(), *children, control, description);
}

ZELVidCtlView::~ZELVidCtlView() {
    // The handlers must be released before layout_ is deleted, as the list of them lives in it.
    for (const Layout::Binding& binding : layout_->bindings)
        binding.handler->Release();
    delete layout_;
}

ZELDialog* ZELVidCtlView::GetNamedChild(const ZELString& name) const {
    auto it = layout_->named.find(name.Str());
    return it == layout_->named.end() ? nullptr : it->second;
}

// A child without a help text, or one that the view does not know, gives an empty string.
ZELUnicodeString ZELVidCtlView::GetShortHelp(const ZELDialog* child) const {
    auto it = layout_->helps.find(child);
    return it == layout_->helps.end() ? ZELUnicodeString() : it->second;
}

void ZELVidCtlView::ShowProperty(ZELVidCtl& control, const ZELString& property) {
    const ZELSYPMetaClassBuilder* description =
        standin::styled::TheStyledClasses().Description(control.IsA());
    const ZELSYPMetaClassBuilder::Property* published =
        description ? description->FindPublishedProperty(property.Str()) : nullptr;
    if (!published) return;
    for (const Layout::Shown& shown : layout_->shown)
        if (shown.property == property.Str()) Layout::Read(*published, control, *layout_, shown);
}

void ZELVidCtlView::OnBoundEvent(ZELCommand* sender, ZELNotification*, ZELCommandClientData data) {
    // Undoes the casts made in Bind, giving back the position in bindings.
    const auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(data));
    if (index >= layout_->bindings.size()) return;
    // A copy: the handler may destroy this view, whose handler it holds for the call.
    const Layout::Binding binding = layout_->bindings[index];
    // Must stay the last step, since the view and its layout may be gone when the call returns.
    standin::styled::DispatchWithFreshArguments(*binding.handler, binding.argumentsClass, sender);
}
