// Administrator values and locks: what a user session may do, and what only an administrator may.
#include "SettingsTestSupport.h"

#include "ZELSysSettingRepository.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using settingstest::ReadFile;
using settingstest::StoreTest;
using zelbench::SettingValue;

constexpr const char* kRepo = "HXNIdentificationSettingDlg";

class AdminTest : public StoreTest {
protected:
    // Looked up at each use, so no test holds a repository pointer across a Reopen().
    ZELSysSettingRepository& Repo() { return *ZELSysSettingRepository::GetRepository(kRepo); }
    zelbench::Repository Bench() const { return zelbench::Repository(kRepo); }
    HRESULT WriteInt(const char* key, int value) { return Repo().WriteAttr(key, &value, 1); }
    SettingValue Read(const char* key) { return Bench().Get(key); }
    ZELSettingInfo Info(const char* key) {
        ZELSettingInfo info;
        EXPECT_GE(Repo().GetInfo(key, &info, 0), 0);
        return info;
    }
    // Goes through the information structure, as MapLock() takes that and not the key. The texts
    // expected of it are "Locked" and "Unlocked".
    std::string LockText(const char* key) {
        ZELUnicodeString text;
        EXPECT_GE(ZELSysSettingRepository::MapLock(Info(key), text), 0);
        return text.ConvertToUTF8();
    }
    // The user saved userValue; the administrator set adminValue and locked the key; a new user session.
    void LockedByAdministrator(const char* key, int userValue, int adminValue) {
        // The user's value has to be written and saved before the lock is set, since a locked key
        // refuses it. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(WriteInt(key, userValue), 0);
        ASSERT_GE(Repo().SaveRepository(nullptr), 0);
        Bench().SetAdminValue(key, adminValue);
        Bench().Lock(key);
        Reopen();
    }
};

TEST_F(AdminTest, LockedKeyReadsTheAdministratorValueAndRefusesUserWrites) {
    LockedByAdministrator("Locked", 3, 7);
    EXPECT_EQ(Read("Locked"), SettingValue{7});
    EXPECT_LT(WriteInt("Locked", 9), 0);
    const ZELUnicodeString text("nine");
    // The lock holds for both forms of writing, the integer one above and the text one here.
    EXPECT_LT(Repo().WriteAttr("Locked", &text), 0);
    EXPECT_EQ(Read("Locked"), SettingValue{7});
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    // Saving succeeds on a locked key but changes nothing: the administrator's 7 hides the user's
    // 3 without overwriting it.
    EXPECT_EQ(Bench().Saved("Locked"), SettingValue{3});

    const ZELSettingInfo info = Info("Locked");
    EXPECT_EQ(info.locked, 1);
    // The flag is 1 because the user's own 3 is still saved, not because of the lock or the
    // administrator's 7.
    EXPECT_EQ(info.flag, 1);
    EXPECT_EQ(info.repository, ZELString(kRepo));
    EXPECT_EQ(info.key, ZELString("Locked"));
    EXPECT_EQ(LockText("Locked"), "Locked");

    // Once unlocked the user's own value shows again and may change.
    Bench().Unlock("Locked");
    EXPECT_EQ(Read("Locked"), SettingValue{3});
    EXPECT_GE(WriteInt("Locked", 9), 0);
    EXPECT_EQ(LockText("Locked"), "Unlocked");
}

// The information flag tells whether the user's own store holds a saved value of the key.
TEST_F(AdminTest, InfoOfUnlockedKeysTellsWhetherTheyHoldASavedValueOfTheirOwn) {
    // The order matters here. Saving takes the repository as a whole, so "Unsaved" must be written
    // after the save to stay a mere working value.
    ASSERT_GE(WriteInt("Saved", 1), 0);
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    ASSERT_GE(WriteInt("Unsaved", 1), 0);
    Bench().SetAdminValue("AdminOnly", 2);
    struct Case {
        const char* key;
        unsigned char flag;
    };
    for (const Case& c : {Case{"Saved", 1}, Case{"Unsaved", 0}, Case{"AdminOnly", 0}, Case{"Nothing", 0}}) {
        SCOPED_TRACE(c.key);
        const ZELSettingInfo info = Info(c.key);
        EXPECT_EQ(info.flag, c.flag);
        EXPECT_EQ(info.locked, 0);
        EXPECT_EQ(LockText(c.key), "Unlocked");
    }
    // A key the administrator locked without any value holds nothing.
    Bench().Lock("Nothing");
    EXPECT_EQ(Info("Nothing").flag, 0);
    EXPECT_EQ(Info("Nothing").locked, 1);
}

