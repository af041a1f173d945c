#include "zelbench/Services.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "ZELCheckReporter.h"
#include "ZELEditabilityManager.h"
#include "ZELHXNNavUtilities.h"
#include "ZELPLMFinderCloudProbesServices.h"
#include "zelbench/Checks.h"
#include "zelbench/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Configuration = ZELEditabilityManager::ZELPLMEditabilityConfiguration;

class ServicesTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
    }

    // Returns the enumerator as a plain number, so the cases can state results such as 1 or 6
    // directly. A result other than S_OK is reported here, but the test goes on.
    static int FromSettings() {
        Configuration configuration = ZELEditabilityManager::Warning;
        EXPECT_EQ(ZELEditabilityManager::Get()->GetEditabilityConfigurationFromSettings(configuration), S_OK);
        return configuration;
    }

    zeltest::TempFolder folder_;
};

// One row of the derivation table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. A key missing from the map is left unset, which is
// not the same as storing 0.
struct DerivationCase {
    const char* name;
    std::map<std::string, int> stored;
    int configuration;
};

// GoogleTest finds this function by the argument's type and shows the case by its name; otherwise
// it would have to print the structure in some generic form.
void PrintTo(const DerivationCase& c, std::ostream* out) {
    *out << c.name;
}

class DerivationTest : public ServicesTest, public ::testing::WithParamInterface<DerivationCase> {};

