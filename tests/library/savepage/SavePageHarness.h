#pragma once
// The save page as its tests drive it: through the save editor, as the host's options dialog does
// (zeltest::PageTest), no save option active unless a test activates some.
// Columns and types are named by their keys; the helpers turn them into the texts a person sees.
#include "CaseName.h"
#include "PageTest.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace savepage {

constexpr const char* kPage = "SettingSaveDlg";
constexpr int kExclude = 14;
constexpr int kColumns = 15;
constexpr int kTypes = 16;

using Keys = std::vector<std::string>;
// The column keys and type keys in table order.
extern const Keys kColumnKeys;
extern const Keys kTypeKeys;
// The columns a person may choose without save options (all but "CollabSpace").
extern const Keys kPlainColumns;

// The texts a person sees for columns and types, as the host's catalogs give them.
std::vector<std::string> ColumnTexts(const Keys& keys);
std::vector<std::string> TypeTexts(const Keys& keys);
// The keys of columns that are not in taken, in the order of columns.
Keys ColumnsBut(const Keys& columns, const Keys& taken);
// The type mask of keys.
int TypeMask(const Keys& keys);

void StorePreference(int index, const zelbench::SettingValue& value);
// The chosen columns and types as the page stores them.
void StoreChoice(const std::string& columns, int types);
zelbench::SettingValue Preference(int index);
// The repository that holds the save preferences, and the key of one.
zelbench::Repository Storage();
std::string KeyOf(int index);

class SavePageTest : public zeltest::PageTest {
protected:
    SavePageTest() : PageTest("ZELHXNSaveEditor", kPage) {}

    // Activates the save options for the pages made from now on.
    static void ActivateOptions(const Keys& options);

    // The lines of a list of the page (UTF-8), and its selected lines.
    std::vector<std::string> Lines(const std::string& list) const;
    std::vector<int> Selection(const std::string& list) const;
};

using zeltest::CaseName;

} // namespace savepage
