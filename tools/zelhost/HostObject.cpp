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

using zelbench::EditabilityState;
using zelbench::FeatureState;
using zelbench::MetadataState;
using zelbench::PreferenceRepository;
using zelbench::Repository;
using zelbench::SessionState;
using zelscript::Apply;
using zelscript::Function;
using zelscript::Member;
using zelscript::Object;
using zelscript::Property;
using zelscript::ReadOnly;

// The members of host.editability. A plain flag names the field of EditabilityState as a template
// argument and needs no function of its own here, while a member with another kind of value names
// a getter and a setter. Each entry carries the script's name, then its documentation: title,
// description and example. The order of tests matters in the description of fromSettings: with
// HXNNOpenEditabilityMode at 1, HXNNOpenForbidEditionMode at 0 and both
// HXNNOpenWarnPessEditionMode and HXNNOpenWarningEditionMode at 1, it gives 4, because the former
// is tested first.
constexpr Member kEditability[] = {
    services::FlagProperty<zelbench::Editability, &EditabilityState::available>(
        "available", {"available", "Whether the editability manager's Get() yields a manager. Default true.",
                      "host.editability.available = false;"}),
    Property("fromSettings", services::GetFromSettings, services::SetFromSettings,
             {"fromSettings",
              "What GetEditabilityConfigurationFromSettings yields; null derives it from the working copy of "
              "\"JR4HXNNOpen\": 1 unless \"HXNNOpenEditabilityMode\" is 1, else 3, 4, 2 or 6 for the first "
              "of \"HXNNOpenForbidEditionMode\", \"HXNNOpenWarnPessEditionMode\", "
              "\"HXNNOpenWarningEditionMode\", \"HXNNOpenWarnOpportEditionMode\" that is 1, else 1. Default "
              "null.",
              "host.editability.fromSettings = 3;"}),
    services::FlagProperty<zelbench::Editability, &EditabilityState::fromSettingsFails>(
        "fromSettingsFails",
        {"fromSettingsFails", "Whether GetEditabilityConfigurationFromSettings fails. Default false.",
         "host.editability.fromSettingsFails = true;"}),
    Property("running", services::GetRunning, services::SetRunning,
             {"running", "The running editability configuration, a number. Default 1.",
              "print(host.editability.running);"}),
    Property("applied", services::GetApplied, services::SetApplied,
             {"applied", "Every configuration given to SetEditabilityConfiguration, in order. Default [].",
              "print(host.editability.applied.join(\", \"));"}),
    Property("lockChar", services::GetLockChar, services::SetLockChar,
             {"lockChar", "What GetLock yields, one character. Default \"V\".",
              "host.editability.lockChar = \"L\";"}),
    services::FlagProperty<zelbench::Editability, &EditabilityState::locked>(
        "locked", {"locked", "Set by the manager's Lock(), cleared by Unlock(). Default false.",
                   "if (host.editability.locked) print(\"locked\");"}),
};

// The members of host.session. Two flags describe different failures: available takes the whole
// service away, while listFails leaves it in place and makes only its listing fail, so a script
// can test both paths of a caller. The log environmentRequests is ReadOnly and cannot be assigned,
// unlike editability's applied, which has a setter. The flags name their field in SessionState;
// environments and current go through their own pairs of functions because they hold a list of
// objects and an identifier.
constexpr Member kSession[] = {
    services::FlagProperty<zelbench::Session, &SessionState::available>(
        "available", {"available", "Whether the session environment service exists. Default true.",
                      "host.session.available = false;"}),
    Property("environments", services::GetEnvironments, services::SetEnvironments,
             {"environments",
              "The environments the service lists, an array of {id, name}. Default three, beginning with "
              "{id: \"HXN\", ...}.",
              "host.session.environments = [{id: \"HXN\", name: \"Navigation\"}, {id: \"ENG\", name: "
              "\"Engineering\"}];"}),
    Property("current", services::GetCurrent, services::SetCurrent,
             {"current",
              "The current environment's identifier; SetCurrentEnvironment changes it. Default \"HXN\".",
              "host.session.current = \"ENG\";"}),
    ReadOnly("environmentRequests", services::EnvironmentRequests,
             {"environmentRequests", "The identifiers given to SetCurrentEnvironment, in order.",
              "print(host.session.environmentRequests.join(\" \"));"}),
    services::FlagProperty<zelbench::Session, &SessionState::teamBehavior>(
        "teamBehavior", {"teamBehavior", "Whether the session has the team behaviour. Default false.",
                         "host.session.teamBehavior = true;"}),
    services::FlagProperty<zelbench::Session, &SessionState::imposedContext>(
        "imposedContext", {"imposedContext", "Whether the session's context is imposed. Default false.",
                           "host.session.imposedContext = true;"}),
    services::FlagProperty<zelbench::Session, &SessionState::metadataAvailable>(
        "metadataAvailable",
        {"metadataAvailable", "Whether the session's metadata is available. Default true.",
         "host.session.metadataAvailable = false;"}),
    services::FlagProperty<zelbench::Session, &SessionState::listFails>(
        "listFails",
        {"listFails", "Whether ListEnvironments fails. Default false.", "host.session.listFails = true;"}),
};

