// The shipped schema of the settings keys against what the library does: every page of the options dialog
// opened, each of its widgets (and of the windows it opens) changed by a person's actions until none is left
// that a person can reach, OK, Cancel and Reset pressed, and every styled control laid out and changed the
// same way, in a user's and in an administrator's session; then every script function called with the
// values its pages send. Each key that was read, written, asked about
// or locked must be declared, and each declared key must have been used.
#include "HostTest.h"
#include "OwnProcess.h"
#include "SettingsSchema.h"
#include "TestFiles.h"

#include "ES.h"
#include "ZELDlgLineList.h"
#include "ZELDlgSpinner.h"
#include "ZELIUserSettings.h"
#include "ZELVidCtl.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"
#include "zelbench/Styled.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using zelbench::KeyUse;

// Every variant of the pages on, as the program's ".EveryVariant" tests run (CMakeLists.txt).
const std::vector<std::string> kEveryVariant{"OpportunisticWarning=1", "OpenRepsWithout3DPreference=1",
                                             "PLMID_ShowAddAttBtn=1"};

// Every widget that a person acts on, by page (or window) and name, and whether an action ever took.
using Reached = std::map<std::string, bool>;

// One pass over every window. A pass acts on one list (or combo) only, each in turn for two passes, and
// presses one push button only, each in turn, so that every button meets the selection of every list.
struct Pass {
    int number;
    int lists;   // how many the pass before met, at least 1
    int buttons; // likewise
    int listsMet = 0;
    int buttonsMet = 0;
    bool TakesList() { return listsMet++ % lists == (number / 2) % lists; }
    bool TakesButton() { return buttonsMet++ % buttons == number % buttons; }
    // Passes enough for each button to meet each list.
    int Round() const { return 2 * lists * buttons; }
};

// A person's action on the widget as its kind takes one, varied by the pass; false for a kind that takes
// none, or a list or push button whose turn it is not.
bool Act(ZELDialog* widget, Pass& pass) {
    const std::string kind = zelbench::KindOf(widget);
    if (kind == "PushButton") {
        if (!pass.TakesButton()) return false;
        zelbench::Click(widget);
    } else if (kind == "CheckButton" || kind == "RadioButton" || kind == "Lock") {
        zelbench::Click(widget);
    } else if (kind == "Editor" || kind == "ZELVidCtlLineEditor") {
        zelbench::Enter(widget, "Title;Mass");
    } else if (kind == "Spinner") {
        auto* spinner = static_cast<ZELDlgSpinner*>(widget);
        zelbench::Spin(widget, spinner->GetCurrentValue() == spinner->GetMaximum() ? spinner->GetMinimum()
                                                                                   : spinner->GetMaximum());
    } else if (kind == "Combo" || kind == "SelectorList") {
        if (!pass.TakesList()) return false;
        // The double-click (in the first pass of the two, since it may take the line away) before the
        // selections, so that a selection stays for the buttons.
        auto* list = static_cast<ZELDlgLineList*>(widget);
        if (kind == "SelectorList" && pass.number % 2 == 0 && list->GetLineCount() > 0)
            zelbench::Activate(widget, 0);
        for (int line = list->GetLineCount() - 1; line >= 0; --line)
            zelbench::Select(widget, line);
        if (list->GetLineCount() > 0) zelbench::Select(widget, pass.number % list->GetLineCount());
    } else if (kind == "ZELImmTypeChooseFrame") {
        for (const auto& type : zelbench::Metadata().types)
            zelbench::ChooseType(widget, type.name);
    } else if (kind == "Dialog") {
        zelbench::PressApply(widget);
        zelbench::PressOK(widget);
    } else {
        return false;
    }
    return true;
}

// Children first, so that a window's own buttons come after what it holds.
void ActOnTree(ZELDialog* widget, const std::string& window, Pass& pass, Reached& reached) {
    for (int i = 0; i < widget->GetChildCount(); ++i)
        ActOnTree(widget->GetChild(i), window, pass, reached);
    const std::string name = window + "/" + widget->GetName().Str();
    try {
        if (Act(widget, pass)) reached[name] = true;
    } catch (const zelbench::ActionError&) {
        reached.emplace(name, false); // hidden or insensitive now; another pass may reach it
    }
}

class SchemaTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
        zelbench::RecordKeyUses(true);
    }

    void Open(bool adminMode) {
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), adminMode);
        zelbench::RecordKeyUses(true);
    }

    // Every window's widgets acted on in passes until a round of passes (Pass::Round) reaches nothing new.
    static void ActUntilNothingNew(const std::string& owner, Reached& reached) {
        std::size_t before = 0;
        Pass pass{0, 1, 1};
        for (int number = 0, quiet = 0; quiet <= pass.Round(); ++number) {
            pass = Pass{number, std::max(pass.listsMet, 1), std::max(pass.buttonsMet, 1)};
            for (ZELDialog* window : zelbench::TopLevelWindows())
                ActOnTree(window, owner, pass, reached);
            std::size_t taken = 0;
            for (const auto& entry : reached)
                taken += entry.second;
            quiet = taken == before ? quiet + 1 : 0;
            before = taken;
        }
    }

    // Every page, every widget changed; then OK, Cancel and Reset.
    void ChangeEveryPage(Reached& reached) {
        for (const std::string& editorClass : zelbench::EditorClasses()) {
            SCOPED_TRACE(editorClass);
            ZELIUserSettings* editor = zelbench::CreateEditor(editorClass);
            ASSERT_NE(editor, nullptr);
            zelbench::BuildOptionsPage(*editor);
            editor->RefreshEditor();
            ActUntilNothingNew(editorClass, reached);
            editor->CommitEditor();
            editor->CancelEditor();
            editor->ResetEditorToAdminValues();
            editor->RefreshEditor();
            editor->CommitEditor();
            editor->Release();
            zelbench::ResetDialog();
        }
    }

    // Every styled control whose meta-class builder the library registers, laid out in a window of its own,
    // its editor text filled as the toolkit fills it, and every widget of it changed.
    void ChangeEveryStyledControl(Reached& reached) {
        constexpr std::string_view kBuilder = "SYPMetaClassBuilder";
        for (const zelbench::Registration& registration : zelbench::Registrations()) {
            if (registration.kind != zelbench::Registration::Kind::CreationFunction ||
                !registration.name.ends_with(kBuilder))
                continue;
            const std::string className =
                registration.name.substr(0, registration.name.size() - kBuilder.size());
            SCOPED_TRACE(className);
            ZELVidCtl* control = zelbench::CreateStyledControl(className);
            ASSERT_NE(control, nullptr);
            zelbench::InitializeStyledControl(control);
            ActUntilNothingNew(className, reached);
            control->Release();
            zelbench::ResetDialog();
        }
    }

    // Every script function with every pair of the values that the pages send, as "old,new" and "old,new,".
    void CallEveryScriptFunction() {
        ES::World world;
        zelbench::LoadScriptModule(world, ZEL_PLUGIN_PATH);
        const char* values[] = {"", "On", "Off", "0", "1"};
        for (const zelbench::ScriptDeclaration& function : zelbench::ScriptDeclarations(world))
            for (const char* before : values)
                for (const char* after : values)
                    for (const char* end : {"", ","}) {
                        const std::string call = function.name + "(['" + before + "," + after + end + "'])";
                        EXPECT_TRUE(zelbench::RunScript(world, call, "schema.js").ok) << call;
                    }
    }

    zeltest::TempFolder folder_;
};

std::string Named(const KeyUse& use) {
    return std::string(use.store == KeyUse::Store::Setting ? "setting " : "preference ") + use.repository +
           " " + use.key;
}

TEST_F(SchemaTest, DeclaresEveryKeyUsedAndUsesEveryKeyDeclared) {
    const zelschema::Schema schema = zelschema::Schema::Load(ZEL_SCHEMA_FILE);
    Reached reached;
    for (const bool adminMode : {false, true}) {
        Open(adminMode);
        ChangeEveryPage(reached);
        ChangeEveryStyledControl(reached);
    }
    Open(false);
    CallEveryScriptFunction();
    const std::set<KeyUse> uses = zelbench::TakeKeyUses();

    std::set<std::string> undeclared, used;
    for (const KeyUse& use : uses) {
        const zelschema::RepositorySpec* repository = schema.Find(use.repository);
        const zelschema::KeySpec* key = repository ? repository->Find(use.key) : nullptr;
        if (!key || (use.store == KeyUse::Store::Preference && !key->preference))
            undeclared.insert(Named(use));
        else
            used.insert(Named(use));
    }
    EXPECT_THAT(undeclared, ::testing::IsEmpty()) << "keys the schema does not declare";
    std::set<std::string> unused;
    for (const zelschema::RepositorySpec& repository : schema.Repositories())
        for (const zelschema::KeySpec& key : repository.keys) {
            for (const KeyUse::Store store : {KeyUse::Store::Setting, KeyUse::Store::Preference}) {
                if (store == KeyUse::Store::Preference && !key.preference) continue;
                const std::string name = Named({store, KeyUse::Kind::Read, repository.name, key.key});
                if (!used.count(name)) unused.insert(name);
            }
        }
    EXPECT_THAT(unused, ::testing::IsEmpty()) << "declared keys that nothing used";

    std::set<std::string> neverReached;
    for (const auto& [widget, taken] : reached)
        if (!taken) neverReached.insert(widget);
    EXPECT_THAT(neverReached, ::testing::IsEmpty()) << "widgets that no person's action reached";
}

// A key that the schema says a widget shows is on its page, under one of the names of its layouts, with every
// variant of the pages on: without them, a page lacks some. The library reads them when it loads.
TEST_F(SchemaTest, NamesWidgetsThatItsPagesHave) {
    if (!zeltest::RunsInOwnProcess(kEveryVariant)) return;
    const zelschema::Schema schema = zelschema::Schema::Load(ZEL_SCHEMA_FILE);
    Open(false);
    std::map<std::string, std::set<std::string>> widgets; // by editor
    for (const std::string& editorClass : zelbench::EditorClasses()) {
        ZELIUserSettings* editor = zelbench::CreateEditor(editorClass);
        ASSERT_NE(editor, nullptr);
        const zelbench::OptionsPage page = zelbench::BuildOptionsPage(*editor);
        editor->RefreshEditor();
        for (const zelbench::RenderedLine& line : zelbench::RenderLines(page.page))
            if (line.widget) widgets[editorClass].insert(line.widget->GetName().Str());
        editor->Release();
        zelbench::ResetDialog();
    }
    for (const zelschema::RepositorySpec& repository : schema.Repositories())
        for (const zelschema::KeySpec& key : repository.keys)
            if (!key.widgets.empty()) {
                EXPECT_TRUE(std::any_of(
                    key.widgets.begin(), key.widgets.end(),
                    [&](const std::string& widget) { return widgets[repository.page].count(widget); }))
                    << repository.name << " " << key.key << ": " << repository.page
                    << " has none of its widgets";
            }
}

} // namespace
