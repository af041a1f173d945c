// The editor framework as scripts see it: the factories that the host components answer, and the editors
// they create, driven through "ZELIUserSettings" as the options dialog drives them.
#include "WidgetBindings.h"

#include "ZELDlgFrame.h"
#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/WidgetIdentity.h"

namespace zelhost {

using script::Call;
using script::Value;

namespace {

constexpr const char* kFactory = "Factory";
constexpr const char* kEditor = "Editor";
// The host components that libraries extend with factories, in the order a factory is looked for.
constexpr const char* kComponents[] = {"ZELUserSettingsManager", "ZELEditorManager", "ZELEditorManager2"};

std::string KnownComponents() {
    std::string known;
    for (const char* name : kComponents)
        known += std::string(known.empty() ? "" : ", ") + name;
    return known;
}

// A reference of the object modeler, given back when it goes.
struct Reference {
    explicit Reference(ZELBaseUnknown* object) : object(object) {}
    ~Reference() {
        if (object) object->Release();
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    ZELBaseUnknown* object;
};

// The factory interface as the first host component answering it gives it; an Error when none does.
std::unique_ptr<Reference> QueryFactory(const Call& call, const std::string& interfaceName) {
    for (const char* component : kComponents) {
        auto answer = std::make_unique<Reference>(
            zelbench::Component(component)->QueryInterface(interfaceName.c_str()));
        if (dynamic_cast<ZELIGenericFactory*>(answer->object)) return answer;
    }
    call.Error("no host component answers the factory interface \"" + interfaceName +
               "\" (host.factoriesOf lists those of a component)");
}

Value EditorValue(BindingState& state, ZELIUserSettings* editor, std::string description) {
    if (!editor) return Value::Null();
    state.editors.push_back(EditorEntry{editor, std::move(description)});
    return Value::Of(script::Handle{kEditor, state.editors.size() - 1, {}});
}

// An object that the factory created, as an editor: through "ZELIUserSettings", or null.
ZELIUserSettings* AsEditor(ZELBaseUnknown* created) {
    if (!created) return nullptr;
    if (auto* editor = dynamic_cast<ZELIUserSettings*>(created)) return editor;
    const Reference original(created);
    ZELBaseUnknown* answer = created->QueryInterface("ZELIUserSettings");
    if (auto* editor = dynamic_cast<ZELIUserSettings*>(answer)) return editor;
    if (answer) answer->Release();
    return nullptr;
}

EditorEntry& SelfEntry(const Call& call) {
    const script::Handle& handle = call.Self(kEditor);
    std::vector<EditorEntry>& editors = StateOf(call).editors;
    if (handle.id >= editors.size()) call.Error("no such editor");
    return editors[handle.id];
}

ZELIUserSettings& SelfEditor(const Call& call) {
    EditorEntry& entry = SelfEntry(call);
    if (!entry.editor) call.Error("the " + entry.description + " was released");
    return *entry.editor;
}

// Builds the editor's page under a fresh options frame, as the options dialog does; a frame left empty
// (an editor without a page, or none built) is not kept.
void Build(BindingState& state, EditorEntry& entry) {
    ZELDlgFrame* frame = zelbench::NewOptionsFrame();
    const unsigned long frameSerial = zelbench::WidgetSerial(frame);
    entry.editor->BuildEditor(frame);
    if (zelbench::WidgetSerial(frame) != frameSerial) return;
    if (frame->GetChildCount() == 0) {
        delete frame;
        return;
    }
    state.frames.emplace_back(frame, frameSerial);
    entry.page = frame->GetChild(frame->GetChildCount() - 1);
    entry.pageSerial = zelbench::WidgetSerial(entry.page);
}

// --- host members

Value FactoriesOf(Call& call) {
    const std::string component = call.Text(0, "the component name");
    if (!zelbench::Component(component))
        call.Error("no host component \"" + component + "\" (known: " + KnownComponents() + ")");
    return Value::Strings(zelbench::FactoriesOf(component));
}

Value Factory(Call& call) {
    const std::string interfaceName = call.Text(0, "the factory interface name");
    QueryFactory(call, interfaceName);
    return Value::Of(script::Handle{kFactory, 0, interfaceName});
}

Value Editor(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    return EditorValue(StateOf(call), zelbench::CreateEditor(name), "editor " + name);
}

Value Open(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    Value editor = EditorValue(StateOf(call), zelbench::CreateEditor(name), "editor " + name);
    if (editor.type == Value::Type::Handle) {
        EditorEntry& entry = StateOf(call).editors[editor.handle.id];
        Build(StateOf(call), entry);
        entry.editor->RefreshEditor();
    }
    return editor;
}

Value LiveEditors(Call&) {
    return Value::Of(zelbench::LiveEditors());
}

// The options dialog closes: its frames, and the pages in them, are destroyed; the editors stay.
Value CloseOptionsDialog(Call& call) {
    auto& frames = StateOf(call).frames;
    for (const auto& [frame, serial] : frames)
        if (zelbench::WidgetSerial(frame) == serial) delete frame;
    frames.clear();
    return {};
}

// --- factories

const std::string& FactoryName(const Call& call) {
    return call.Self(kFactory).key;
}

Value Support(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    const auto factory = QueryFactory(call, FactoryName(call));
    return Value::Of(static_cast<int>(
        dynamic_cast<ZELIGenericFactory*>(factory->object)->Support(ZELUnicodeString(name))));
}

Value Create(Call& call) {
    const std::string interfaceName = call.Text(0, "the interface name");
    const auto factory = QueryFactory(call, FactoryName(call));
    ZELBaseUnknown* created =
        dynamic_cast<ZELIGenericFactory*>(factory->object)->Create(ZELUnicodeString(interfaceName));
    return EditorValue(StateOf(call), AsEditor(created), "editor created by " + FactoryName(call));
}

Value FactoryInterface(Call& call) {
    return Value::Of(FactoryName(call));
}

// --- editors

Value EditorBuild(Call& call) {
    ZELIUserSettings& editor = SelfEditor(call);
    const Value& parent = call.Arg(0);
    if (parent.type == Value::Type::Null) {
        editor.BuildEditor(nullptr);
    } else if (parent.type == Value::Type::Undefined) {
        Build(StateOf(call), SelfEntry(call));
    } else {
        call.TypeError("the parent must be null (no parent) or left out (a fresh options frame), not " +
                       parent.Describe());
    }
    return {};
}

Value EditorRelease(Call& call) {
    SelfEditor(call).Release();
    SelfEntry(call).editor = nullptr;
    return {};
}

Value EditorPage(Call& call) {
    const EditorEntry& entry = SelfEntry(call);
    if (!entry.page || zelbench::WidgetSerial(entry.page) != entry.pageSerial) return Value::Null();
    return WidgetValue(StateOf(call), entry.page);
}

Value FactoryToString(Call& call) {
    return Value::Of("[factory " + FactoryName(call) + "]");
}

Value EditorToString(Call& call) {
    const EditorEntry& entry = SelfEntry(call);
    return Value::Of("[" + entry.description + (entry.editor ? "]" : ", released]"));
}

constexpr script::Member kHostMembers[] = {
    script::Method("factoriesOf", FactoriesOf), script::Method("factory", Factory),
    script::Method("editor", Editor),           script::Method("open", Open),
    script::Method("liveEditors", LiveEditors), script::Method("closeOptionsDialog", CloseOptionsDialog),
};

constexpr script::Member kFactoryMembers[] = {
    script::Property("interfaceName", FactoryInterface),
    script::Method("support", Support),
    script::Method("create", Create),
    script::Method("toString", FactoryToString),
};

constexpr script::Member kEditorMembers[] = {
    script::Method("build", EditorBuild),
    script::Method("refresh", script::Apply<SelfEditor, &ZELIUserSettings::RefreshEditor>),
    script::Method("commit", script::Apply<SelfEditor, &ZELIUserSettings::CommitEditor>),
    script::Method("cancel", script::Apply<SelfEditor, &ZELIUserSettings::CancelEditor>),
    script::Method("reset", script::Apply<SelfEditor, &ZELIUserSettings::ResetEditorToAdminValues>),
    script::Method("close", script::Apply<SelfEditor, &ZELIUserSettings::CloseWindowFromEditor>),
    script::Method("release", EditorRelease),
    script::Property("page", EditorPage),
    script::Method("toString", EditorToString),
};

void Define(duk_context* ctx) {
    script::DefineMembers(ctx, "host", kHostMembers);
    script::DefineClass(ctx, kFactory, "factory", kFactoryMembers);
    script::DefineClass(ctx, kEditor, "editor", kEditorMembers);
}

ZELHOST_SCRIPT_BINDINGS(Define);

} // namespace

} // namespace zelhost
