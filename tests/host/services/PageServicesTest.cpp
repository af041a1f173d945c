// The host services that the identification page and the add-attribute dialog rely on, configured and
// observed through the bench: the metadata service and its environments, the feature switches, the
// session's context and policies, the metadata environment and the type chooser.
#include "HostTest.h"
#include "PLMManageContext.h"
#include "TestFiles.h"
#include "ZELDlgFrame.h"
#include "ZELIPLMCompMetaDataService.h"
#include "ZELImmMetadataEnv.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELPLMComponentServices.h"
#include "ZELPLMNewUILevel.h"
#include "ZELPLMUIUtilities.h"
#include "ZELQuenbyLevel.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Session.h"
#include "zelbench/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// Every test gets a fresh fixture object, so the stores opened below lie in that test's own folder
// and a value saved by one test does not show in the next.
class PageServicesTest : public zeltest::HostTest {
protected:
    // The base class sets up first, then the stores are opened in the fixture's folder. Tests that
    // save a setting or ask for a saved one depend on this step.
    void SetUp() override {
        HostTest::SetUp();
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
    }

    // Turns a host list into plain strings that the matchers can compare. Host lists count from 1,
    // so the loop runs up to and including Size(); an empty list gives an empty vector.
    template <class T> static std::vector<std::string> Texts(const ZELListVal<T>& list) {
        std::vector<std::string> texts;
        for (int i = 1; i <= list.Size(); ++i) {
            // This has to be decided at compile time: the branch not taken is not instantiated, so
            // an element type needs only the one conversion that it uses.
            if constexpr (std::is_same_v<T, ZELString>)
                texts.push_back(list[i].Str());
            else
                texts.push_back(list[i].ConvertToUTF8());
        }
        return texts;
    }

    zeltest::TempFolder folder_;
};

TEST_F(PageServicesTest, TheMetadataServiceListsTheSessionsEnvironments) {
    // Later counts are compared with this one, so objects that were alive before the test do not
    // matter.
    const int before = zelbench::LiveObjects();
    ZELIPLMCompMetaDataService* service = nullptr;
    ASSERT_EQ(ZELPLMComponentServices::GetMetaDataService(service), S_OK);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(zelbench::LiveObjects(), before + 1) << "the caller holds a reference";

    zelbench::Session().environments = {{"A", "First"}, {"B", "Zweite"}};
    ZELListValZELString identifiers;
    ZELListValZELUnicodeString names;
    // Both lists start with an entry, so that replacing can be told from appending: an appending
    // call would give "stale", "A", "B".
    identifiers.Append("stale");
    names.Append("stale");
    EXPECT_EQ(service->ListEnvironments(identifiers, names, ZELPLMRepositoryName(nullptr)), S_OK);
    EXPECT_THAT(Texts(identifiers), ElementsAre("A", "B")) << "replaced, not extended";
    EXPECT_THAT(Texts(names), ElementsAre("First", "Zweite"));

    // The lists still hold two entries each from the call before, so finding them empty shows that
    // a failing call clears its outputs.
    zelbench::Session().listFails = true;
    EXPECT_LT(service->ListEnvironments(identifiers, names, ZELPLMRepositoryName("Other")), 0);
    EXPECT_THAT(Texts(identifiers), IsEmpty());
    EXPECT_THAT(Texts(names), IsEmpty());

    // Release() answers the number of references left. Zero means that the one taken above was the
    // last, so the live count falls back to where it started.
    EXPECT_EQ(service->Release(), 0u);
    EXPECT_EQ(zelbench::LiveObjects(), before);

    zelbench::Session().metadataAvailable = false;
    // A pointer value that is never followed. It is not null, so the check below holds only if the
    // failing call itself writes null.
    service = reinterpret_cast<ZELIPLMCompMetaDataService*>(1);
    EXPECT_LT(ZELPLMComponentServices::GetMetaDataService(service), 0);
    EXPECT_EQ(service, nullptr);
}

// The same calls are repeated around each change, which shows that a switch is read at every call
// and not remembered from the first one.
TEST_F(PageServicesTest, FeatureSwitchesAnswerWhatTheBenchHolds) {
    EXPECT_EQ(ZELQuenbyLevel::NewTyping(), 0);
    EXPECT_EQ(ZELPLMNewUILevel::NewPLMNewUI(), 0);
    zelbench::Features().newTyping = true;
    EXPECT_EQ(ZELQuenbyLevel::NewTyping(), 1);
    // The two switches are independent: turning on the typing leaves this one at 0 until its own
    // field is set.
    EXPECT_EQ(ZELPLMNewUILevel::NewPLMNewUI(), 0);
    zelbench::Features().newPLMNewUI = true;
    EXPECT_EQ(ZELPLMNewUILevel::NewPLMNewUI(), 1);
    zelbench::ResetFeatures();
    EXPECT_EQ(ZELQuenbyLevel::NewTyping(), 0);
}

