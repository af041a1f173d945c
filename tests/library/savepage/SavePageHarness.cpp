/*
 * Reads the save page's lists and the save preferences for the tests, and turns column and type
 * keys into the texts that the lists show. Lines and Selection look the widget up by name on each
 * call; a missing list is recorded as a failure and then reads as empty. The preference helpers
 * bypass the page and go straight to the host's settings, so tests store their values before they
 * open or refresh the page.
 */
#include "SavePageHarness.h"

#include "ZELDlgSelectorList.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/Save.h"

#include <algorithm>

namespace savepage {

// A key's index is its bit in a column mask: all nine give 511, and without CollabSpace at index 7
// the mask is 511 - 128 = 383.
const Keys kColumnKeys{"Modification", "Lock", "Name",        "Version", "MinorVersion",
                       "Maturity",     "Type", "CollabSpace", "Comment"};
const Keys kTypeKeys{"Reference", "Instance", "RepReference", "RepInstance", "Port", "Connection"};
const Keys kPlainColumns{"Modification", "Lock",     "Name", "Version",
                         "MinorVersion", "Maturity", "Type", "Comment"};

namespace {

std::string Message(const char* catalog, const std::string& key, const std::string& fallback) {
    return ZELMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ZELUnicodeString(fallback)).ConvertToUTF8();
}

ZELDlgSelectorList* ListOf(ZELDialog* widget, const std::string& name) {
    // A null widget and a widget of another class both end as null here. ADD_FAILURE does not stop
    // the test, so callers must check the result.
    auto* list = dynamic_cast<ZELDlgSelectorList*>(widget);
    if (!list) ADD_FAILURE() << "the page has no list \"" << name << "\"";
    return list;
}

} // namespace

void SavePageTest::ActivateOptions(const Keys& options) {
    // Replaces the whole set, so options of an earlier call are dropped.
    zelbench::SaveServices().activeOptions = options;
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

std::vector<int> SavePageTest::Selection(const std::string& list) const {
    std::vector<int> selected;
    if (ZELDlgSelectorList* found = ListOf(Widget(list), list))
        for (int i = 0; i < found->GetLineCount(); ++i)
            if (found->IsSelect(i)) selected.push_back(i);
    return selected;
}

std::vector<std::string> ColumnTexts(const Keys& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys)
        texts.push_back(Message("ZELPLMListFrm", key, key));
    return texts;
}

// Unlike ColumnTexts, the fallback is an empty text, not the key.
std::vector<std::string> TypeTexts(const Keys& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys)
        texts.push_back(Message("ZELPLMColumnSaveChooserDlg", key, ""));
    return texts;
}

Keys ColumnsBut(const Keys& columns, const Keys& taken) {
    Keys left;
    for (const std::string& key : columns)
        if (std::find(taken.begin(), taken.end(), key) == taken.end()) left.push_back(key);
    return left;
}

// Each key sets the bit of its index in kTypeKeys: {"Instance", "RepInstance"} gives 2 | 8 = 10.
// An unknown key fails the test and sets no bit.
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
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(zelbench::SetSavePreference(index, value)) << "preference " << index;
}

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
