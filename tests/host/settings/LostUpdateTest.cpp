// Two sessions on one store: this process loaded a repository, another process (zelhost settings) then
// saved a key of it, and this session then set, unset or reset that key and saved. A save writes what this
// session changed: a write of the value the key already had for this session is no change, so the other
// session's value stands; either way the session then shows what the store holds.
#include "CaseName.h"
#include "SettingsTestSupport.h"

#include "ZELSysSettingRepository.h"

#include <functional>

namespace {

using settingstest::StoreTest;
using zelbench::SettingValue;

constexpr const char* kRepo = "Shared";

struct LostUpdateCase {
    const char* name;
    SettingValue loaded;                            // what this session loads (unset: nothing)
    std::function<void(zelbench::Repository&)> act; // after the other process stored "theirs"
    SettingValue stored;                            // what the store then holds
    // Whether the session wrote the key (and kept the write): then it shows what the store holds.
    bool written = true;
};

// clang-format off
const LostUpdateCase kCases[] = {
    {"set back to the loaded value", 1,             [](zelbench::Repository& r) { r.Set("K", 1); },                 std::string("theirs")},
    {"set away and back",            1,             [](zelbench::Repository& r) { r.Set("K", 2); r.Set("K", 1); }, std::string("theirs")},
    {"set to another value",         1,             [](zelbench::Repository& r) { r.Set("K", 2); },                 2},
    {"unset a key it never had",     SettingValue{}, [](zelbench::Repository& r) { r.Unset("K"); },                  std::string("theirs")},
    {"unset a key it had",           1,             [](zelbench::Repository& r) { r.Unset("K"); },                  SettingValue{}},
    {"reset",                        1,             [](zelbench::Repository& r) { r.Reset(); },                     SettingValue{}},
    {"set and commit",               1,             [](zelbench::Repository& r) { r.Set("K", 1); r.Commit(); },     std::string("theirs")},
    // A write that the session rolled back is not the session's to save.
    {"set then rolled back",         1,             [](zelbench::Repository& r) { r.Set("K", 5); r.Rollback(); },  std::string("theirs"), false},
    {"another key set",              1,             [](zelbench::Repository& r) { r.Set("Other", 1); },             std::string("theirs"), false},
};
// clang-format on

void PrintTo(const LostUpdateCase& c, std::ostream* out) {
    *out << c.name;
}

class LostUpdateTest : public StoreTest, public ::testing::WithParamInterface<LostUpdateCase> {
protected:
    // The other session: a zelhost process of its own, on the same files.
    void TheyStore(const std::string& key, const std::string& value) {
        const auto other =
            settingstest::RunZelhost(folder_, {"--settings", UserPath(), "--admin", AdminPath(), "settings",
                                               "set", "--force", kRepo, key, value});
        ASSERT_EQ(other.exitCode, 0) << other.err;
    }
};

TEST_P(LostUpdateTest, TheStoreHoldsWhatTheSessionSaved) {
    const LostUpdateCase& c = GetParam();
    zelbench::Repository repo(kRepo);
    if (std::holds_alternative<int>(c.loaded)) {
        ASSERT_TRUE(repo.Set("K", c.loaded));
        ASSERT_TRUE(repo.Save());
    }
    Reopen();
    ASSERT_EQ(repo.Get("K"), c.loaded); // loaded before the other session stores
    TheyStore("K", "theirs");

    c.act(repo);
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("K"), c.stored);
    EXPECT_EQ(repo.Get("K"), c.written ? c.stored : c.loaded);
    // The session's saved state is the store's, so that a second save changes nothing more.
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("K"), c.stored);
    const auto read = settingstest::RunZelhost(
        folder_, {"--settings", UserPath(), "--admin", AdminPath(), "settings", "get", kRepo, "K"});
    const std::string printed =
        std::holds_alternative<int>(c.stored)           ? std::to_string(std::get<int>(c.stored))
        : std::holds_alternative<std::string>(c.stored) ? std::get<std::string>(c.stored)
                                                        : "";
    EXPECT_EQ(read.out, printed.empty() ? "" : printed + "\n");
}

INSTANTIATE_TEST_SUITE_P(Actions, LostUpdateTest, ::testing::ValuesIn(kCases), zeltest::CaseName{});

// A save that the next one rolled back to the mark: the mark's value reaches the store at the next save.
TEST_F(StoreTest, RollbackAfterASaveIsWrittenByTheNextSave) {
    zelbench::Repository repo(kRepo);
    ASSERT_TRUE(repo.Set("K", 1));
    repo.Commit();
    ASSERT_TRUE(repo.Set("K", 2));
    ASSERT_TRUE(repo.Save()); // saves the working copy, 2
    repo.Rollback();          // back to the mark, 1
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("K"), SettingValue{1});
}

TEST_F(StoreTest, PreferenceSetBackToTheLoadedValueLeavesAnotherSessionsValue) {
    zelbench::PreferenceRepository prefs(kRepo);
    prefs.Set("P", std::string("mine"));
    ASSERT_TRUE(prefs.Save());
    Reopen();
    ASSERT_EQ(prefs.Get("P"), SettingValue{std::string("mine")});
    // The other session: a zelhost script on the same files.
    const std::string script = folder_.File("theirs.js");
    settingstest::WriteFile(script, "var p = host.preferenceRepository('Shared');\n"
                                    "p.set('P', 'theirs');\n"
                                    "if (!p.save()) throw new Error('not saved');\n");
    const auto other =
        settingstest::RunZelhost(folder_, {"--settings", UserPath(), "--admin", AdminPath(), "run", script});
    ASSERT_EQ(other.exitCode, 0) << other.err;
    ASSERT_EQ(prefs.Saved("P"), SettingValue{std::string("theirs")});
    prefs.Set("P", std::string("mine"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.Saved("P"), SettingValue{std::string("theirs")});
    EXPECT_EQ(prefs.Get("P"), SettingValue{std::string("theirs")});
    // A change of this session's value is written.
    prefs.Set("P", std::string("changed"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.Saved("P"), SettingValue{std::string("changed")});
}

} // namespace
