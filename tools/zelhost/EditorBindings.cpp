/*
 * Lets scripts create, build, query and release settings editors and the factories that make them.
 * An editor handle carries an index into the binding state's list of editors, and a factory handle
 * carries only an interface name, which is looked up again when the factory is used. Releasing an
 * editor empties its entry but keeps its place, so other handles stay right. Pages built under an
 * options frame are recorded in the same state until CloseOptionsDialog destroys them, and are
 * checked for being alive before they are used.
 */
#include "EditorBindings.h"

#include "BindingState.h"
#include "OptionsDialog.h"
#include "WidgetBindings.h"

#include "ZELDlgFrame.h"
#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/WidgetIdentity.h"

#include <memory>

namespace zelhost::editors {

namespace {

std::string KnownComponents() {
    std::string known;
    for (const std::string& name : zelbench::ComponentNames())
        known += (known.empty() ? "" : ", ") + name;
    return known;
}

// A reference of the object modeler, given back when it goes.
struct Reference {
    // Takes over a reference the caller already holds and adds none; null is allowed. A copy would
    // release the same reference twice, so copying is deleted.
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
    // Components are asked in the order ComponentNames lists them. An answer that is not a
    // ZELIGenericFactory is given back at the end of its round by its Reference. Callers may cast
    // the object they receive without a null test, since only one that passed this cast is
    // returned.
    for (const std::string& component : zelbench::ComponentNames()) {
        auto answer = std::make_unique<Reference>(
            zelbench::Component(component)->QueryInterface(interfaceName.c_str()));
        if (dynamic_cast<ZELIGenericFactory*>(answer->object)) return answer;
    }
    call.Error("no host component answers the factory interface \"" + interfaceName +
               "\" (host.factoriesOf lists those of a component)");
}

Value EditorValue(BindingState& state, ZELIUserSettings* editor, std::string description) {
    // A missing editor becomes the script's null and takes no entry. Otherwise the handle's id is
    // the new last index, 0 for the first editor. The push may move the entries, so references to
    // them must be fetched afterwards.
    if (!editor) return Value::Null();
    state.editors.push_back(EditorEntry{editor, std::move(description)});
    return Value::Of(zelscript::Handle{kEditor, state.editors.size() - 1, {}});
}

// An object that the factory created, as an editor: through "ZELIUserSettings", or null.
ZELIUserSettings* AsEditor(ZELBaseUnknown* created) {
    if (!created) return nullptr;
    if (auto* editor = dynamic_cast<ZELIUserSettings*>(created)) return editor;
    // From here the created object is no longer needed: its reference is given back on return,
    // while the editor found by QueryInterface carries its own. When the object is an editor
    // itself, it is returned above with its reference untouched.
    const Reference original(created);
    ZELBaseUnknown* answer = created->QueryInterface("ZELIUserSettings");
    if (auto* editor = dynamic_cast<ZELIUserSettings*>(answer)) return editor;
    if (answer) answer->Release();
    return nullptr;
}

// Also answers entries whose editor was released, so that a script can still ask for their page or
// text. SelfEditor adds the check for calls that need a living editor.
EditorEntry& SelfEntry(const Call& call) {
    const zelscript::Handle& handle = call.Self(kEditor);
    std::vector<EditorEntry>& editors = StateOf(call).editors;
    if (handle.id >= editors.size()) call.Error("no such editor");
    return editors[handle.id];
}

// Builds the editor's page in the options dialog; a build that makes no page leaves the last one.
void BuildPage(BindingState& state, EditorEntry& entry) {
    const zelbench::OptionsPage built = zelbench::BuildOptionsPage(*entry.editor);
    if (!built.page) return;
    // Recorded even when the editor already had a page: the entry remembers only the newest, but
    // CloseOptionsDialog must find the earlier frames too.
    state.optionsPages.push_back(built);
    entry.page = built.page;
    entry.pageSerial = built.pageSerial;
}

const std::string& FactoryName(const Call& call) {
    return call.Self(kFactory).key;
}

} // namespace

ZELIUserSettings& SelfEditor(const Call& call) {
    EditorEntry& entry = SelfEntry(call);
    if (!entry.editor) call.Error("the " + entry.description + " was released");
    return *entry.editor;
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
    // Called only to fail early when no component answers. The reference is given back at once,
    // and the handle keeps just the name.
    QueryFactory(call, interfaceName);
    return Value::Of(zelscript::Handle{kFactory, 0, interfaceName});
}

Value Editor(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    return EditorValue(StateOf(call), zelbench::CreateEditor(name), "editor " + name);
}

Value Open(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    Value editor = EditorValue(StateOf(call), zelbench::CreateEditor(name), "editor " + name);
    if (editor.type == Value::Type::Handle) {
        // The entry is fetched after EditorValue has added it, because adding can move the list.
        // The page is built before RefreshEditor is called.
        EditorEntry& entry = StateOf(call).editors[editor.handle.id];
        BuildPage(StateOf(call), entry);
        entry.editor->RefreshEditor();
    }
    return editor;
}

// Each editor that the options dialog creates is built under a fresh options frame, as the dialog opens
// it, and given back at once with its page.
Value EditorsWithoutPage(Call&) {
    std::vector<std::string> without;
    for (const std::string& name : zelbench::EditorClasses()) {
        // Only NoPage puts a name on the list. A page that did open is closed before the next
        // editor is tried, so two are not open together.
        OptionsDialog::Tab tab;
        const OptionsDialog::Opened opened = OptionsDialog::OpenTab(name, tab);
        if (opened == OptionsDialog::Opened::NoPage) without.push_back(name);
        if (opened == OptionsDialog::Opened::Page) OptionsDialog::CloseTab(tab);
    }
    return Value::Strings(without);
}

Value LiveEditors(Call&) {
    return Value::Of(zelbench::LiveEditors());
}

// The options dialog closes: its frames, and the pages in them, are destroyed; the editors stay.
Value CloseOptionsDialog(Call& call) {
    auto& pages = StateOf(call).optionsPages;
    // A frame may already have been destroyed some other way, so it is deleted only while still
    // alive. Clearing the list afterwards leaves nothing for a second call to delete.
    for (const zelbench::OptionsPage& shown : pages)
        if (zelbench::Alive(shown.frame, shown.frameSerial)) delete shown.frame;
    pages.clear();
    return {};
}

// --- factories

Value Support(Call& call) {
    const std::string name = call.Text(0, "the editor name");
    const auto factory = QueryFactory(call, FactoryName(call));
    return Value::Of(static_cast<int>(
        dynamic_cast<ZELIGenericFactory*>(factory->object)->Support(ZELUnicodeString(name))));
}

Value Create(Call& call) {
    const std::string interfaceName = call.Text(0, "the interface name");
    // Held in a local so that the factory stays referenced until the created object has been
    // turned into an editor.
    const auto factory = QueryFactory(call, FactoryName(call));
    ZELBaseUnknown* created =
        dynamic_cast<ZELIGenericFactory*>(factory->object)->Create(ZELUnicodeString(interfaceName));
    return EditorValue(StateOf(call), AsEditor(created), "editor created by " + FactoryName(call));
}

Value FactoryInterface(Call& call) {
    return Value::Of(FactoryName(call));
}

// --- editors

Value Build(Call& call) {
    ZELIUserSettings& editor = SelfEditor(call);
    const Value& parent = call.Arg(0);
    // An explicit null builds without a parent and records no page, while leaving the argument out
    // builds under a fresh options frame. Both first require an editor that is not released.
    if (parent.type == Value::Type::Null) {
        editor.BuildEditor(nullptr);
    } else if (parent.type == Value::Type::Undefined) {
        BuildPage(StateOf(call), SelfEntry(call));
    } else {
        call.TypeError("the parent must be null (no parent) or left out (a fresh options frame), not " +
                       parent.Describe());
    }
    return {};
}

Value Release(Call& call) {
    // SelfEditor refuses an editor already released, so a second call cannot give the reference
    // back twice. Clearing the pointer afterwards is what makes that check work.
    SelfEditor(call).Release();
    SelfEntry(call).editor = nullptr;
    return {};
}

Value Page(Call& call) {
    const EditorEntry& entry = SelfEntry(call);
    // The entry keeps its page pointer after the page is destroyed, so it is tested together with
    // its serial first; a page that is gone answers null.
    if (!zelbench::Alive(entry.page, entry.pageSerial)) return Value::Null();
    return widgets::WidgetValue(StateOf(call), entry.page);
}

Value FactoryToString(Call& call) {
    return Value::Of("[factory " + FactoryName(call) + "]");
}

Value EditorToString(Call& call) {
    // An editor named X reads "[editor X]", and "[editor X, released]" once its pointer is
    // cleared.
    const EditorEntry& entry = SelfEntry(call);
    return Value::Of("[" + entry.description + (entry.editor ? "]" : ", released]"));
}

} // namespace zelhost::editors