// The members of host.features, both plain flags bound to fields of FeatureState. A further switch
// of that kind needs its field there and one entry here, but no getter or setter. The name is
// written three times in an entry, as the field, as the script's name and as the documentation's
// title, and nothing in this table checks that the three agree.
constexpr Member kFeatures[] = {
    services::FlagProperty<zelbench::Features, &FeatureState::newTyping>(
        "newTyping",
        {"newTyping", "The new-typing feature switch. Default false.", "host.features.newTyping = true;"}),
    services::FlagProperty<zelbench::Features, &FeatureState::newPLMNewUI>(
        "newPLMNewUI", {"newPLMNewUI", "The new user interface feature switch. Default false.",
                        "host.features.newPLMNewUI = true;"}),
};

// The members of host.metadata. The value of types is one object whose order carries meaning: for
// {Part: [...], Drawing: [...]} the chooser lists Part first and starts on it, and each array
// keeps the attributes in the order given. It therefore has a getter and setter of its own, while
// failing is a plain flag that makes the lookup fail whatever types holds.
constexpr Member kMetadata[] = {
    Property(
        "types", services::GetTypes, services::SetTypes,
        {"types",
         "The object types that the type chooser offers, in order, each name mapped to its attribute "
         "names in the service's own, unsorted order; the type chooser starts on the first. Default a few "
         "types.",
         "host.metadata.types = {Part: [\"Title\", \"Mass\"], Drawing: [\"Sheet\"]};"}),
    services::FlagProperty<zelbench::Metadata, &MetadataState::failing>(
        "failing", {"failing", "Whether GetMetadata fails. Default false.", "host.metadata.failing = true;"}),
};

