/*
 * Builds the save options page for a test and translates between its keys, its displayed texts and
 * its stored preferences. OpenPage creates the editor once and puts the newest page in page_,
 * which the widget readers search. The free functions compute what a list should show or a
 * preference should hold, so that a test can compare both sides by key. SetUp and TearDown bring
 * the stores, services and traces back to a known state around each test.
 */
#include "SavePageHarness.h"

#include "ZELDlgSelectorList.h"
#include "ZELDlgToggleButton.h"
#include "ZELIUserSettings.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Save.h"
#include "zelbench/Services.h"
#include "zelbench/Trace.h"
#include "zelbench/WidgetAllocation.h"

#include <algorithm>

namespace savepage {

const Keys kColumnKeys{"Modification", "Lock", "Name",        "Version", "MinorVersion",
                       "Maturity",     "Type", "CollabSpace", "Comment"};
// The position of a key is its bit in TypeMask, so reordering this list changes the numbers:
// Reference is 1, Instance 2, RepReference 4, RepInstance 8, Port 16 and Connection 32.
const Keys kTypeKeys{"Reference", "Instance", "RepReference", "RepInstance", "Port", "Connection"};
// These are the column keys without "CollabSpace", in the same order.
const Keys kPlainColumns{"Modification", "Lock",     "Name", "Version",
                         "MinorVersion", "Maturity", "Type", "Comment"};

namespace {

std::string Message(const char* catalog, const std::string& key, const std::string& fallback) {
    return ZELMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ZELUnicodeString(fallback)).ConvertToUTF8();
}

// The name serves the failure message alone. Callers get null for a missing list and return an
// empty result after the recorded failure.
ZELDlgSelectorList* ListOf(ZELDialog* widget, const std::string& name) {
    auto* list = dynamic_cast<ZELDlgSelectorList*>(widget);
    if (!list) ADD_FAILURE() << "the page has no list \"" << name << "\"";
    return list;
}

} // namespace

void SavePageTest::SetUp() {
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    // The same two files are opened on each call, so a test that reopens them midway reads back
    // what was saved before.
    ReopenStores();
    zelbench::ResetServices();
    zelbench::ResetSaveServices();
    zelbench::ClearTraces();
}

void SavePageTest::ReopenStores() {
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
}

void SavePageTest::TearDown() {
    if (editor_) editor_->Release();
    editor_ = nullptr;
    page_ = nullptr;
    // The setting applies to the whole process, so a test that made widget allocations fail must
    // not pass that on to the next one.
    zelbench::FailWidgetAllocationAfter(-1);
    zelbench::ResetDialog();
    zelbench::ResetObjectModeler();
    zelbench::ResetServices();
    zelbench::ResetSaveServices();
    zelbench::ResetSettings();
    zelbench::ClearTraces();
}

void SavePageTest::ActivateOptions(const Keys& options) {
    // The list is replaced and not extended, so options from an earlier call are no longer active.
    zelbench::SaveServices().activeOptions = options;
}

ZELDialog* SavePageTest::OpenPage(bool refresh) {
    if (!editor_) editor_ = zelbench::CreateEditor("ZELHXNSaveEditor");
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes the save editor";
        return nullptr;
    }
    ZELDlgFrame* frame = zelbench::NewOptionsFrame();
    editor_->BuildEditor(frame);
    // Without the refresh a test sees the page as BuildEditor leaves it.
    if (refresh) editor_->RefreshEditor();
    page_ = zelbench::Find(frame, kPage);
    if (!page_) ADD_FAILURE() << "BuildEditor made no page \"" << kPage << "\"";
    return page_;
}

ZELDialog* SavePageTest::Widget(const std::string& name) const {
    return page_ ? zelbench::Find(page_, name) : nullptr;
}

std::vector<std::string> SavePageTest::Lines(const std::string& list) const {
    std::vector<std::string> lines;
    if (ZELDlgSelectorList* found = ListOf(Widget(list), list))
        for (int i = 0; i < found->GetLineCount(); ++i) {
            ZELUnicodeString text;
            found->GetLine(text, i);
            lines.push_back(text.ConvertToUTF8());
        }
    return lines;
}

// Gives zero-based line numbers in ascending order; a list with no selected line gives an empty
// result without a failure.
std::vector<int> SavePageTest::Selection(const std::string& list) const {
    std::vector<int> selected;
    if (ZELDlgSelectorList* found = ListOf(Widget(list), list))
        for (int i = 0; i < found->GetLineCount(); ++i)
            if (found->IsSelect(i)) selected.push_back(i);
    return selected;
}

bool SavePageTest::IsSensitive(const std::string& name) const {
    ZELDialog* widget = Widget(name);
    if (!widget) {
        ADD_FAILURE() << "the page has no widget \"" << name << "\"";
        return false;
    }
    return widget->GetSensitivity() == ZELDlgSensitive;
}

bool SavePageTest::IsChecked(const std::string& name) const {
    auto* button = dynamic_cast<ZELDlgToggleButton*>(Widget(name));
    if (!button) {
        ADD_FAILURE() << "the page has no check button \"" << name << "\"";
        return false;
    }
    return button->GetState() == ZELDlgChecked;
}

// The key is its own fallback, so a column without a catalog message appears under its key.
std::vector<std::string> ColumnTexts(const Keys& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys)
        texts.push_back(Message("ZELPLMListFrm", key, key));
    return texts;
}

// Unlike for columns, the fallback is empty, so a type without a catalog message gives an empty
// text at its position.
std::vector<std::string> TypeTexts(const Keys& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys)
        texts.push_back(Message("ZELPLMColumnSaveChooserDlg", key, ""));
    return texts;
}

// Keeps the order of columns: "Lock", "Name", "Type" without "Name" leaves "Lock", "Type". Taken
// keys that are not among the columns have no effect.
Keys ColumnsBut(const Keys& columns, const Keys& taken) {
    Keys left;
    for (const std::string& key : columns)
        if (std::find(taken.begin(), taken.end(), key) == taken.end()) left.push_back(key);
    return left;
}

// Sets one bit for each type: "Instance" and "Port" give 2 + 16 = 18, all six give 63 and no keys
// give 0. A repeated key changes nothing, and an unknown one fails the test and adds no bit.
int TypeMask(const Keys& keys) {
    int mask = 0;
    for (const std::string& key : keys) {
        const auto found = std::find(kTypeKeys.begin(), kTypeKeys.end(), key);
        if (found == kTypeKeys.end())
            ADD_FAILURE() << "no type " << key;
        else
            mask |= 1 << (found - kTypeKeys.begin());
    }
    return mask;
}

void StorePreference(int index, const zelbench::SettingValue& value) {
    ASSERT_TRUE(zelbench::SetSavePreference(index, value)) << "preference " << index;
}

// A failed assertion leaves only the inner StorePreference call, so the types are still stored
// when storing the columns has failed.
void StoreChoice(const std::string& columns, int types) {
    StorePreference(kColumns, columns);
    StorePreference(kTypes, types);
}

zelbench::SettingValue Preference(int index) {
    return zelbench::SavePreference(index);
}

zelbench::Repository Storage() {
    return zelbench::Repository(zelbench::SavePreferenceRepository());
}

std::string KeyOf(int index) {
    return zelbench::SavePreferenceKey(index);
}

} // namespace savepage