TEST_F(AdminTest, UnsetUserValueFallsBackToTheAdministratorValue) {
    Bench().SetAdminValue("Mode", 4);
    Reopen();
    EXPECT_EQ(Read("Mode"), SettingValue{4});
    // Without a lock the user's value goes first, and the administrator's 4 stays as it was
    // beneath it.
    ASSERT_GE(WriteInt("Mode", 5), 0);
    EXPECT_EQ(Read("Mode"), SettingValue{5});
    EXPECT_EQ(Bench().AdminValue("Mode"), SettingValue{4});
}

TEST_F(AdminTest, ResetToAdminValuesBringsEveryKeyBack) {
    Bench().SetAdminValue("WithAdmin", 10);
    Bench().SetAdminValue("LockedWithAdmin", 20);
    Bench().Lock("LockedWithAdmin");
    for (const char* key : {"WithAdmin", "UserOnly"})
        ASSERT_GE(WriteInt(key, 1), 0);
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);

    // Null with a count of 0 stands for all keys, not for none.
    ASSERT_EQ(Repo().ResetToAdminValues(nullptr, 0), S_OK);
    // clang-format off
    const std::pair<const char*, SettingValue> expected[] = {
        {"WithAdmin",       10},
        {"LockedWithAdmin", 20},
        {"UserOnly",        SettingValue{}},
    };
    // clang-format on
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Read(key), value);
    }
    // The reset must also last. After a save and a new session the user has no saved values left,
    // so 10 and 20 come from the administrator and "UserOnly" stays empty.
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    Reopen();
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Read(key), value);
        EXPECT_EQ(Bench().Saved(key), SettingValue{});
    }
}

TEST_F(AdminTest, ResetOfListedKeysLeavesTheOthers) {
    Bench().SetAdminValue("A", 10);
    ASSERT_GE(WriteInt("A", 1), 0);
    ASSERT_GE(WriteInt("B", 2), 0);
    // Only "A" is listed, so it falls back from 1 to 10 while "B" keeps its 2, although that was
    // not saved.
    const char* keys[] = {"A"};
    ASSERT_EQ(Repo().ResetToAdminValues(keys, 1), S_OK);
    EXPECT_EQ(Read("A"), SettingValue{10});
    EXPECT_EQ(Read("B"), SettingValue{2});
}

TEST_F(AdminTest, UserSessionCannotLockOrUnlockAndLeavesTheAdministratorStoreAlone) {
    Bench().SetAdminValue("Held", 1);
    Bench().Lock("Held");
    Reopen();
    // Read after the reopening, so that the value and the lock set up above are already in the
    // file and cannot account for a difference later.
    const std::string adminBytes = ReadFile(AdminPath());
    // The session's own calls are refused here, while the bench can set the same locks in a user
    // session. That is how the tests prepare an administrator's state.
    EXPECT_LT(Repo().Lock("Free"), 0);
    EXPECT_LT(Repo().Unlock("Held"), 0);
    ASSERT_GE(WriteInt("Free", 3), 0);
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    Reopen();
    EXPECT_FALSE(Bench().Locked("Free"));
    EXPECT_TRUE(Bench().Locked("Held"));
    EXPECT_EQ(ReadFile(AdminPath()), adminBytes);
}

TEST_F(AdminTest, UserSessionWithoutAdministratorFileHasNoAdministratorLevel) {
    // The test means something only if no file exists at the start. Neither saving a user value
    // nor asking for an administrator's value or lock may create it.
    ASSERT_FALSE(std::filesystem::exists(AdminPath()));
    ASSERT_GE(WriteInt("Mode", 1), 0);
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    EXPECT_EQ(Bench().AdminValue("Mode"), SettingValue{});
    EXPECT_FALSE(Bench().Locked("Mode"));
    EXPECT_FALSE(std::filesystem::exists(AdminPath()));
}

TEST_F(AdminTest, AdministratorSessionLocksAtOnceAndKeepsTheCurrentValue) {
    Reopen(true);
    ASSERT_GE(WriteInt("Fresh", 5), 0);
    // "Preset" has an administrator value of 8 before its current value becomes 9. Locking keeps
    // the 8, whereas "Fresh" has none and takes its current 5.
    Bench().SetAdminValue("Preset", 8);
    ASSERT_GE(WriteInt("Preset", 9), 0);
    EXPECT_EQ(Repo().Lock("Fresh"), S_OK);
    EXPECT_EQ(Repo().Lock("Preset"), S_OK);
    EXPECT_EQ(Info("Fresh").locked, 1);
    // Locks persist without a save; a key without an administrator value got the current one.
    Reopen(false);
    EXPECT_TRUE(Bench().Locked("Fresh"));
    EXPECT_TRUE(Bench().Locked("Preset"));
    EXPECT_EQ(Bench().AdminValue("Fresh"), SettingValue{5});
    EXPECT_EQ(Bench().AdminValue("Preset"), SettingValue{8});

    Reopen(true);
    EXPECT_EQ(Repo().Unlock("Fresh"), S_OK);
    // The unlocking took effect without a save as well, and only for the key it named.
    Reopen(false);
    EXPECT_FALSE(Bench().Locked("Fresh"));
    EXPECT_TRUE(Bench().Locked("Preset"));
}

