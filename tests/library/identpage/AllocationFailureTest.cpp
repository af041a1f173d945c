// The identification page and its add-attribute dialog when the toolkit refuses one widget, each creation
// in turn: what cannot be made is left out with what places or uses it, a section without its inner frame
// with all of it, nothing escapes as a window of its own, and the rest of the page reads, writes and
// works as it does whole.
#include "IdentPageHarness.h"

#include "AllocationFailures.h"
#include "TestProcess.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/HostReset.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/WidgetAllocation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace identpage {
namespace {

using ::testing::IsEmpty;
using zelbench::SettingValue;

// A widget of the page in the order the page makes it, with the widgets made only when it is: the
// widgets in it, and the padlock of a field.
struct Creation {
    const char* name;
    std::vector<Creation> with;
};

std::vector<Creation> PageShape(bool addButton) {
    std::vector<Creation> attributes{{"lblShowAtts", {}}, {"fldShowAtts", {}}};
    if (addButton) attributes.push_back({"addAttBtn", {}});
    const auto section = [](const char* name, std::vector<Creation> widgets) {
        return Creation{name, {{"OptionsFrame", std::move(widgets)}}};
    };
    return {section("CreationFrm", {{"lblIdent", {}},
                                    {"fldIdent", {}},
                                    {"EnvListLbl", {}},
                                    {"EnvListCmb", {{"lblEnvLock", {}}}},
                                    {"SiteLabel", {}},
                                    {"SiteField", {{"lblIdentLock", {}}}},
                                    {"CreationButton", {{"lblINewLock", {}}}}}),
            section("DuppliFrm", {{"DuplicationRadBtn", {}}, {"ShowPreviewRadBtn", {}}}),
            section("NewVersionFrm", {{"NewVersionRadBtn", {{"lblINewVersionFrmLock", {}}}},
                                      {"ShowAttsFrame", std::move(attributes)},
                                      {"ShowRevAndMatFirstRadBtn", {}}}),
            section("ShowResultsFrm", {{"ShowResultsRadBtn", {}}, {"ShowResultsSpinner", {}}})};
}

// What the page holds when its creation number failing (from 1) is refused.
struct Outcome {
    std::string failed;
    std::vector<std::string> made;       // depth first
    std::optional<std::string> unplaced; // the section whose inner frame was refused
    long creations = 0;
};

void Follow(const std::vector<Creation>& shape, const char* parent, long failing, Outcome& outcome) {
    for (const Creation& creation : shape) {
        if (++outcome.creations == failing) {
            outcome.failed = creation.name;
            if (std::string(creation.name) == "OptionsFrame") outcome.unplaced = parent;
            continue;
        }
        outcome.made.push_back(creation.name);
        Follow(creation.with, creation.name, failing, outcome);
    }
}

Outcome OutcomeOf(bool addButton, long failing) {
    Outcome outcome;
    Follow(PageShape(addButton), nullptr, failing, outcome);
    return outcome;
}

// A key of the page: the widget it is read into and written from, whether that is a check button, the
// value stored before the page opens, and what a write stores without the widget (nothing: the key is not
// written).
struct PageKey {
    const char* key;
    const char* widget;
    bool checkButton;
    SettingValue stored;
    std::optional<SettingValue> withoutWidget;
};

// Every stored value differs from what a write stores without its widget.
const std::vector<PageKey> kKeys{
    {"HXNNDupplicateMode", "DuplicationRadBtn", true, 0, 1},
    {"HXNNShowPreviewMode", "ShowPreviewRadBtn", true, 0, 1},
    {"HXNNewVersionMode", "NewVersionRadBtn", true, 1, 0},
    {"HXNShowAttributesString", "fldShowAtts", false, std::string("Title;Owner"), std::nullopt},
    {"HXNShowRevAndMaturityFirstMode", "ShowRevAndMatFirstRadBtn", true, 0, 1},
    {"HXNShowResultsMode", "ShowResultsRadBtn", true, 1, 0},
    {"HXNShowResultsMax", "ShowResultsSpinner", false, 7, 0},
    // Creation is implicit: the button is unchecked.
    {"KWARNEWImpliciteMode", "CreationButton", true, 1, 0},
    {"PLMSiteIdentifier", "SiteField", false, std::string("Plant-7"), std::nullopt},
};
const std::string kIdString = "Ident-7";

struct ShapeCase {
    const char* name;
    bool addButton;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class PageAllocationTest : public IdentPageTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    void StoreValues() {
        for (const PageKey& key : kKeys)
            Repo().Set(key.key, key.stored);
        BusinessLogic().Set("IdString", kIdString);
    }

