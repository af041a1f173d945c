// Every member of the script "host" object, with its kind and the function that implements it, and the
// members of the objects it hands out (widgets, editors, factories, repositories). This table is the one
// place that names them; the functions live in the units named after what they bind.
#include "HostObject.h"

#include "BindingState.h"
#include "EditorBindings.h"
#include "PageBindings.h"
#include "RepositoryBindings.h"
#include "SaveBindings.h"
#include "ServiceBindings.h"
#include "StyledBindings.h"
#include "WidgetBindings.h"

#include "ZELIUserSettings.h"
#include "zelbench/Features.h"
#include "zelbench/Metadata.h"
#include "zelbench/Services.h"
#include "zelbench/Session.h"

#include <array>
#include <memory>

namespace zelhost {

namespace {

using zelbench::EditabilityBench;
using zelbench::FeaturesBench;
using zelbench::MetadataBench;
using zelbench::PreferenceRepository;
using zelbench::Repository;
using zelbench::SessionBench;
using zelscript::Apply;
using zelscript::Function;
using zelscript::Member;
using zelscript::Object;
using zelscript::Property;
using zelscript::ReadOnly;

// Scripts reach these as host.editability. A FlagProperty names the bench member it stands for as
// a template argument and needs no function of its own; the others name a getter and a setter from
// the services bindings.
constexpr Member kEditability[] = {
    services::FlagProperty<zelbench::Editability, &EditabilityBench::available>("available"),
    Property("fromSettings", services::GetFromSettings, services::SetFromSettings),
    services::FlagProperty<zelbench::Editability, &EditabilityBench::fromSettingsFails>("fromSettingsFails"),
    Property("running", services::GetRunning, services::SetRunning),
    Property("applied", services::GetApplied, services::SetApplied),
    Property("lockChar", services::GetLockChar, services::SetLockChar),
    services::FlagProperty<zelbench::Editability, &EditabilityBench::locked>("locked"),
};

// The members of host.session. environmentRequests is the only one without a setter: a script can
// read it but not assign it. The flags follow the same pattern as those of host.editability, with
// SessionBench as the owner of the members.
constexpr Member kSession[] = {
    services::FlagProperty<zelbench::Session, &SessionBench::available>("available"),
    Property("environments", services::GetEnvironments, services::SetEnvironments),
    Property("current", services::GetCurrent, services::SetCurrent),
    ReadOnly("environmentRequests", services::EnvironmentRequests),
    services::FlagProperty<zelbench::Session, &SessionBench::teamBehavior>("teamBehavior"),
    services::FlagProperty<zelbench::Session, &SessionBench::imposedContext>("imposedContext"),
    services::FlagProperty<zelbench::Session, &SessionBench::metadataAvailable>("metadataAvailable"),
    services::FlagProperty<zelbench::Session, &SessionBench::listFails>("listFails"),
};

// Both entries are flags, so a further one takes a member of FeaturesBench and a line here, with
// no getter or setter to write.
constexpr Member kFeatures[] = {
    services::FlagProperty<zelbench::Features, &FeaturesBench::newTyping>("newTyping"),
    services::FlagProperty<zelbench::Features, &FeaturesBench::newPLMNewUI>("newPLMNewUI"),
};

// "failing" is a flag beside the list of types and is set independently of it; assigning "types"
// goes through SetTypes.
constexpr Member kMetadata[] = {
    Property("types", services::GetTypes, services::SetTypes),
    services::FlagProperty<zelbench::Metadata, &MetadataBench::failing>("failing"),
};

// The root table, which InstallHostObject hands over together with kClasses. The nested objects
// refer to the arrays above, so those have to be defined before it. A name may stand here once
// only, whichever group it belongs to, since a member listed twice makes the installation fail at
// start-up. A new member needs its function declared in one of the bindings headers and one line
// in this table.
constexpr Member kHost[] = {
    // Host services (host.args comes with the kernel's globals)
    Function("env", services::Env),
    Function("setEnv", services::SetEnv),
    Function("unsetEnv", services::UnsetEnv),
    Property("applicationFrame", services::GetApplicationFrame, services::SetApplicationFrame),
    Property("adminMode", services::GetAdminMode, services::SetAdminMode),
    Property("dumpMode", services::GetDumpMode, services::SetDumpMode),
    Object("editability", kEditability),
    Function("setRecordLevel", services::SetRecordLevel),
    Function("recordedLevel", services::RecordedLevel),
    Object("features", kFeatures),
    Object("session", kSession),
    ReadOnly("identificationString", services::IdentificationString),
    Property("attributesToShowPolicy", services::GetAttributesToShowPolicy,
             services::SetAttributesToShowPolicy),
    Object("metadata", kMetadata),
    Property("saveOptions", save::GetOptions, save::SetOptions),
    Function("savePreference", save::Preference),
    Function("setSavePreference", save::SetPreference),
    Function("debugHookCalls", save::DebugHookCalls),
    Function("boxes", services::Boxes),
    Function("takeBoxes", services::TakeBoxes),
    Function("probes", services::Probes),
    Function("traces", services::Traces),
    Function("checks", services::Checks),
    Function("closeRequests", services::CloseRequests),
    Function("render", widgets::Render),
    // Repositories
    Function("repository", repositories::RepositoryOf),
    Function("removeRepository", repositories::RemoveRepository),
    Function("addRepository", repositories::AddRepository),
    Function("preferenceRepository", repositories::PreferenceRepositoryOf),
    // Editors
    Function("factoriesOf", editors::FactoriesOf),
    Function("factory", editors::Factory),
    Function("editor", editors::Editor),
    Function("open", editors::Open),
    Function("editorsWithoutPage", editors::EditorsWithoutPage),
    Function("liveEditors", editors::LiveEditors),
    Function("closeOptionsDialog", editors::CloseOptionsDialog),
    // Widgets
    Function("find", widgets::HostFind),
    // Styled controls and the script-driven page
    Function("createStyledControl", styled::CreateStyledControl),
    Function("createPage", pages::CreatePage),
    ReadOnly("optionsDialog", pages::OptionsDialog),
};

// Self finds the repository that the handle stands for, and the templates combine it with a method
// of Repository. KeyValue serves the four reads by key (get, committed, saved, adminValue),
// LockChange serves lock and unlock, and Apply serves commit, rollback and reset, which need
// nothing but the repository. The remaining members have functions of their own; save is among
// them, so a change to Apply does not reach it.
constexpr Member kRepository[] = {
    ReadOnly("name", repositories::Name),
    Function("get", repositories::KeyValue<repositories::Self, &Repository::Get>),
    Function("set", repositories::Set),
    Function("unset", repositories::Unset),
    Function("committed", repositories::KeyValue<repositories::Self, &Repository::Committed>),
    Function("saved", repositories::KeyValue<repositories::Self, &Repository::Saved>),
    Function("adminValue", repositories::KeyValue<repositories::Self, &Repository::AdminValue>),
    Function("setAdminValue", repositories::SetAdminValue),
    Function("locked", repositories::Locked),
    Function("lock", repositories::LockChange<&Repository::Lock>),
    Function("unlock", repositories::LockChange<&Repository::Unlock>),
    Function("commit", Apply<repositories::Self, &Repository::Commit>),
    Function("rollback", Apply<repositories::Self, &Repository::Rollback>),
    Function("save", repositories::Save),
    Function("reset", Apply<repositories::Self, &Repository::Reset>),
    Function("keys", repositories::Keys),
    Function("toString", repositories::ToString),
};

// The same KeyValue template as above, with Preferences as the function that finds the object and
// PreferenceRepository as its type. This handle has no commit, rollback, reset or lock: a script
// that works with both kinds of repository can rely only on name, get, set, save, saved, keys and
// toString.
constexpr Member kPreferenceRepository[] = {
    ReadOnly("name", repositories::PreferenceName),
    Function("get", repositories::KeyValue<repositories::Preferences, &PreferenceRepository::Get>),
    Function("set", repositories::PreferenceSet),
    Function("has", repositories::PreferenceHas),
    Function("save", repositories::PreferenceSave),
    Function("saved", repositories::KeyValue<repositories::Preferences, &PreferenceRepository::Saved>),
    Function("keys", repositories::PreferenceKeys),
    Function("toString", repositories::PreferenceToString),
};

// "interfaceName" is read as a property, while "support" and "create" are called. A script gets
// such a handle from the host's factory members, not by naming the class.
constexpr Member kFactory[] = {
    ReadOnly("interfaceName", editors::FactoryInterface),
    Function("support", editors::Support),
    Function("create", editors::Create),
    Function("toString", editors::FactoryToString),
};

// The Apply entries go through SelfEditor, which raises an Error once the script has released the
// editor, so refresh, commit, cancel, reset and close all share that check. "close" calls
// CloseWindowFromEditor and is a different step from "release", which has its own function.
// "reset" calls ResetEditorToAdminValues, so it goes to the administrator's values.
constexpr Member kEditor[] = {
    Function("build", editors::Build),
    Function("refresh", Apply<editors::SelfEditor, &ZELIUserSettings::RefreshEditor>),
    Function("commit", Apply<editors::SelfEditor, &ZELIUserSettings::CommitEditor>),
    Function("cancel", Apply<editors::SelfEditor, &ZELIUserSettings::CancelEditor>),
    Function("reset", Apply<editors::SelfEditor, &ZELIUserSettings::ResetEditorToAdminValues>),
    Function("close", Apply<editors::SelfEditor, &ZELIUserSettings::CloseWindowFromEditor>),
    Function("release", editors::Release),
    ReadOnly("page", editors::Page),
    Function("toString", editors::EditorToString),
};

// Two arrays of members as one.
template <std::size_t first, std::size_t second>
constexpr std::array<Member, first + second> Joined(const std::array<Member, first>& a,
                                                    const std::array<Member, second>& b) {
    // Filled with empty members first and then assigned over, which requires Member to be
    // default-constructible and assignable in a constant expression.
    std::array<Member, first + second> joined{};
    // The members of a keep their positions, 0 to first - 1.
    for (std::size_t i = 0; i < first; ++i)
        joined[i] = a[i];
    // Those of b follow without a gap: joining the 33 members of kEveryWidget with one more puts
    // that one at index 33 of 34. Names are not compared here, so a name present in both arrays
    // passes the compiler and is refused only when the host object is installed.
    for (std::size_t i = 0; i < second; ++i)
        joined[first + i] = b[i];
    return joined;
}

// What every widget has; a type chooser's "type" is the type it has chosen, every other widget's the
// person's typing.
constexpr std::array kEveryWidget{
    ReadOnly("name", widgets::Name),
    ReadOnly("kind", widgets::Kind),
    ReadOnly("style", widgets::Style),
    ReadOnly("state", widgets::State),
    ReadOnly("checked", widgets::Checked),
    ReadOnly("sensitive", widgets::Sensitive),
    ReadOnly("visible", widgets::Visible),
    ReadOnly("title", widgets::Title),
    ReadOnly("text", widgets::Text),
    ReadOnly("value", widgets::SpinnerValue),
    ReadOnly("range", widgets::Range),
    ReadOnly("format", widgets::Format),
    ReadOnly("lines", widgets::Lines),
    ReadOnly("selection", widgets::Selection),
    ReadOnly("visibleWidth", widgets::VisibleWidth),
    ReadOnly("visibleHeight", widgets::VisibleHeight),
    ReadOnly("grid", widgets::Grid),
    ReadOnly("parent", widgets::Parent),
    ReadOnly("children", widgets::Children),
    Function("toString", widgets::ToString),
    Function("find", widgets::Find),
    Function("click", widgets::Action<zelbench::Click>),
    Function("setChecked", widgets::SetChecked),
    Function("spin", widgets::Spin),
    Function("select", widgets::Select),
    Function("activate", widgets::Activate),
    Function("pressOK", widgets::Action<zelbench::PressOK>),
    Function("pressApply", widgets::Action<zelbench::PressApply>),
    Function("pressClose", widgets::Action<zelbench::PressClose>),
    Function("closeWindow", widgets::Action<zelbench::CloseWindow>),
    // The script-driven page's own
    Function("add", pages::Add),
    Function("setTitle", pages::SetTitle),
    Function("onChange", pages::OnChange),
};
// "type" is a function here and a property in the type chooser's table. That is why it is missing
// from kEveryWidget: there it would meet the chooser's own "type" as a second member of the same
// name.
constexpr auto kWidget = Joined(kEveryWidget, std::array{Function("type", widgets::Type)});
// Built on kEveryWidget and not on kWidget, which already has a "type". A script therefore reads
// widget.type on a chooser, but calls widget.type(...) on the others.
constexpr auto kTypeChooser = Joined(kEveryWidget, std::array{ReadOnly("type", widgets::ChosenType),
                                                              Function("chooseType", widgets::ChooseType)});
// Built on kWidget, so a line editor keeps the typing function and gains finishEditing. Its class
// has "widget" as the prefix in errors, like the two other widget classes, so a message does not
// tell which of the three tables was used.
constexpr auto kLineEditor = Joined(kWidget, std::array{Function("finishEditing", styled::FinishEditing)});

// A class of its own that takes nothing from kEveryWidget: a styled control has no click, text or
// children, and its find, style and toString are those of the styled bindings, not the widget
// functions of the same names.
constexpr Member kStyledControl[] = {
    ReadOnly("style", styled::Style),
    ReadOnly("view", styled::View),
    Function("find", styled::Find),
    Function("pressAdd", styled::PressAdd),
    Function("initialize", styled::Initialize),
    Function("get", styled::Get),
    Function("set", styled::Set),
    Function("dispatch", styled::Dispatch),
    Function("release", styled::Release),
    Function("toString", styled::ToString),
};

// The classes of the handles that members give out; the second name prefixes their members in errors.
constexpr zelscript::Class kClasses[] = {
    {repositories::kRepository, "repository", kRepository},
    {repositories::kPreferenceRepository, "preferenceRepository", kPreferenceRepository},
    {editors::kFactory, "factory", kFactory},
    {editors::kEditor, "editor", kEditor},
    {widgets::kWidget, "widget", kWidget},
    {widgets::kTypeChooser, "widget", kTypeChooser},
    {widgets::kLineEditor, "widget", kLineEditor},
    {styled::kStyledControl, "styledControl", kStyledControl},
};

} // namespace

// The tables are constants with static storage, so they outlive every world they are installed in;
// only the BindingState is made anew for each call.
BindingState& InstallHostObject(ES::World& world) {
    // Held by a unique_ptr until it is handed over, so an exception on the way frees it.
    auto state = std::make_unique<BindingState>(world);
    // Taken before the move below, which leaves state null. The object itself does not change its
    // address when its owner changes, so the reference stays good.
    BindingState& kept = *state;
    // The qualification is needed: this calls the bench's function, which shares its name with the
    // one being defined. The world's side takes over ownership of the state here.
    zelbench::InstallHostObject(world, {kHost, kClasses}, std::move(state));
    // The caller gets a reference without ownership and must not use it after the world is gone.
    return kept;
}

} // namespace zelhost