TEST_F(AdminTest, AdministratorSessionWritesAndSavesTheAdministratorStore) {
    ASSERT_GE(WriteInt("Mode", 1), 0);
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    Reopen(); // the user's save emptied from the log into the file
    const std::string userBytes = ReadFile(UserPath());

    // Switches the level within the open stores, without a reopening.
    zelbench::SetAdminMode(true);
    EXPECT_TRUE(zelbench::AdminMode());
    EXPECT_EQ(Read("Mode"), SettingValue{}); // the session's own values are the administrator's
    Bench().Lock("Mode");
    EXPECT_GE(WriteInt("Mode", 6), 0); // an administrator's write passes a lock
    ASSERT_GE(Repo().SaveRepository(nullptr), 0);
    // In this mode the session saves to the administrator's store, so both questions get the same
    // 6 and the user's file keeps its bytes.
    EXPECT_EQ(Bench().Saved("Mode"), SettingValue{6});
    EXPECT_EQ(Bench().AdminValue("Mode"), SettingValue{6});
    EXPECT_EQ(ReadFile(UserPath()), userBytes);

    zelbench::SetAdminMode(false);
    // The lock set above still holds, so the user reads the administrator's 6 while the user's own
    // saved 1 lies untouched beneath it.
    EXPECT_EQ(Read("Mode"), SettingValue{6});
    EXPECT_EQ(Bench().Saved("Mode"), SettingValue{1});
}

// A key counts once it has a value at either level or just a lock. They are added as b, a, c and
// expected in the order of their names.
TEST_F(AdminTest, KeysListValuesOfBothLevelsAndLocks) {
    ASSERT_GE(WriteInt("b-own", 1), 0);
    Bench().SetAdminValue("a-admin", 2);
    Bench().Lock("c-locked-empty");
    EXPECT_EQ(Bench().Keys(), (std::vector<std::string>{"a-admin", "b-own", "c-locked-empty"}));
}

// Keys spread over both stores and the locks, many pages of each, and keys of this session's own: a walk
// finds every one once, in order, with what each level holds.
TEST_F(AdminTest, AWalkOfARepositoryOfManyPagesFindsEveryKeyWithItsLevels) {
    constexpr int kKeys = 20000;
    const auto name = [](int i) {
        char key[16];
        std::snprintf(key, sizeof key, "K%05d", i);
        return std::string(key);
    };
    zelbench::RepositoryContents own, site;
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0) own.values[name(i)] = i;
        if (i % 7 == 1) site.values[name(i)] = -i;
        if (i % 500 == 2) site.locks.insert(name(i));
    }
    zelbench::ReplaceRepositories({{kRepo, own}});
    Reopen(true);
    zelbench::ReplaceRepositories({{kRepo, site}});
    Reopen();
    ASSERT_TRUE(Bench().Set("K99999", 5)) << "a key of the working copy alone";
    std::vector<std::string> expected;
    for (int i = 0; i < kKeys; ++i)
        if (i % 3 == 0 || i % 7 == 1 || i % 500 == 2) expected.push_back(name(i));
    expected.push_back("K99999");
    EXPECT_EQ(Bench().Keys(), expected);

    std::vector<std::string> walked;
    bool levelsRight = true;
    Bench().ForEachKey([&](const zelbench::KeyState& state) {
        walked.push_back(state.key);
        if (state.key == "K99999") return;
        const int i = std::stoi(state.key.substr(1));
        const SettingValue saved = i % 3 == 0 ? SettingValue{i} : SettingValue{};
        const SettingValue admin = i % 7 == 1 ? SettingValue{-i} : SettingValue{};
        const bool locked = i % 500 == 2;
        const SettingValue value = locked || i % 3 != 0 ? admin : saved;
        if (state.saved != saved || state.working != saved || state.admin != admin ||
            state.locked != locked || state.value != value)
            levelsRight = false;
    });
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(levelsRight);
}

} // namespace