// The members of host itself. A Function is called, a Property can be read and assigned, a
// ReadOnly can only be read, and an Object groups one of the arrays above, which must be defined
// before this one uses it. The table is constant and knows nothing of the running session:
// adminMode has its setter in every case, so the refusal on real stores that its text promises has
// to come from services::SetAdminMode. Likewise boxes and takeBoxes are separate functions because
// only the second forgets what it returned.
constexpr Member kHost[] = {
    // Host services (host.args comes with the kernel's globals)
    Function("env", services::Env,
             {"env(name)",
              "The process environment's variable as ZELGetEnv sees it, or null when it is not set.",
              "print(host.env(\"HOME\"));"}),
    Function(
        "setEnv", services::SetEnv,
        {"setEnv(name, value)",
         "Sets a variable of the process environment; variables read at library load were read before the "
         "script started.",
         "host.setEnv(\"PLMID_ShowAddAttBtn\", \"1\");"}),
    Function("unsetEnv", services::UnsetEnv,
             {"unsetEnv(name)", "Removes a variable from the process environment.",
              "host.unsetEnv(\"PLMID_ShowAddAttBtn\");"}),
    Property("applicationFrame", services::GetApplicationFrame, services::SetApplicationFrame,
             {"applicationFrame", "Whether ZELApplicationFrame::GetFrame() yields a frame. Default true.",
              "host.applicationFrame = false;"}),
    Property("adminMode", services::GetAdminMode, services::SetAdminMode,
             {"adminMode",
              "Whether the session is the administrator's: only then do lock widgets, Lock and Unlock change "
              "locks. Settable in the sandbox only; on real stores read-only, true only with --admin-mode.",
              "host.adminMode = true;"}),
    Property("dumpMode", services::GetDumpMode, services::SetDumpMode,
             {"dumpMode", "What ZELUserSettingsManager::ReadDumpMode() answers. Default 0.",
              "host.dumpMode = 1;"}),
    Object("editability", kEditability,
           {"editability", "The editability manager. A script may set each of its members.",
            "host.editability.running = 2;"}),
    Function(
        "setRecordLevel", services::SetRecordLevel,
        {"setRecordLevel(name, result, level)",
         "What GetRecordLevel(name, level) answers for that name: its result and the level. Default result "
         "0, level 1.",
         "host.setRecordLevel(\"HXNNOpen\", 0, 3);"}),
    Function("recordedLevel", services::RecordedLevel,
             {"recordedLevel(name)", "What SetRecordLevel stored for the name, or null if nothing.",
              "print(host.recordedLevel(\"HXNNOpen\"));"}),
    Object("features", kFeatures, {"features", "The feature switches.", "host.features.newTyping = true;"}),
    Object("session", kSession,
           {"session", "The session environment service.", "print(host.session.current);"}),
    ReadOnly("identificationString", services::IdentificationString,
             {"identificationString",
              "The last string given to ZELPLMUIUtilities::SetIdentificationString, or null.",
              "print(host.identificationString);"}),
    Property(
        "attributesToShowPolicy", services::GetAttributesToShowPolicy, services::SetAttributesToShowPolicy,
        {"attributesToShowPolicy",
         "What GetAttributesToShowPolicy yields; null derives it from the saved \"HXNShowAttributesString\". "
         "Default null.",
         "host.attributesToShowPolicy = \"Title&Owner\";"}),
    Object("metadata", kMetadata,
           {"metadata", "The metadata service that the type chooser reads.",
            "print(Object.keys(host.metadata.types));"}),
    Property("saveOptions", save::GetOptions, save::SetOptions,
             {"saveOptions", "The names of the active save options, an array. Default [].",
              "host.saveOptions = [\"SaveWithChildren\"];"}),
    Function("savePreference", save::Preference,
             {"savePreference(index)",
              "The save-preference service's value at that index, or undefined while it is unset.",
              "print(host.savePreference(15));"}),
    Function("setSavePreference", save::SetPreference,
             {"setSavePreference(index, value)",
              "Stores a save preference: true, or false when it could not be stored (a locked key, or the "
              "repository \"HXNPropagate\" removed); undefined as the value unsets it.",
              "host.setSavePreference(14, 1);"}),
    Function("debugHookCalls", save::DebugHookCalls,
             {"debugHookCalls()", "How many times the host's debug hook ZELImmersiveTarnDebug was called.",
              "print(host.debugHookCalls());"}),
    Function(
        "boxes", services::Boxes,
        {"boxes()",
         "The modal boxes shown so far, in order, each {name, style, parent, title, text} (parent is the "
         "parent widget's name). In a script, DisplayBlocked records the box and returns as if the user "
         "closed it.",
         "host.boxes().forEach(function (box) { print(box.name, box.text); });"}),
    Function("takeBoxes", services::TakeBoxes,
             {"takeBoxes()", "The modal boxes shown so far, as boxes() gives them, then forgets them.",
              "var shown = host.takeBoxes();"}),
    Function("probes", services::Probes,
             {"probes()", "The usage probes sent so far, in order, each an array of its five strings.",
              "print(host.probes().length);"}),
    Function(
        "traces", services::Traces,
        {"traces()", "The trace lines written so far, in order.", "print(host.traces().join(\"\\n\"));"}),
    Function("checks", services::Checks,
             {"checks()", "The check reports made so far, in order, each {variable, where}.",
              "print(host.checks().length);"}),
    Function("closeRequests", services::CloseRequests,
             {"closeRequests()", "The names of the editors that asked to close their window, in order.",
              "print(host.closeRequests().join(\" \"));"}),
    Function("render", widgets::Render,
             {"render([widget])", "The widget's tree as text; every top-level window without an argument.",
              "print(host.render(host.open(\"ZELHXNMainEditor\").page));"}),
    // Repositories
    Function("repository", repositories::RepositoryOf,
             {"repository(name)",
              "The setting repository of that name, or null when it is missing; every repository is found "
              "(created empty on first use) unless a script removed it.",
              "var open = host.repository(\"JR4HXNNOpen\");"}),
    Function("removeRepository", repositories::RemoveRepository,
             {"removeRepository(name)", "Makes the repository missing for the rest of the run.",
              "host.removeRepository(\"HXNPropagate\");"}),
    Function("addRepository", repositories::AddRepository,
             {"addRepository(name)", "Makes a removed repository present again.",
              "host.addRepository(\"HXNPropagate\");"}),
    Function("preferenceRepository", repositories::PreferenceRepositoryOf,
             {"preferenceRepository(name)",
              "The preference repository of that name, or null when it is missing.",
              "var logic = host.preferenceRepository(\"PLMBusinessLogic\");"}),
    // Editors
    Function("factoriesOf", editors::FactoriesOf,
             {"factoriesOf(component)",
              "The names of the library's factory interfaces that the host component answers through an "
              "extension.",
              "print(host.factoriesOf(\"ZELEditorManager\"));"}),
    Function("factory", editors::Factory,
             {"factory(interfaceName)",
              "The factory of that interface; an Error when no host component answers it.",
              "var factory = host.factory(host.factoriesOf(\"ZELUserSettingsManager\")[0]);"}),
    Function(
        "editor", editors::Editor,
        {"editor(name)",
         "The editor that the factory supporting name creates through \"ZELIUserSettings\", or null; not "
         "built yet.",
         "var editor = host.editor(\"ZELHXNMainEditor\");"}),
    Function("open", editors::Open,
             {"open(name)", "The editor, as editor(name) gives it, then built and refreshed; null when none.",
              "var page = host.open(\"ZELHXNMainEditor\").page;"}),
    Function(
        "editorsWithoutPage", editors::EditorsWithoutPage,
        {"editorsWithoutPage()",
         "The names of the editors that the options dialog creates but that build no page; each is built "
         "and given back as the dialog would.",
         "print(host.editorsWithoutPage());"}),
    Function("liveEditors", editors::LiveEditors,
             {"liveEditors()", "How many editor objects are alive.", "print(host.liveEditors());"}),
    Function("closeOptionsDialog", editors::CloseOptionsDialog,
             {"closeOptionsDialog()", "Destroys the options frames and their pages; the editors stay.",
              "host.closeOptionsDialog();"}),
    // Widgets
    Function("find", widgets::HostFind,
             {"find(name)",
              "The first widget of that name in every top-level window (pages and dialogs), depth first in "
              "creation order, or null.",
              "var dialog = host.find(\"AddAttribute\");"}),
    // Styled controls and the script-driven page
    Function(
        "createStyledControl", styled::CreateStyledControl,
        {"createStyledControl(className[, parent, row, column])",
         "Creates a control through the meta-class builder registered for the class, lays it out from its "
         "style in a view of its own, or in the parent widget of a script-driven page at that place of its "
         "grid, and yields it; null when no builder is known.",
         "var control = host.createStyledControl(\"BelvastCtlTweakerEditorWithButton\");"}),
    Function(
        "createPage", pages::CreatePage,
        {"createPage(name[, title])",
         "Makes a script-driven page, a frame of its own, and yields it; the options dialog shows it as a "
         "tab.",
         "var page = host.createPage(\"MyPage\", \"My preferences\");"}),
    ReadOnly("optionsDialog", pages::OptionsDialog,
             {"optionsDialog",
              "true while the script runs as the options dialog's page, false under zelhost run.",
              "if (!host.optionsDialog) print(\"run from the command line\");"}),
};

