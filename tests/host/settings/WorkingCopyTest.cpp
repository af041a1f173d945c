// The working copy, its mark and the transactional view, as the library drives them.
#include "SettingsTestSupport.h"

#include "ZELSettingRepository.h"
#include "ZELSysPreferenceRepository.h"
#include "ZELSysSettingRepository.h"
#include "zelbench/Diagnostics.h"

#include <gmock/gmock.h>

namespace {

using settingstest::StoreTest;
using zelbench::SettingValue;

// These tests write through the library's repository classes and check the outcome through
// zelbench handles, which show the current, committed and saved value of a key separately. Nearly
// all of them work on one setting repository, with preference repositories as the second kind. A
// write changes the working copy, Commit sets the mark that Rollback returns to, and
// SaveRepository carries the working copy to the file. Persistence checks therefore write, save
// and reopen in that order before they read.
class WorkingCopyTest : public StoreTest {
protected:
    // Dereferences the lookup result, so the repository must exist; tests that remove it call
    // GetRepository themselves and compare the pointer with null.
    ZELSysSettingRepository& Repo() { return *ZELSysSettingRepository::GetRepository("JR4HXNNOpen", 0); }
    zelbench::Repository Bench() const { return zelbench::Repository("JR4HXNNOpen"); }
    // The value starts at -12345 so that a failed read is visible: a caller that gets this number
    // back knows the output was left untouched.
    int ReadInt(const char* key, HRESULT* result = nullptr) {
        int value = -12345;
        const HRESULT read = Repo().ReadAttr(key, &value, 1);
        if (result) *result = read;
        return value;
    }
    // A failed ASSERT returns from this helper only, and the calling test carries on after it. The
    // macro also requires the helper to return void.
    void WriteInt(const char* key, int value) { ASSERT_GE(Repo().WriteAttr(key, &value, 1), 0); }
    // Saves value for key and starts a new session on the file.
    void StoreSaved(const char* key, int value) {
        WriteInt(key, value);
        // The save has to precede Reopen, because the saved value is what the new session loads
        // and what a rollback without a mark goes back to.
        ASSERT_GE(Repo().SaveRepository(nullptr), 0);
        Reopen();
    }
};

TEST_F(WorkingCopyTest, WriteLandsInTheWorkingCopyAtOnceAndInTheFileOnlyOnSave) {
    WriteInt("HXNNOpenLockMode", 3);
    HRESULT read = 0;
    EXPECT_EQ(ReadInt("HXNNOpenLockMode", &read), 3);
    // A successful read answers 1 here, not S_OK, so success has to be judged by the sign of the
    // result.
    EXPECT_EQ(read, 1);
    // An empty SettingValue means that the file holds nothing for the key, although the read above
    // already sees 3.
    EXPECT_EQ(Bench().Saved("HXNNOpenLockMode"), SettingValue{});
    ASSERT_EQ(Repo().SaveRepository(nullptr), S_OK);
    EXPECT_EQ(Bench().Saved("HXNNOpenLockMode"), SettingValue{3});
}

TEST_F(WorkingCopyTest, SavePersistsUncommittedWritesAsTheyStand) {
    WriteInt("HXNNOpenLockMode", 4);
    ASSERT_EQ(Repo().SaveRepository(nullptr), S_OK);
    Reopen();
    EXPECT_EQ(ReadInt("HXNNOpenLockMode"), 4);
}

// With no Commit in the session, the loaded state serves as the mark: Kept goes 1, 2 and back to
// 1, while New, which was not in the file, disappears and its read fails.
TEST_F(WorkingCopyTest, RollbackWithoutMarkReturnsToTheLoadedState) {
    StoreSaved("Kept", 1);
    WriteInt("Kept", 2);
    WriteInt("New", 5);
    ASSERT_EQ(Repo().Rollback(), S_OK);
    EXPECT_EQ(ReadInt("Kept"), 1);
    HRESULT read = 0;
    ReadInt("New", &read);
    EXPECT_LT(read, 0);
}

TEST_F(WorkingCopyTest, RollbackReturnsToTheLastMark) {
    WriteInt("Mode", 2);
    ASSERT_EQ(Repo().Commit(0), S_OK);
    WriteInt("Mode", 3);
    WriteInt("Other", 9);
    // Committed looks at the mark and not at the working copy, so it still gives 2 after Mode was
    // overwritten with 3, and nothing for Other, which was first written after the commit.
    EXPECT_EQ(Bench().Committed("Mode"), SettingValue{2});
    EXPECT_EQ(Bench().Committed("Other"), SettingValue{});
    ASSERT_EQ(Repo().Rollback(), S_OK);
    EXPECT_EQ(ReadInt("Mode"), 2);
    EXPECT_EQ(Bench().Get("Other"), SettingValue{});
    // A second rollback has nothing more to undo.
    ASSERT_EQ(Repo().Rollback(), S_OK);
    EXPECT_EQ(ReadInt("Mode"), 2);
}

// After the save the file holds 2, yet the rollback takes the working copy back to the loaded 1.
// Working copy and file can thus differ until the next save.
TEST_F(WorkingCopyTest, SaveDoesNotMoveTheMark) {
    StoreSaved("Mode", 1);
    WriteInt("Mode", 2);
    ASSERT_EQ(Repo().SaveRepository(nullptr), S_OK);
    ASSERT_EQ(Repo().Rollback(), S_OK);
    EXPECT_EQ(ReadInt("Mode"), 1);
    EXPECT_EQ(Bench().Saved("Mode"), SettingValue{2});
}

TEST_F(WorkingCopyTest, TransactionalViewSharesTheWorkingCopy) {
    ZELSettingRepository* view = ZELSettingRepository::GetRepository("JR4HXNNOpen", 0, 1, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ZELSettingRepository::GetRepository("JR4HXNNOpen", 0, 1, nullptr), view);
    // Differs from the call above only in the third argument: 1 yields the view, 2 yields null.
    EXPECT_EQ(ZELSettingRepository::GetRepository("JR4HXNNOpen", 0, 2, nullptr), nullptr);
    WriteInt("Mode", 1);
    // The mark is set through the view at 1 and the later 6 is written through the setting
    // repository; the view's rollback undoes it for both, as they work on the same values.
    ASSERT_EQ(view->Commit(0), S_OK);
    WriteInt("Mode", 6);
    int seen = 0;
    EXPECT_EQ(view->ReadAttr("Mode", &seen, 1), 1);
    EXPECT_EQ(seen, 6);
    ASSERT_EQ(view->Rollback(), S_OK);
    EXPECT_EQ(ReadInt("Mode"), 1);
    EXPECT_EQ(view->GetName(), ZELString("JR4HXNNOpen"));
}

TEST_F(WorkingCopyTest, ReadsAnswerByValueType) {
    WriteInt("Number", 42);
    const ZELUnicodeString wide("Ωmega – ünïcode 𝄞");
    ASSERT_GE(Repo().WriteAttr("Wide", &wide), 0);
    const ZELString narrow("plain;list");
    ASSERT_GE(Repo().WriteAttr("Narrow", &narrow), 0);

    // Expected results of reading one key as an integer and as text. A negative result stands for
    // any failure, since the loop compares failures by sign only.
    struct Case {
        const char* key;
        HRESULT intResult;
        int intValue; // what the integer read leaves
        HRESULT textResult;
        const char* text; // UTF-8 of what the wide read yields
    };
    const Case cases[] = {
        {"Number", 1, 42, -1, ""},
        {"Wide", -1, -12345, 1, "Ωmega – ünïcode 𝄞"},
        {"Narrow", -1, -12345, 1, "plain;list"},
        {"Missing", -1, -12345, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HRESULT read = 0;
        const int value = ReadInt(c.key, &read);
        EXPECT_EQ(read < 0, c.intResult < 0);
        if (read >= 0) {
            EXPECT_EQ(read, c.intResult);
        }
        EXPECT_EQ(value, c.intValue);
        // The text starts as "stale" to show that a failed read empties it: reading Number as text
        // must leave "". A failed integer read, by contrast, leaves its output as it was.
        ZELUnicodeString text("stale");
        const HRESULT textRead = Repo().ReadAttr(c.key, &text);
        EXPECT_EQ(textRead < 0, c.textResult < 0);
        EXPECT_EQ(text.ConvertToUTF8(), c.text);
        ZELString narrowText("stale");
        EXPECT_EQ(Repo().ReadAttr(c.key, &narrowText) < 0, c.textResult < 0);
        EXPECT_EQ(narrowText.Str(), c.text);
    }
}

TEST_F(WorkingCopyTest, ValuesSurviveANewSessionWithTheirTypes) {
    // The smallest int is written as a difference because 2147483648 does not fit an int, and
    // negating that literal would give a wider type.
    WriteInt("Number", -2147483647 - 1);
    const ZELUnicodeString wide("日本語 🙂");
    ASSERT_GE(Repo().WriteAttr("Wide", &wide), 0);
    // Text made only of digits must come back as the string "150", not as a number.
    const ZELString digits("150");
    ASSERT_GE(Repo().WriteAttr("Digits", &digits), 0);
    ASSERT_EQ(Repo().SaveRepository(nullptr), S_OK);
    Reopen();
    EXPECT_EQ(Bench().Get("Number"), SettingValue{-2147483647 - 1});
    EXPECT_EQ(Bench().Get("Wide"), SettingValue{std::string("日本語 🙂")});
    EXPECT_EQ(Bench().Get("Digits"), SettingValue{std::string("150")});
}

TEST_F(WorkingCopyTest, RefusesMalformedCalls) {
    const int pair[2] = {1, 2};
    int out[2] = {0, 0};
    EXPECT_EQ(Repo().WriteAttr("Pair", pair, 2), E_INVALIDARG);
    EXPECT_EQ(Repo().WriteAttr(nullptr, pair, 1), E_INVALIDARG);
    // The cast picks the wide-text overload, which a bare nullptr could not do unambiguously.
    EXPECT_EQ(Repo().WriteAttr("Null", static_cast<const ZELUnicodeString*>(nullptr)), E_INVALIDARG);
    EXPECT_EQ(Repo().ReadAttr("Pair", out, 0), E_INVALIDARG);
    EXPECT_EQ(Repo().SaveRepository("elsewhere.db"), E_INVALIDARG);
    // None of the refused writes may leave a key behind, not even with an empty value.
    EXPECT_EQ(Bench().Keys(), std::vector<std::string>{});
    EXPECT_EQ(ZELSysSettingRepository::GetRepository(nullptr), nullptr);
    EXPECT_EQ(ZELSysSettingRepository::GetRepository(""), nullptr);
}

// Text reaches a store as UTF-8 or not at all, by every way in: the library's narrow and wide writes, a
// preference, an administrator value, a load. A refused write is told naming its key.
TEST_F(WorkingCopyTest, TextThatIsNotUtf8IsRefusedNamingTheKey) {
    // In UTF-8 the byte E9 opens a three-byte sequence, and here the string ends right after it.
    const ZELString bytes(std::string("caf\xe9"));
    // D800 is half of a surrogate pair and no character by itself, so it has no UTF-8 form. It is
    // cast from a number because a literal may not name it.
    const ZELUnicodeString loneSurrogate(std::u32string{U'a', char32_t(0xD800)});
    // Clears earlier messages so that those searched below come from this test.
    zelbench::ClearDiagnostics();
    EXPECT_LT(Repo().WriteAttr("Narrow", &bytes), 0);
    EXPECT_LT(Repo().WriteAttr("Wide", &loneSurrogate), 0);
    ZELSysPreferenceRepository* preferences = ZELSysPreferenceRepository::GetPreferenceRepository("P");
    ASSERT_NE(preferences, nullptr);
    EXPECT_LT(preferences->WritePreference("Preference", &loneSurrogate), 0);
    Bench().SetAdminValue("Administered", std::string("caf\xe9"));
    // A load reports bad text by throwing, which is why Loaded is missing from the keys looked up
    // in the diagnostics below.
    EXPECT_THROW(zelbench::ReplaceRepositories({{"JR4HXNNOpen", {{{"Loaded", std::string("\xff")}}, {}}}}),
                 zelbench::StoreError);

    // Both saves succeed despite the refused writes; the empty key lists after reopening show that
    // nothing of them reached the file.
    ASSERT_EQ(Repo().SaveRepository(nullptr), S_OK);
    ASSERT_EQ(preferences->SaveRepository(nullptr), S_OK);
    Reopen();
    EXPECT_EQ(Bench().Keys(), std::vector<std::string>{});
    EXPECT_EQ(zelbench::PreferenceRepository("P").Keys(), std::vector<std::string>{});
    std::string told;
    for (const zelbench::Diagnostic& diagnostic : zelbench::Diagnostics())
        told += diagnostic.message + "\n";
    for (const char* key : {"Narrow", "Wide", "Preference", "Administered"})
        EXPECT_NE(told.find("the write to " + std::string(key) + " is refused: its text is not UTF-8"),
                  std::string::npos)
            << told;

    const ZELString text("caf\xc3\xa9");
    EXPECT_EQ(Repo().WriteAttr("Narrow", &text), S_OK) << "UTF-8 text is taken";
}

TEST_F(WorkingCopyTest, RemovedRepositoryIsNotFoundUntilAddedBack) {
    // Kept to show that adding the repository back yields the same object, so a pointer obtained
    // before the removal matches again.
    ZELSysSettingRepository* before = &Repo();
    zelbench::RemoveRepository("JR4HXNNOpen");
    EXPECT_EQ(ZELSysSettingRepository::GetRepository("JR4HXNNOpen"), nullptr);
    EXPECT_EQ(ZELSettingRepository::GetRepository("JR4HXNNOpen", 0, 1, nullptr), nullptr);
    EXPECT_FALSE(zelbench::HasRepository("JR4HXNNOpen"));
    EXPECT_TRUE(zelbench::HasRepository("HXNPropagate"));
    zelbench::AddRepository("JR4HXNNOpen");
    EXPECT_EQ(ZELSysSettingRepository::GetRepository("JR4HXNNOpen"), before);
    zelbench::RemoveRepository("JR4HXNNOpen");
    // A reset also restores a repository that was removed and never added back.
    zelbench::ResetSettings();
    EXPECT_TRUE(zelbench::HasRepository("JR4HXNNOpen"));
}

TEST_F(WorkingCopyTest, ResetDropsUnsavedWritesButKeepsTheRepositoryObject) {
    ZELSysSettingRepository* before = &Repo();
    WriteInt("Mode", 7);
    zelbench::ResetSettings();
    EXPECT_EQ(&Repo(), before);
    HRESULT read = 0;
    ReadInt("Mode", &read);
    EXPECT_LT(read, 0);
}

TEST_F(WorkingCopyTest, ReceivedWritesAreKeptOnlyWhileRecordedAndOnlyTheLastOnes) {
    zelbench::RecordWrites(false);
    WriteInt("Mode", 1);
    EXPECT_THAT(Bench().TakeWrites(), ::testing::IsEmpty()) << "a host that does not record keeps nothing";
    zelbench::RecordWrites(true);
    // The loop writes 10002 keys, Key0 to Key10001. With 10000 kept, Key0 and Key1 drop out and
    // the list runs from Key2 to Key10001.
    const int bound = 10000;
    for (int i = 0; i < bound + 2; ++i) {
        const std::string key = "Key" + std::to_string(i);
        WriteInt(key.c_str(), i);
    }
    const std::vector<std::string> kept = Bench().TakeWrites();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(bound));
    EXPECT_EQ(kept.front(), "Key2") << "the oldest writes make way";
    EXPECT_EQ(kept.back(), "Key" + std::to_string(bound + 1));
    EXPECT_THAT(Bench().TakeWrites(), ::testing::IsEmpty()) << "taken once";
}

TEST_F(WorkingCopyTest, PreferencesAreTypedAndPersistOnSave) {
    ZELSysPreferenceRepository* prefs =
        ZELSysPreferenceRepository::GetPreferenceRepository("PLMBusinessLogic");
    ASSERT_NE(prefs, nullptr);
    const ZELUnicodeString id("PLM_ExternalID ✓");
    EXPECT_EQ(prefs->WritePreference("IdString", &id), 1);
    const int count = 3;
    EXPECT_EQ(prefs->WritePreference("Count", &count, 1), 1);

    // A preference counts as present only when asked for with the type it was written with, so
    // IdString is absent as an int.
    struct Case {
        const char* key;
        const char* type;
        int present;
    };
    // clang-format off
    const Case cases[] = {
        {"IdString", "ZELUnicodeString", 1},
        {"IdString", "int",              0},
        {"Count",    "int",              1},
        {"Count",    "ZELUnicodeString", 0},
        {"Missing",  "int",              0},
        {"IdString", "double",           0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.type);
        EXPECT_EQ(prefs->IsPresent(c.key, c.type) != 0, c.present != 0);
    }
    EXPECT_EQ(zelbench::PreferenceRepository("PLMBusinessLogic").Saved("IdString"), SettingValue{});
    ASSERT_EQ(prefs->SaveRepository(nullptr), S_OK);
    Reopen();
    ZELUnicodeString read;
    // Uses the pointer obtained before Reopen, so the preference repository object has to survive
    // the change of session.
    EXPECT_EQ(prefs->ReadPreference("IdString", &read), 1);
    EXPECT_EQ(read, id);
    int readCount = 0;
    EXPECT_EQ(prefs->ReadPreference("Count", &readCount, 1), 1);
    EXPECT_EQ(readCount, 3);
    // A setting repository of the same name is a separate thing.
    EXPECT_EQ(zelbench::Repository("PLMBusinessLogic").Get("IdString"), SettingValue{});
}

TEST_F(WorkingCopyTest, RemovedPreferenceRepositoryIsNotFound) {
    zelbench::RemovePreferenceRepository("PLMBusinessLogic");
    EXPECT_EQ(ZELSysPreferenceRepository::GetPreferenceRepository("PLMBusinessLogic"), nullptr);
    // Setting and preference repositories are looked up separately, so removing one leaves its
    // namesake of the other kind in place.
    EXPECT_TRUE(zelbench::HasRepository("PLMBusinessLogic"));
    zelbench::AddPreferenceRepository("PLMBusinessLogic");
    EXPECT_TRUE(zelbench::HasPreferenceRepository("PLMBusinessLogic"));
}

} // namespace