    // The page built as the options dialog builds it, with creation failing refused (allocation 0 is the
    // page itself), then refreshed; the top-level windows that appeared meanwhile.
    std::vector<std::string> BuildFailing(long failing) {
        ReleaseEditor();
        zelbench::ResetHost();
        ReopenStores();
        StoreValues();
        editor_ = zelbench::CreateEditor("ZELHXNIdentificationEditor");
        EXPECT_NE(editor_, nullptr);
        if (!editor_) return {};
        ZELDlgFrame* frame = zelbench::NewOptionsFrame();
        const std::vector<ZELDialog*> before = zelbench::TopLevelWindows();
        zelbench::FailWidgetAllocationAfter(failing);
        EXPECT_NO_THROW(editor_->BuildEditor(frame));
        zelbench::FailWidgetAllocationAfter(-1);
        page_ = zelbench::Find(frame, kRepository);
        EXPECT_NO_THROW(editor_->RefreshEditor());
        return zeltest::NewTopLevelWindows(before);
    }
};

TEST_P(PageAllocationTest, LeavesOutWhatCannotBeMadeAndWorksWithTheRest) {
    const zeltest::ScopedEnv button("PLMID_ShowAddAttBtn", GetParam().addButton ? "1" : nullptr);
    const long creations = OutcomeOf(GetParam().addButton, 0).creations;
    ASSERT_EQ(creations, GetParam().addButton ? 29 : 28);
    for (long failing = 1; failing <= creations; ++failing) {
        const Outcome outcome = OutcomeOf(GetParam().addButton, failing);
        SCOPED_TRACE("creation " + std::to_string(failing) + ", " + outcome.failed + ", fails");
        EXPECT_THAT(BuildFailing(failing), IsEmpty()) << "no widget outside the page";
        ASSERT_NE(page_, nullptr);
        EXPECT_EQ(zeltest::DescendantNames(page_), outcome.made);
        // The rest acts on the widgets expected; a page of other widgets has failed already.
        if (zeltest::DescendantNames(page_) != outcome.made) continue;
        for (const std::string& name : outcome.made) {
            if (name == "OptionsFrame") continue;
            ZELDlgGridConstraints grid;
            EXPECT_EQ(Widget(name)->GetGridConstraints(grid), name != outcome.unplaced) << name;
        }

        // Typing what a field shows writes the page: each key from its widget, a missing check button's
        // or spinner's key as without the widget, a missing field's key not at all.
        const auto made = [&outcome](const char* name) {
            return std::find(outcome.made.begin(), outcome.made.end(), name) != outcome.made.end();
        };
        const char* field = made("fldIdent") ? "fldIdent" : made("SiteField") ? "SiteField" : "fldShowAtts";
        ASSERT_TRUE(made(field));
        Repo().TakeWrites();
        zelbench::Type(Widget(field), Shown(field));
        std::vector<std::string> written;
        for (const PageKey& key : kKeys) {
            if (!made(key.widget) && !key.withoutWidget) {
                EXPECT_EQ(Repo().Get(key.key), key.stored) << key.key;
                continue;
            }
            written.push_back(key.key);
            EXPECT_EQ(Repo().Get(key.key), made(key.widget) ? key.stored : *key.withoutWidget) << key.key;
        }
        EXPECT_EQ(Repo().TakeWrites(), written);
        EXPECT_EQ(BusinessLogic().TakeWrites(),
                  made("fldIdent") ? std::vector<std::string>{"IdString"} : std::vector<std::string>{});
        EXPECT_EQ(BusinessLogic().Get("IdString"), SettingValue{kIdString});
        EXPECT_EQ(Preferences().Get("PLMSiteIdentifier"),
                  made("SiteField") ? SettingValue{std::string("Plant-7")} : SettingValue{});

        // Every widget left answers the person.
        if (made("ShowResultsSpinner")) {
            zelbench::Spin(Widget("ShowResultsSpinner"), 40);
            EXPECT_EQ(Repo().Get("HXNShowResultsMax"), SettingValue{40});
        }
        for (const PageKey& key : kKeys) {
            if (!key.checkButton || !made(key.widget)) continue;
            zelbench::Click(Widget(key.widget));
            EXPECT_NE(Repo().Get(key.key), key.stored) << key.widget << " clicked";
        }
        if (made("addAttBtn")) {
            zelbench::Click(Widget("addAttBtn"));
            EXPECT_NE(AttributeDialog(), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PageAllocationTest,
                         ::testing::Values(ShapeCase{"Default", false}, ShapeCase{"WithTheAddButton", true}),
                         CaseName{});

// The page's add button when the toolkit refuses one of the dialog's creations: the dialog shows what it
// could make, and appends only when a person can still choose an attribute; a dialog that could not be
// made at all is made at the next press.
class DialogAllocationTest : public IdentPageTest,
                             public ::testing::WithParamInterface<zeltest::AddAttributeAllocation> {
protected:
    const zeltest::ScopedEnv button_{"PLMID_ShowAddAttBtn", "1"};
};

TEST_P(DialogAllocationTest, ShowsWhatItCouldMakeAndAppendsOnlyAChoice) {
    const zeltest::AddAttributeAllocation& c = GetParam();
    ASSERT_TRUE(OpenPage());
    zelbench::Type(Widget("fldShowAtts"), "Title");
    Repo().TakeWrites();
    const std::vector<ZELDialog*> before = zelbench::TopLevelWindows();

    zelbench::FailWidgetAllocationAfter(c.passing);
    EXPECT_NO_THROW(zelbench::Click(Widget("addAttBtn")));
    zelbench::FailWidgetAllocationAfter(-1);

    ZELDialog* dialog = AttributeDialog();
    EXPECT_EQ(zeltest::NewTopLevelWindows(before),
              c.dialogMade ? std::vector<std::string>{"AddAttribute"} : std::vector<std::string>{});
    if (!c.dialogMade) {
        EXPECT_EQ(dialog, nullptr);
        zelbench::Click(Widget("addAttBtn"));
        dialog = AttributeDialog();
        ASSERT_NE(dialog, nullptr) << "made at the next press";
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(zeltest::DescendantNames(dialog), c.made);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);

    zelbench::PressApply(dialog);
    EXPECT_EQ(Shown("fldShowAtts"), c.offersAttributes ? "Title;Created" : "Title");
    EXPECT_EQ(Repo().TakeWrites(), c.offersAttributes ? kPageKeys : std::vector<std::string>{});
    zelbench::PressOK(dialog);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgHide);
}

INSTANTIATE_TEST_SUITE_P(Creations, DialogAllocationTest,
                         ::testing::ValuesIn(zeltest::AddAttributeAllocations(kRepository)), CaseName{});

} // namespace
} // namespace identpage