// The members of a setting repository's handle. A value passes through three stages: after
// set(key, 1), get gives 1, committed gives the former value until commit, and saved gives what
// the store file holds until save. The four readers get, committed, saved and adminValue are one
// template, KeyValue, with a different Repository method, and lock and unlock share LockChange in
// the same way. Apply serves the calls that need no arguments, commit, rollback and reset; save
// has a function of its own, as it reports success or refusal.
constexpr Member kRepository[] = {
    ReadOnly("name", repositories::Name,
             {"name", "The repository's name.", "print(host.repository(\"JR4HXNNOpen\").name);"}),
    Function(
        "get", repositories::KeyValue<repositories::Self, &Repository::Get>,
        {"get(key)",
         "The working copy's value: an integer, a string, or undefined. A locked key gives the administrator "
         "value; an unset one falls back to it in a user session.",
         "var mode = repo.get(\"HXNNOpenEditabilityMode\");"}),
    Function(
        "set", repositories::Set,
        {"set(key, value)",
         "Sets the working copy's value, an integer or a string: true, or false and nothing changed when the "
         "key is locked in a user session. A key that the schema declares takes only its type (else a "
         "TypeError) and its values (else a RangeError), naming the key; a name that the schema does not "
         "know "
         "is written with one warning on standard error that names the nearest known one.",
         "repo.set(\"HXNNOpenEditabilityMode\", 1);"}),
    Function("unset", repositories::Unset,
             {"unset(key)", "Removes the working copy's value: true, or false when the key is locked.",
              "repo.unset(\"HXNNOpenEditabilityMode\");"}),
    Function("committed", repositories::KeyValue<repositories::Self, &Repository::Committed>,
             {"committed(key)", "The committed copy's value, read as get reads.",
              "print(repo.committed(\"HXNNOpenEditabilityMode\"));"}),
    Function("saved", repositories::KeyValue<repositories::Self, &Repository::Saved>,
             {"saved(key)", "The value in the session's own store file, read now.",
              "print(repo.saved(\"HXNNOpenEditabilityMode\"));"}),
    Function("adminValue", repositories::KeyValue<repositories::Self, &Repository::AdminValue>,
             {"adminValue(key)", "The administrator store's value, or undefined.",
              "print(repo.adminValue(\"HXNNOpenEditabilityMode\"));"}),
    Function("setAdminValue", repositories::SetAdminValue,
             {"setAdminValue(key, value)",
              "Writes the administrator store's value, an integer or a string, at once (undefined removes "
              "it). In the sandbox always, on "
              "real stores only with --admin-mode; else an Error that names --admin-mode. Checked against "
              "the schema as set is.",
              "repo.setAdminValue(\"HXNNOpenEditabilityMode\", 1);"}),
    Function("locked", repositories::Locked,
             {"locked(key)", "Whether the administrator store locks the key.",
              "if (repo.locked(\"HXNNOpenEditabilityMode\")) print(\"locked\");"}),
    Function("lock", repositories::LockChange<&Repository::Lock>,
             {"lock(key)", "Locks the key in the administrator store, as setAdminValue may.",
              "repo.lock(\"HXNNOpenEditabilityMode\");"}),
    Function("unlock", repositories::LockChange<&Repository::Unlock>,
             {"unlock(key)", "Unlocks the key in the administrator store, as setAdminValue may.",
              "repo.unlock(\"HXNNOpenEditabilityMode\");"}),
    Function("commit", Apply<repositories::Self, &Repository::Commit>,
             {"commit()", "Makes the working copy the committed copy.", "repo.commit();"}),
    Function("rollback", Apply<repositories::Self, &Repository::Rollback>,
             {"rollback()", "Sets the working copy back to the committed copy.", "repo.rollback();"}),
    Function("save", repositories::Save,
             {"save()",
              "Saves the repository into the session's store: true, or false when the store refused.",
              "repo.commit(); repo.save();"}),
    Function("reset", Apply<repositories::Self, &Repository::Reset>,
             {"reset()", "Sets the working copy back to the administrator values, as a page's Reset does.",
              "repo.reset();"}),
    Function("keys", repositories::Keys,
             {"keys()",
              "The keys that hold a value (the session's or the administrator's) or a lock, sorted.",
              "repo.keys().forEach(function (key) { print(key, repo.get(key)); });"}),
    Function("toString", repositories::ToString,
             {"toString()", "The repository as text, with its name.", "print(String(repo));"}),
};

// The members of a preference repository's handle. It uses the same KeyValue template as the
// setting repository for get and saved, but with Preferences in place of Self to find the object
// behind the handle, so the two kinds cannot be mixed up in an entry without a type mismatch.
// There are no locks, no administrator values and no commit here: a script calls set and then
// save. The has entry asks for a type as well as a key, so a preference that holds a string is not
// present as an "int".
constexpr Member kPreferenceRepository[] = {
    ReadOnly("name", repositories::PreferenceName,
             {"name", "The preference repository's name.", "print(logic.name);"}),
    Function("get", repositories::KeyValue<repositories::Preferences, &PreferenceRepository::Get>,
             {"get(key)", "The preference's value: a number, a string, or undefined.",
              "print(logic.get(\"IdString\"));"}),
    Function("set", repositories::PreferenceSet,
             {"set(key, value)",
              "Sets the preference's value, an integer or a string, checked against the schema as a "
              "setting repository's set is.",
              "logic.set(\"IdString\", \"Plant-7\");"}),
    Function(
        "has", repositories::PreferenceHas,
        {"has(key, typeName)",
         "Whether the preference holds a value of that type, \"int\" or \"ZELUnicodeString\", as IsPresent "
         "answers.",
         "print(logic.has(\"IdString\", \"ZELUnicodeString\"));"}),
    Function("save", repositories::PreferenceSave,
             {"save()", "Saves the preferences: true, or false when the store refused.", "logic.save();"}),
    Function(
        "saved", repositories::KeyValue<repositories::Preferences, &PreferenceRepository::Saved>,
        {"saved(key)", "The saved value of the preference, read now.", "print(logic.saved(\"IdString\"));"}),
    Function("keys", repositories::PreferenceKeys,
             {"keys()", "The keys that hold a value, sorted.", "print(logic.keys());"}),
    Function("toString", repositories::PreferenceToString,
             {"toString()", "The preference repository as text, with its name.", "print(String(logic));"}),
};