TEST_F(PageServicesTest, TheSessionContextFollowsTheBench) {
    // Filled beforehand, so that the empty text after the refused call shows that the call cleared
    // it.
    ZELUnicodeString context("left over");
    EXPECT_EQ(PLMManageContext::GetTeamBehavior(), 0);
    EXPECT_LT(PLMManageContext::GetImposedContext(context), 0);
    EXPECT_TRUE(context.IsEmpty());

    // The imposedContext flag only turns the answer on. The text comes from the session's current
    // environment, which is why that is set as well.
    zelbench::Session().teamBehavior = true;
    zelbench::Session().imposedContext = true;
    zelbench::Session().current = "HXNProduction";
    EXPECT_NE(PLMManageContext::GetTeamBehavior(), 0);
    EXPECT_GE(PLMManageContext::GetImposedContext(context), 0);
    EXPECT_EQ(context.ConvertToUTF8(), "HXNProduction");
}

// The session keeps the identification string in its business logic settings, committed and saved.
TEST_F(PageServicesTest, TheIdentificationStringIsKeptAcrossSessions) {
    // The handle goes by name, so it can still be used after the repository has been removed and
    // added again further down.
    const zelbench::Repository businessLogic("PLMBusinessLogic");
    // Set but not saved here. It is found among the saved values afterwards, so keeping the
    // identification string saves the whole repository and not just its own key.
    businessLogic.Set("Other", 1);
    ZELPLMUIUtilities::SetIdentificationString(ZELPLMTypeId(), "Kept-Ident");
    EXPECT_EQ(zelbench::Session().identificationString, std::optional<std::string>("Kept-Ident"));
    EXPECT_EQ(businessLogic.Committed("IdString"), SettingValue{std::string("Kept-Ident")});
    EXPECT_EQ(businessLogic.Saved("IdString"), SettingValue{std::string("Kept-Ident")});
    EXPECT_EQ(businessLogic.Saved("Other"), SettingValue{1});

    // Without the repository the session still takes the new string but cannot keep it. Once the
    // repository is back, its saved value is the earlier "Kept-Ident" and not "Unkept".
    zelbench::RemoveRepository("PLMBusinessLogic");
    ZELPLMUIUtilities::SetIdentificationString(ZELPLMTypeId(), "Unkept");
    EXPECT_EQ(zelbench::Session().identificationString, std::optional<std::string>("Unkept"));
    zelbench::AddRepository("PLMBusinessLogic");
    EXPECT_EQ(businessLogic.Saved("IdString"), SettingValue{std::string("Kept-Ident")});
}

// The policy in effect is the bench's when it sets one, else the saved attributes string.
TEST_F(PageServicesTest, TheAttributesToShowPolicyIsTheSavedString) {
    const zelbench::Repository page("HXNIdentificationSettingDlg");
    // Each call starts from a text that is not empty, so an answer of "" was really written. The
    // result must be a success even when nothing is saved: no policy is not an error.
    const auto policy = [] {
        ZELUnicodeString text("left over");
        EXPECT_GE(ZELPLMUIUtilities::GetAttributesToShowPolicy(text), 0);
        return text.ConvertToUTF8();
    };
    EXPECT_EQ(policy(), "");
    // Set() changes only the working value, while the policy reads the saved one. The answer
    // therefore stays empty until Save().
    page.Set("HXNShowAttributesString", std::string("Title;Mass"));
    EXPECT_EQ(policy(), "") << "not saved yet";
    page.Save();
    EXPECT_EQ(policy(), "Title;Mass");
    // "Title;Mass" is still saved at this point, so "Owner" shows that the bench's policy goes
    // first.
    zelbench::Session().attributesToShowPolicy = "Owner";
    EXPECT_EQ(policy(), "Owner");
}