// The rule that the table fixes: HXNNOpenEditabilityMode must be exactly 1, and then a mode key
// counts only if it is exactly 1 too; otherwise the answer is 1. Among several modes the order of
// the checks decides. In FirstModeWins three modes are set and the answer is 4, so the pessimistic
// warning goes before the other two. In ModeTwoIsNotSelected the forbidding key holds 2 and is
// passed over, so the warning key gives 2.
TEST_P(DerivationTest, TheStoredConfigurationFollowsTheWorkingCopyOfTheOpenSettings) {
    // The values are set but not saved, so the derivation has to look at the working copy. The map
    // hands its keys over sorted, so the order in which a case lists them has no effect.
    const zelbench::Repository open("JR4HXNNOpen");
    for (const auto& [key, value] : GetParam().stored)
        open.Set(key, value);
    EXPECT_EQ(FromSettings(), GetParam().configuration);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkingCopies, DerivationTest, ::testing::Values(
    DerivationCase{"Empty",                {},                                                                                                                                                 1},
    DerivationCase{"ModesWithoutControl",  {{"HXNNOpenForbidEditionMode", 1}},                                                                                                                 1},
    DerivationCase{"ControlTwo",           {{"HXNNOpenEditabilityMode", 2}, {"HXNNOpenForbidEditionMode", 1}},                                                                                 1},
    DerivationCase{"ControlWithoutMode",   {{"HXNNOpenEditabilityMode", 1}},                                                                                                                   1},
    DerivationCase{"Forbid",               {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenForbidEditionMode", 1}},                                                                                 3},
    DerivationCase{"PessimisticWarning",   {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarnPessEditionMode", 1}},                                                                               4},
    DerivationCase{"Warning",              {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarningEditionMode", 1}},                                                                                2},
    DerivationCase{"Opportunistic",        {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarnOpportEditionMode", 1}},                                                                             6},
    DerivationCase{"FirstModeWins",        {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarnOpportEditionMode", 1}, {"HXNNOpenWarningEditionMode", 1}, {"HXNNOpenWarnPessEditionMode", 1}}, 4},
    DerivationCase{"ModeTwoIsNotSelected", {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenForbidEditionMode", 2}, {"HXNNOpenWarningEditionMode", 1}},                                      2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ServicesTest, TheDerivationIsOneWithoutTheOpenRepository) {
    // These two values alone would give 3, as in the Forbid case. The answer of 1 after the
    // removal shows that they no longer count.
    zelbench::Repository("JR4HXNNOpen").Set("HXNNOpenEditabilityMode", 1);
    zelbench::Repository("JR4HXNNOpen").Set("HXNNOpenForbidEditionMode", 1);
    zelbench::RemoveRepository("JR4HXNNOpen");
    EXPECT_EQ(FromSettings(), 1);
}

TEST_F(ServicesTest, AConfiguredAnswerReplacesTheDerivation) {
    zelbench::Repository("JR4HXNNOpen").Set("HXNNOpenEditabilityMode", 1);
    zelbench::Repository("JR4HXNNOpen").Set("HXNNOpenForbidEditionMode", 1);
    // The stored values would derive 3, so 6 can only come from the bench.
    zelbench::Editability().fromSettings = 6;
    EXPECT_EQ(FromSettings(), 6);
}

TEST_F(ServicesTest, AFailingReadAnswersAFailureAndLeavesTheOutputAlone) {
    // An answer is configured as well, to show that the failure goes before it: the 3 must not
    // reach the output, which keeps the value it had before the call.
    zelbench::Editability().fromSettingsFails = true;
    zelbench::Editability().fromSettings = 3;
    Configuration configuration = ZELEditabilityManager::WarningPessimistic;
    EXPECT_LT(ZELEditabilityManager::Get()->GetEditabilityConfigurationFromSettings(configuration), 0);
    EXPECT_EQ(configuration, ZELEditabilityManager::WarningPessimistic);
}

TEST_F(ServicesTest, TheManagerRecordsWhatItIsToldAndAnswersItsLock) {
    ZELEditabilityManager* manager = ZELEditabilityManager::Get();
    ASSERT_NE(manager, nullptr);
    const zelbench::EditabilityState& bench = zelbench::Editability();
    EXPECT_EQ(bench.running, 1);

    manager->SetEditabilityConfiguration(ZELEditabilityManager::Forbidden);
    manager->SetEditabilityConfiguration(ZELEditabilityManager::Warning);
    EXPECT_THAT(bench.applied, ElementsAre(3, 2));
    EXPECT_EQ(bench.running, 2);

    char lock = 0;
    manager->GetLock(lock);
    EXPECT_EQ(lock, 'V');
    zelbench::Editability().lockChar = 'R';
    manager->GetLock(lock);
    EXPECT_EQ(lock, 'R');
    manager->Lock();
    EXPECT_TRUE(bench.locked);
    manager->Unlock();
    EXPECT_FALSE(bench.locked);

    zelbench::Editability().available = false;
    EXPECT_EQ(ZELEditabilityManager::Get(), nullptr);
}

TEST_F(ServicesTest, RecordLevelsAnswerWhatWasConfiguredAndKeepWhatWasRecorded) {
    // The start value is neither 0 nor 1, so the 1 below was really written. A name that nobody
    // configured answers the result 0 and the level 1.
    int level = -7;
    EXPECT_EQ(ZELHXNNavUtilities::GetRecordLevel("HXNOpenWithAllRep", level), 0);
    EXPECT_EQ(level, 1);

    // The second argument becomes the call's result and the third its level. Here they are 1 and
    // 0, the reverse of the default, so both are seen to change, and only for this name.
    zelbench::SetRecordLevel("HXNOpenWithAllRep", 1, 0);
    EXPECT_EQ(ZELHXNNavUtilities::GetRecordLevel("HXNOpenWithAllRep", level), 1);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(ZELHXNNavUtilities::GetRecordLevel("HXNOpenWithEditability", level), 0);
    EXPECT_EQ(level, 1);

    // Configured answers and recorded levels are stored apart: configuring above recorded nothing,
    // and only the host's own call fills the record.
    EXPECT_EQ(zelbench::RecordedLevel("HXNOpenWithAllRep"), std::nullopt);
    ZELHXNNavUtilities::SetRecordLevel("HXNOpenWithAllRep", 1);
    EXPECT_EQ(zelbench::RecordedLevel("HXNOpenWithAllRep"), 1);
    EXPECT_EQ(zelbench::RecordedLevel("HXNOpenWithEditability"), std::nullopt);
    // A null name is refused by both calls with a negative result.
    EXPECT_LT(ZELHXNNavUtilities::GetRecordLevel(nullptr, level), 0);
    EXPECT_LT(ZELHXNNavUtilities::SetRecordLevel(nullptr, 1), 0);
}

TEST_F(ServicesTest, ProbesKeepTheirFiveStringsInOrder) {
    ZELPLMFinderCloudProbesServices::AddUsageProbe(ZELPLMFinderCloudProbesServices::_appIdPE, "usage",
                                                   "command", "PreferenceActivateProductExplorer",
                                                   "Activate");
    // The accented letter checks that the text comes back as it went in, not only plain ASCII.
    ZELPLMFinderCloudProbesServices::AddUsageProbe("app", "usage", "command", "Subject", "D\u00e9sactiver");
    ASSERT_EQ(zelbench::Probes().size(), 2u);
    // Tested on its own, because the comparison that follows would also hold if both texts were
    // empty.
    EXPECT_FALSE(zelbench::Probes()[0][0].empty());
    EXPECT_EQ(zelbench::Probes()[0][0], ZELPLMFinderCloudProbesServices::_appIdPE.ConvertToUTF8());
    EXPECT_THAT(zelbench::Probes()[0], ElementsAre(::testing::_, "usage", "command",
                                                   "PreferenceActivateProductExplorer", "Activate"));
    EXPECT_EQ(zelbench::Probes()[1][4], "D\u00e9sactiver");
}

TEST_F(ServicesTest, ResetRestoresEveryDefault) {
    auto& bench = zelbench::Editability();
    bench = {false, 4, true, 6, {2, 3}, 'O', true};
    zelbench::SetRecordLevel("HXNOpenWithAllRep", 1, 0);
    ZELHXNNavUtilities::SetRecordLevel("HXNOpenWithAllRep", 1);
    ZELPLMFinderCloudProbesServices::AddUsageProbe("a", "b", "c", "d", "e");

    zelbench::ResetServices();
    const zelbench::EditabilityState& reset = zelbench::Editability();
    EXPECT_TRUE(reset.available);
    EXPECT_EQ(reset.fromSettings, std::nullopt);
    EXPECT_FALSE(reset.fromSettingsFails);
    EXPECT_EQ(reset.running, 1);
    EXPECT_THAT(reset.applied, IsEmpty());
    EXPECT_EQ(reset.lockChar, 'V');
    EXPECT_FALSE(reset.locked);
    int level = 0;
    EXPECT_EQ(ZELHXNNavUtilities::GetRecordLevel("HXNOpenWithAllRep", level), 0);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(zelbench::RecordedLevel("HXNOpenWithAllRep"), std::nullopt);
    EXPECT_THAT(zelbench::Probes(), IsEmpty());
}

// A failed check is recorded with its variable and position, and the caller goes on.
TEST_F(ServicesTest, FailedChecksAreRecordedInOrder) {
    // The list is emptied first, so the count of 2 holds whatever was reported earlier.
    zelbench::ClearChecks();
    ZELCheckReporter::ReportFailedCheck("pLineEditor", "Control.cpp", 42);
    // Null texts are accepted and become empty ones. The position is the file, a colon and the
    // number, so without a file only ":7" remains.
    ZELCheckReporter::ReportFailedCheck(nullptr, nullptr, 7);
    ASSERT_EQ(zelbench::Checks().size(), 2u);
    EXPECT_EQ(zelbench::Checks()[0].variable, "pLineEditor");
    EXPECT_EQ(zelbench::Checks()[0].where, "Control.cpp:42");
    EXPECT_EQ(zelbench::Checks()[1].variable, "");
    EXPECT_EQ(zelbench::Checks()[1].where, ":7");
    zelbench::ClearChecks();
    EXPECT_THAT(zelbench::Checks(), IsEmpty());
}

} // namespace