// The members of a factory's handle. A script normally asks support(name) first and then
// create(interfaceName): the argument of the first is an editor's name, that of the second an
// interface's, such as "ZELIUserSettings". The result of support is the number 0 or 1 and not a
// boolean, so a comparison with === true would fail. An editor made by create has no page yet; its
// own build makes one.
constexpr Member kFactory[] = {
    ReadOnly("interfaceName", editors::FactoryInterface,
             {"interfaceName", "The factory interface it answers.", "print(factory.interfaceName);"}),
    Function("support", editors::Support,
             {"support(name)",
              "Whether the factory supports the editor name: 0 or 1, as the interface answers.",
              "print(factory.support(\"ZELHXNMainEditor\"));"}),
    Function("create", editors::Create,
             {"create(interfaceName)", "The editor that the factory creates through that interface, or null.",
              "var editor = factory.create(\"ZELIUserSettings\");"}),
    Function("toString", editors::FactoryToString,
             {"toString()", "The factory as text, with its interface.", "print(String(factory));"}),
};

// The members of an editor's handle. The five calls refresh, commit, cancel, reset and close go
// straight to the methods of ZELIUserSettings through Apply, with SelfEditor finding the editor,
// so each of them raises SelfEditor's Error once the script has released it. Pointers to those
// methods need the complete class, which is why ZELIUserSettings.h is included here although
// EditorBindings.h only declares the name. The usual order is build, refresh, then commit or
// cancel, and release at the end; host.open does the first two.
constexpr Member kEditor[] = {
    Function(
        "build", editors::Build,
        {"build([null])",
         "Builds the editor's page under a fresh options frame, as the options dialog opens it; build(null) "
         "passes no parent.",
         "editor.build();"}),
    Function("refresh", Apply<editors::SelfEditor, &ZELIUserSettings::RefreshEditor>,
             {"refresh()", "Refreshes the page from the settings.", "editor.refresh();"}),
    Function(
        "commit", Apply<editors::SelfEditor, &ZELIUserSettings::CommitEditor>,
        {"commit()", "Commits the page's changes, as the options dialog's OK does.", "editor.commit();"}),
    Function(
        "cancel", Apply<editors::SelfEditor, &ZELIUserSettings::CancelEditor>,
        {"cancel()", "Cancels the page's changes, as the options dialog's Cancel does.", "editor.cancel();"}),
    Function("reset", Apply<editors::SelfEditor, &ZELIUserSettings::ResetEditorToAdminValues>,
             {"reset()", "Resets the page to the administrator values, as the options dialog's Reset does.",
              "editor.reset();"}),
    Function("close", Apply<editors::SelfEditor, &ZELIUserSettings::CloseWindowFromEditor>,
             {"close()", "Closes the editor's window, as the editor does from within.", "editor.close();"}),
    Function("release", editors::Release,
             {"release()", "Releases the editor object.", "editor.release(); print(host.liveEditors());"}),
    ReadOnly("page", editors::Page,
             {"page", "The root widget of the page the editor built last, or null.",
              "print(host.render(editor.page));"}),
    Function("toString", editors::EditorToString,
             {"toString()", "The editor as text, with its name.", "print(String(editor));"}),
};

// Two arrays of members as one.
template <std::size_t first, std::size_t second>
constexpr std::array<Member, first + second> Joined(const std::array<Member, first>& a,
                                                    const std::array<Member, second>& b) {
    // The braces give every element a value at once. Before C++20 a constexpr function may not
    // contain an uninitialized variable, and the arrays below are built at compile time, so Member
    // must be default constructible and assignable in constant expressions.
    std::array<Member, first + second> joined{};
    // The first array keeps its indices, so members shared by several classes stand at the same
    // place in each joined table.
    for (std::size_t i = 0; i < first; ++i)
        joined[i] = a[i];
    // The second array follows without a gap: joining the 33 entries of kEveryWidget with one more
    // puts that one at index 33. Names are not compared, so a name present in both arrays would
    // appear twice in the result; the caller has to choose arrays that do not overlap.
    for (std::size_t i = 0; i < second; ++i)
        joined[first + i] = b[i];
    // Returned by value, so the result is an array of its own and holds no reference to the two
    // arguments. That allows the second argument to be a temporary, as in the calls below.
    return joined;
}