// A type chooser starts on the first type and describes the chosen one through its environment.
TEST_F(PageServicesTest, TheTypeChooserDescribesTheChosenTypeThroughItsEnvironment) {
    // "Bare" is a known type with an empty list. It answers 0 attributes, unlike a type that is
    // not offered, which answers a failure.
    zelbench::Metadata().types = {{"Part", {"Mass", "Title"}}, {"Bare", {}}};
    // Receives the chooser's notifications: the chooser is its child.
    struct Listener : ZELDlgFrame {
        using ZELDlgFrame::ZELDlgFrame;
        int notified = 0;
        // Only counts, so the test can tell exactly how many notifications each action sent.
        void OnModified(ZELCommand*, ZELNotification*, ZELCommandClientData) { ++notified; }
    };
    // Taken before the environment is created, so the last check of the test also covers the
    // environment's own life.
    const int before = zelbench::LiveObjects();
    auto* env = new ZELImmMetadataEnv("PLMDisplay");
    ZELDlgFrame* frame = zelbench::NewOptionsFrame();
    auto* listener = new Listener(frame, "Listener", 0);
    auto* chooser = new ZELImmTypeChooseFrame(listener, "Chooser", 0x80000, env, 0x2002, 1);
    env->Release(); // the chooser holds its own reference
    // The one extra object is the environment, kept alive by the chooser. The dialog frames are
    // not part of this count.
    EXPECT_EQ(zelbench::LiveObjects(), before + 1);
    EXPECT_EQ(zelbench::KindOf(chooser), "ZELImmTypeChooseFrame");
    EXPECT_EQ(zelbench::ChosenType(chooser), "Part");

    ZELImmMetadataEnv* described = nullptr;
    // The chooser hands out the very environment it was built with. The pointer is only borrowed:
    // the test does not release it, and the live count still comes out even at the end.
    ASSERT_EQ(chooser->GetMetadata(described), S_OK);
    EXPECT_EQ(described, env);
    EXPECT_EQ(described->SetTypeMask(8), S_OK);
    ZELListValZELUnicodeString* attributes = nullptr;
    // The result is the number of attributes, or negative on failure, so 0 is a valid answer and
    // has to be told apart from an error.
    EXPECT_EQ(described->GetAttributes(attributes), 2);
    ASSERT_NE(attributes, nullptr);
    EXPECT_THAT(Texts(*attributes), ElementsAre("Mass", "Title")) << "in the metadata's order";

    listener->AddAnalyseNotificationCB(chooser, chooser->GetModifiedTypeNotification(),
                                       (ZELCommandMethod)&Listener::OnModified, nullptr);
    // A reference, so every check below reads the count as it stands at that moment.
    const int& notified = listener->notified;
    zelbench::ChooseType(chooser, "Bare");
    EXPECT_EQ(notified, 1);
    // The environment follows the chooser's choice: the pointer fetched earlier answers for "Bare"
    // without being asked for again.
    EXPECT_EQ(described->GetAttributes(attributes), 0) << "a type without attributes";
    zelbench::ChooseType(chooser, "Bare");
    EXPECT_EQ(notified, 2) << "a person's pick notifies, also of the same type";

    // The chooser's own method reports an unknown name by its result, while the bench's action
    // throws. Neither changes the choice or notifies, as the checks after the last refusal
    // confirm.
    EXPECT_EQ(chooser->ChooseType("Unknown"), E_INVALIDARG);
    EXPECT_THROW(zelbench::ChooseType(chooser, "Unknown"), zelbench::ActionError);
    // The bench refuses to act on an insensitive chooser, even for a type that exists, and on a
    // frame that is not a chooser at all.
    chooser->SetSensitivity(ZELDlgInsensitive);
    EXPECT_THROW(zelbench::ChooseType(chooser, "Part"), zelbench::ActionError);
    EXPECT_THROW(zelbench::ChooseType(listener, "Part"), zelbench::ActionError);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(zelbench::ChosenType(chooser), "Bare");

    // A type that the metadata no longer offers has no attributes to give.
    zelbench::Metadata().types = {{"Part", {"Mass"}}};
    // "Bare" is still the chosen type but is gone from the metadata. The call now fails and sets
    // the list to null, where before it answered 0.
    EXPECT_LT(described->GetAttributes(attributes), 0);
    EXPECT_EQ(attributes, nullptr);
    zelbench::Metadata().failing = true;
    EXPECT_LT(chooser->GetMetadata(described), 0);
    EXPECT_EQ(described, nullptr);

    // Deleting the outermost frame takes the listener and the chooser with it, and with the
    // chooser goes the last reference to the environment.
    delete frame;
    EXPECT_EQ(zelbench::LiveObjects(), before) << "the chooser gave its reference back";
}

TEST_F(PageServicesTest, WithoutTypesThereIsNothingToDescribe) {
    zelbench::Metadata().types.clear();
    auto* env = new ZELImmMetadataEnv("PLMDisplay");
    auto* chooser = new ZELImmTypeChooseFrame(zelbench::NewOptionsFrame(), "Chooser", 0, env, 0, 0);
    EXPECT_EQ(zelbench::ChosenType(chooser), "");
    // The chooser has no type to start on, so its environment has none to describe and both calls
    // fail.
    EXPECT_LT(env->SetTypeMask(8), 0);
    ZELListValZELUnicodeString* attributes = nullptr;
    EXPECT_LT(env->GetAttributes(attributes), 0);
    // The test keeps its own reference until here, so the calls above do not depend on the one the
    // chooser holds.
    env->Release();

    // Starts as a pointer that is not null and is never followed, so the final check shows that a
    // chooser built without an environment writes null when it fails.
    ZELImmMetadataEnv* none = reinterpret_cast<ZELImmMetadataEnv*>(1);
    auto* bare = new ZELImmTypeChooseFrame(zelbench::NewOptionsFrame(), "Bare", 0, nullptr, 0, 0);
    EXPECT_LT(bare->GetMetadata(none), 0);
    EXPECT_EQ(none, nullptr);
}

} // namespace
