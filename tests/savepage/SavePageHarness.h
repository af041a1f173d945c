#pragma once
// Drives the save page as the host's options dialog does: the plug-in loaded with dlopen, the save editor
// created through the options dialog's factories, built under a fresh options frame and refreshed. Each
// test has store files of its own and starts from the default host services, no save option active.
// Columns and types are named by their keys; the helpers turn them into the texts a person sees.
#include "CaseName.h"
#include "TestFiles.h"
#include "ZELDialog.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ZELIUserSettings;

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

class SavePageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Activates the save options for the pages made from now on.
    static void ActivateOptions(const Keys& options);
    // A save editor (made once per test), its BuildEditor under a fresh options frame, and with refresh
    // its RefreshEditor; the page built, or null (the test has failed then).
    ZELDialog* OpenPage(bool refresh = true);
    // Opens the test's store files (again, as the host's next session opens them).
    void ReopenStores();

    ZELDialog* Widget(const std::string& name) const;
    // The lines of a list of the page (UTF-8), and its selected lines.
    std::vector<std::string> Lines(const std::string& list) const;
    std::vector<int> Selection(const std::string& list) const;
    bool IsSensitive(const std::string& name) const;
    bool IsChecked(const std::string& name) const;

    zeltest::TempFolder folder_;
    ZELIUserSettings* editor_ = nullptr;
    ZELDialog* page_ = nullptr;
};

using zeltest::CaseName;

} // namespace savepage