// What every widget has; a type chooser's "type" is the type it has chosen, every other widget's the
// person's typing.
constexpr std::array kEveryWidget{
    ReadOnly("name", widgets::Name, {"name", "The widget's name.", "print(widget.name);"}),
    ReadOnly("kind", widgets::Kind,
             {"kind",
              "The class name without its \"ZELDlg\" prefix: \"CheckButton\", \"RadioButton\", \"Editor\", "
              "\"Spinner\", \"Combo\", \"SelectorList\", \"Label\", \"PushButton\", \"Frame\", "
              "\"ToolsOptionsFrame\", \"Lock\", \"Dialog\", ...; other classes by their full name.",
              "if (widget.kind === \"CheckButton\") widget.click();"}),
    ReadOnly("style", widgets::Style, {"style", "The widget's style, a number.", "print(widget.style);"}),
    ReadOnly("state", widgets::State, {"state", "The raw state number.", "print(widget.state);"}),
    ReadOnly(
        "checked", widgets::Checked,
        {"checked", "Whether a check button, radio button or lock is checked.", "print(widget.checked);"}),
    ReadOnly("sensitive", widgets::Sensitive,
             {"sensitive",
              "Whether the widget is sensitive: a person's actions need it and its parents sensitive.",
              "if (widget.sensitive) widget.click();"}),
    ReadOnly("visible", widgets::Visible,
             {"visible", "Whether the widget is shown; of a dialog window, whether the window is open.",
              "print(host.find(\"AddAttribute\").visible);"}),
    ReadOnly("title", widgets::Title, {"title", "The widget's title.", "print(widget.title);"}),
    ReadOnly("text", widgets::Text,
             {"text", "The text of an editor.", "print(page.find(\"fldIdent\").text);"}),
    ReadOnly("value", widgets::SpinnerValue,
             {"value", "The value of a spinner.", "print(page.find(\"WarningSpinner\").value);"}),
    ReadOnly("range", widgets::Range,
             {"range", "The range of a spinner, {min, max, steps}.", "print(spinner.range.max);"}),
    ReadOnly("format", widgets::Format, {"format", "The format of a spinner.", "print(spinner.format);"}),
    ReadOnly("lines", widgets::Lines,
             {"lines", "The lines of a combo or selector list, an array of texts.",
              "print(combo.lines.join(\", \"));"}),
    ReadOnly("selection", widgets::Selection,
             {"selection", "The selected lines of a combo or selector list, an array of line indices.",
              "print(combo.lines[combo.selection[0]]);"}),
    ReadOnly("visibleWidth", widgets::VisibleWidth,
             {"visibleWidth", "The width the widget shows, in characters.", "print(widget.visibleWidth);"}),
    ReadOnly("visibleHeight", widgets::VisibleHeight,
             {"visibleHeight", "The height the widget shows, in lines.", "print(widget.visibleHeight);"}),
    ReadOnly(
        "grid", widgets::Grid,
        {"grid",
         "The widget's place in its parent's grid, {row, column, width, height, justification}, or null.",
         "print(widget.grid.row, widget.grid.column);"}),
    ReadOnly("parent", widgets::Parent,
             {"parent", "The parent widget, or null for a top-level window.", "print(widget.parent.name);"}),
    ReadOnly("children", widgets::Children,
             {"children", "The child widgets, in creation order.",
              "page.children.forEach(function (child) { print(child.kind, child.name); });"}),
    Function("toString", widgets::ToString,
             {"toString()", "The widget as text, with its kind and name, and whether it was destroyed.",
              "print(String(widget));"}),
    Function("find", widgets::Find,
             {"find(name)", "The first descendant of that name, depth first in creation order, or null.",
              "var ok = dialog.find(\"OK\");"}),
    Function(
        "click", widgets::Action<zelbench::Click>,
        {"click()",
         "A person's click: a check button toggles; a radio button becomes checked and the other radio "
         "buttons of its parent frame unchecked, only the clicked one notifying; a push button is "
         "activated; a lock widget toggles its setting's lock, in admin mode only. Like every action, it "
         "acts only on a widget that is shown and sensitive inside shown and sensitive parents (else an "
         "Error, nothing changed) and delivers its notification, then any posted meanwhile, synchronously.",
         "page.find(\"ControlPrivilegeAtOpenChkBtn\").click();"}),
    Function("setChecked", widgets::SetChecked,
             {"setChecked(checked)",
              "A person checks or unchecks the button; it notifies only when the state changes.",
              "button.setChecked(true);"}),
    Function("spin", widgets::Spin,
             {"spin(value)", "A person spins a spinner to the value.", "spinner.spin(500);"}),
    Function("select", widgets::Select,
             {"select(index or indices)",
              "A person selects the line, or the lines, of a combo or selector list.",
              "combo.select(1); list.select([0, 2]);"}),
    Function("activate", widgets::Activate,
             {"activate(index)", "A person double-clicks the line of a selector list.", "list.activate(0);"}),
    Function(
        "pressOK", widgets::Action<zelbench::PressOK>,
        {"pressOK()", "On a dialog window, a person presses OK.", "host.find(\"AddAttribute\").pressOK();"}),
    Function("pressApply", widgets::Action<zelbench::PressApply>,
             {"pressApply()", "On a dialog window, a person presses Apply.", "dialog.pressApply();"}),
    Function("pressClose", widgets::Action<zelbench::PressClose>,
             {"pressClose()", "On a dialog window, a person presses Close.", "dialog.pressClose();"}),
    Function("closeWindow", widgets::Action<zelbench::CloseWindow>,
             {"closeWindow()", "On a dialog window, a person closes the window with its close box.",
              "dialog.closeWindow();"}),
    // The script-driven page's own
    Function(
        "add", pages::Add,
        {"add(kind, name[, title, row, column])",
         "On a frame of a script-driven page, adds a \"Frame\", \"ToolsOptionsFrame\" (a titled section, as "
         "the library's pages have; what is added to it goes into its inner frame), \"Label\", "
         "\"CheckButton\", "
         "\"RadioButton\", \"PushButton\" or \"Editor\" and yields it.",
         "var box = page.add(\"CheckButton\", \"LightBtn\", \"Open light\", 0, 0);"}),
    Function("setTitle", pages::SetTitle,
             {"setTitle(text)", "On a script-driven page, sets the widget's title.",
              "status.setTitle(\"Saved\");"}),
    Function(
        "onChange", pages::OnChange,
        {"onChange(name)",
         "On a script-driven page, has the global function of that name called, without arguments, after "
         "each change the widget tells (a button's toggle or press, an editor's text, a line editor's end "
         "of an edit), in place of the function named before. What it throws is raised by the action that "
         "made the change, after the change.",
         "function lightChanged() { print(box.checked); }\nbox.onChange(\"lightChanged\");"}),
};
// An ordinary widget: the shared members and type as a function that enters text. The inner
// std::array deduces its element type and its size of 1 from the single entry, which gives 34
// members in all. The function is offered on every kind of ordinary widget, not just on editors,
// since the handle's class does not depend on the kind; whether the widget can take text is for
// widgets::Type to decide.
constexpr auto kWidget = Joined(
    kEveryWidget,
    std::array{Function("type", widgets::Type,
                        {"type(text)", "A person types the text into an editor, replacing what it held.",
                         "page.find(\"fldIdent\").type(\"PLM_ExternalID\");"})});
// Built on kEveryWidget and not on kWidget, because type means something else here: a read-only
// property with the chosen type's name. Starting from kWidget would put two entries named type
// into one table, a function and a property. With chooseType the table has 35 members. Its entry
// in kClasses has the same error prefix as an ordinary widget, "widget", so the class constant is
// what tells the two apart.
constexpr auto kTypeChooser = Joined(
    kEveryWidget,
    std::array{ReadOnly("type", widgets::ChosenType,
                        {"type", "The name of the type chosen.", "print(chooser.type);"}),
               Function("chooseType", widgets::ChooseType,
                        {"chooseType(name)",
                         "A person picks a type; the modified-type notification follows. An Error for a type "
                         "the metadata does not offer.",
                         "chooser.chooseType(\"Part\");"})});
// Built on kWidget, so it keeps type(text) and adds the end of the edit, for 35 members in all.
// The two are separate steps for a script: type enters the text and finishEditing raises the event
// that a handler bound to the end of editing waits for, so calling type alone does not show what
// such a handler does. The function comes from the styled bindings because the event belongs to
// the control's style.
constexpr auto kLineEditor = Joined(
    kWidget, std::array{Function("finishEditing", styled::FinishEditing,
                                 {"finishEditing()",
                                  "A person ends the edit, which raises the style's end-of-editing event.",
                                  "editor.type(\"Title\"); editor.finishEditing();"})});

// The members of a styled control's handle, which is not a widget and shares none of the widget
// arrays. Its style is a name, while a widget's style is a number, and the widget it is drawn in
// is reached through view. The names given to get, set and dispatch are resolved when the script
// runs, so new published properties or handlers need no entry here, and a misspelt one shows up
// only as an Error at the call. After release the view may still be on its page, but its events no
// longer reach the control.
constexpr Member kStyledControl[] = {
    ReadOnly("style", styled::Style, {"style", "The custom style's name.", "print(control.style);"}),
    ReadOnly("view", styled::View,
             {"view", "The widget the control is laid out in.", "print(control.view.kind);"}),
    Function("find", styled::Find,
             {"find(name)", "A named child of the style, or null.",
              "var editor = control.find(\"AttributesEditor\");"}),
    Function("pressAdd", styled::PressAdd,
             {"pressAdd()", "A person presses the style's add button, which raises its event.",
              "control.pressAdd();"}),
    Function("initialize", styled::Initialize,
             {"initialize()", "The toolkit's call that fills the editor text.", "control.initialize();"}),
    Function(
        "get", styled::Get,
        {"get(property)",
         "A published string property, through the toolkit's introspection; an Error naming what the class "
         "publishes for any other name.",
         "print(control.get(\"ShowAttributesLabel\"));"}),
    Function("set", styled::Set,
             {"set(property, value)",
              "Sets a published string property, through the toolkit's introspection; an Error naming what "
              "the class publishes for any other name.",
              "control.set(\"ShowAttributesLabel\", \"Shown:\");"}),
    Function("dispatch", styled::Dispatch,
             {"dispatch(handlerName)",
              "Dispatches the named event handler with fresh event arguments, as the style's bindings do; an "
              "Error naming the handlers the class publishes for any other name.",
              "control.dispatch(\"OnEditingFinishedCB\");"}),
    Function(
        "release", styled::Release,
        {"release()",
         "Releases the control; a view laid out in a page stays there, and its events then reach nothing.",
         "control.release();"}),
    Function("toString", styled::ToString,
             {"toString()", "The control as text, with its class name.", "print(String(control));"}),
};

// The classes of the handles that members give out; the second name prefixes their members in errors.
constexpr zelscript::Class kClasses[] = {
    {repositories::kRepository,
     "repository",
     kRepository,
     {"repository", "A setting repository, as host.repository(name) yields it.",
      "var repo = host.repository(\"JR4HXNNOpen\");"}},
    {repositories::kPreferenceRepository,
     "preferenceRepository",
     kPreferenceRepository,
     {"preferenceRepository", "A preference repository, as host.preferenceRepository(name) yields it.",
      "var logic = host.preferenceRepository(\"PLMBusinessLogic\");"}},
    {editors::kFactory,
     "factory",
     kFactory,
     {"factory", "A factory interface of the library, as host.factory(interfaceName) yields it.",
      "var factory = host.factory(host.factoriesOf(\"ZELUserSettingsManager\")[0]);"}},
    {editors::kEditor,
     "editor",
     kEditor,
     {"editor", "A settings editor, as host.editor(name), host.open(name) and factory.create yield it.",
      "var editor = host.open(\"ZELHXNMainEditor\");"}},
    {widgets::kWidget,
     "widget",
     kWidget,
     {"widget",
      "A widget of a page, a dialog window or a styled control. A combo that gains its first line while "
      "nothing "
      "is selected selects that line (a selector list selects nothing by itself); ClearLine() clears the "
      "selection; GetLine of a line that does not exist yields an empty text and fails. A dialog window "
      "(kind "
      "\"Dialog\") is a top-level window: host.find reaches it.",
      "var widget = host.open(\"ZELHXNMainEditor\").page.find(\"ControlPrivilegeAtOpenChkBtn\");"}},
    {widgets::kTypeChooser,
     "widget",
     kTypeChooser,
     {"type chooser",
      "The type chooser, a widget whose kind is \"ZELImmTypeChooseFrame\": the members of a widget, with "
      "type "
      "the chosen type in place of type(text), and chooseType.",
      "var chooser = host.find(\"AddAttribute\").find(\"HXNIdentificationSettingDlg\");"}},
    {widgets::kLineEditor,
     "widget",
     kLineEditor,
     {"line editor",
      "The styled toolkit's line editor (kind \"ZELVidCtlLineEditor\"): the members of a widget, and "
      "finishEditing.",
      "var editor = control.find(\"AttributesEditor\");"}},
    {styled::kStyledControl,
     "styledControl",
     kStyledControl,
     {"styledControl", "A styled control, as host.createStyledControl(className) yields it.",
      "var control = host.createStyledControl(\"BelvastCtlTweakerEditorWithButton\");"}},
};

// What the kernel gives every script besides the table: documented here, installed by the kernel.
constexpr Member kGlobals[] = {
    Function("print", nullptr,
             {"print(value...)", "Writes one line to standard output, the arguments joined by a blank.",
              "print(\"mode\", host.repository(\"JR4HXNNOpen\").get(\"HXNNOpenEditabilityMode\"));"}),
    ReadOnly(
        "performance", nullptr,
        {"performance",
         "The engine's clock: performance.now() is a time in milliseconds, with a fraction, for measuring "
         "how long something takes.",
         "var start = performance.now();\nhost.open(\"ZELHXNMainEditor\");\nprint(performance.now() - "
         "start);"}),
    ReadOnly("host", nullptr,
             {"host", "The host: the members below.", "print(Object.keys(host).join(\" \"));"}),
};
// Kept apart from kHost because the kernel supplies this member and it has no function to bind.
// Only kHost and kClasses are in the table that InstallHostObject passes on; moved into kHost,
// this entry would reach the installer with a null function. A script sees no difference, since
// args is read from the same host object as the members above.
constexpr Member kKernelHost[] = {
    ReadOnly("args", nullptr,
             {"args", "The ARGs of zelhost run FILE.js [ARG...], an array of strings; [] on a page.",
              "host.args.forEach(function (arg) { print(arg); });"}),
};

} // namespace

// The one description of everything a script can use, both for installing the members and for
// documenting them. A new member of an existing array needs no change here, but a new class of
// handle has to be added to kClasses to become part of the table.
const ScriptInterface& TheScriptInterface() {
    // The fields are filled by position: the globals, the members of host that the kernel
    // installs, then the table with the members of host and the classes of its handles. The first
    // two both come from arrays of Member, so take care not to swap them. Being constexpr, the
    // object is complete before any code runs and does not depend on the order in which other
    // units are initialized; being static, it outlasts the call.
    static constexpr ScriptInterface kInterface{kGlobals, kKernelHost, {kHost, kClasses}};
    // The caller gets a reference to the same constant on each call, so it may keep it for the
    // whole run and must not expect a copy of its own.
    return kInterface;
}

// Creates the state that the bindings share, gives it away together with the table and returns a
// reference for the caller's own use. The caller does not own what it gets: the reference holds
// only as long as the receiver of the pointer keeps the state alive, so it must not be used after
// that or deleted.
BindingState& InstallHostObject(ES::World& world) {
    // Allocated on the heap because its ownership moves on below while its address must stay the
    // same; a local object would be gone when this function returns.
    auto state = std::make_unique<BindingState>(world);
    // Taken before the move, since the unique_ptr can no longer be relied on to point to the state
    // afterwards. Moving the pointer does not move the object, so this reference stays good.
    BindingState& kept = *state;
    // The qualified name selects the installer of zelbench; this function has the same name but
    // takes only the world. Just the table is passed, without the globals and the kernel's members
    // of host, which have no functions to bind. The state goes along by move, so from here on the
    // receiver decides when it is destroyed.
    zelbench::InstallHostObject(world, TheScriptInterface().table, std::move(state));
    // Returned through the reference and not through state, whose ownership has been given away.
    return kept;
}

} // namespace zelhost
