// The session services the identification editor and page rely on, configured through the bench.
#include "HostTest.h"
#include "PLMPSISessionHelpers.h"
#include "ZELIAdpEnvironment.h"
#include "ZELPLMUIUtilities.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Session.h"

#include <gtest/gtest.h>

namespace {

class SessionServicesTest : public zeltest::HostTest {
protected:
    // Fetches the service anew at each use. The check is an EXPECT because an ASSERT can stand
    // only in a function that returns nothing.
    static PLMPSISessionHelpers* Service() {
        PLMPSISessionHelpers* helpers = nullptr;
        EXPECT_EQ(PLMPSISessionHelpers::GetSessionHelpers(helpers), S_OK);
        return helpers;
    }

    // Reads the current environment the way a caller would, and gives its reference back. The zero
    // from Release() shows that nothing else kept the object, so repeated calls leave none behind.
    static std::string CurrentIdentifier() {
        ZELIAdpEnvironment* environment = nullptr;
        // A failure or a null environment becomes a readable text, so a comparison that goes wrong
        // shows "(none)" instead of crashing.
        if (ZEL_FAILED(Service()->GetCurrentEnvironment(environment)) || !environment) return "(none)";
        ZELUnicodeString identifier;
        EXPECT_EQ(environment->GetIdentifier(identifier), S_OK);
        EXPECT_EQ(environment->Release(), 0u) << "the caller held the only reference";
        return identifier.ConvertToUTF8();
    }
};

TEST_F(SessionServicesTest, DefaultsToThreeEnvironmentsAndTheFirstCurrent) {
    const zelbench::SessionState& session = zelbench::Session();
    ASSERT_EQ(session.environments.size(), 3u);
    EXPECT_EQ(session.environments[0].id, "HXN");
    for (const zelbench::Environment& e : session.environments)
        EXPECT_EQ(e.id.rfind("HXN", 0), 0u) << e.id;
    EXPECT_EQ(CurrentIdentifier(), "HXN");
    EXPECT_EQ(session.identificationString, std::nullopt);
}

TEST_F(SessionServicesTest, AnAbsentServiceYieldsNullAndFails) {
    zelbench::Session().available = false;
    // Not null and never followed, so the null found afterwards was written by the failing call.
    PLMPSISessionHelpers* absent = reinterpret_cast<PLMPSISessionHelpers*>(1);
    EXPECT_LT(PLMPSISessionHelpers::GetSessionHelpers(absent), 0);
    EXPECT_EQ(absent, nullptr);
}

TEST_F(SessionServicesTest, OnlyAnOfferedEnvironmentBecomesCurrent) {
    // The rows run in order on one session and build on each other. The first makes HXNDesign
    // current, the three refused ones must leave it so, and the last goes back to HXN. "hxn" and
    // "HXN " show that the match is exact in case and in spaces.
    struct Case {
        const char* identifier;
        HRESULT result;
        const char* currentAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"HXNDesign", S_OK,         "HXNDesign"},
        {"",          E_INVALIDARG, "HXNDesign"},
        {"hxn",       E_INVALIDARG, "HXNDesign"},
        {"HXN ",      E_INVALIDARG, "HXNDesign"},
        {"HXN",       S_OK,         "HXN"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(Service()->SetCurrentEnvironment(c.identifier), c.result) << '"' << c.identifier << '"';
        EXPECT_EQ(CurrentIdentifier(), c.currentAfter) << '"' << c.identifier << '"';
    }
    // Every request is recorded in order, including those that were refused.
    EXPECT_EQ(zelbench::Session().environmentRequests,
              (std::vector<std::string>{"HXNDesign", "", "hxn", "HXN ", "HXN"}));
}

TEST_F(SessionServicesTest, NoCurrentEnvironmentYieldsNull) {
    // The service itself is still there; only the current environment is missing, and that alone
    // makes the call fail and write null.
    zelbench::Session().current.clear();
    ZELIAdpEnvironment* environment = reinterpret_cast<ZELIAdpEnvironment*>(1);
    EXPECT_LT(Service()->GetCurrentEnvironment(environment), 0);
    EXPECT_EQ(environment, nullptr);
}

TEST_F(SessionServicesTest, AnEnvironmentObjectIsAnObjectOfTheModeler) {
    const int before = zelbench::LiveObjects();
    ZELIAdpEnvironment* environment = nullptr;
    ASSERT_EQ(Service()->GetCurrentEnvironment(environment), S_OK);
    EXPECT_EQ(zelbench::LiveObjects(), before + 1);
    EXPECT_EQ(environment->IsAKindOf("ZELIAdpEnvironment"), 1);
    // The answer is the same object with one more reference, so two releases are needed before the
    // live count falls back.
    ZELBaseUnknown* same = environment->QueryInterface("ZELIAdpEnvironment");
    EXPECT_EQ(same, environment);
    same->Release();
    environment->Release();
    EXPECT_EQ(zelbench::LiveObjects(), before);
}

TEST_F(SessionServicesTest, TheLastIdentificationStringIsRecorded) {
    ZELPLMUIUtilities::SetIdentificationString(ZELPLMTypeId("Part"), ZELUnicodeString("first"));
    EXPECT_EQ(zelbench::Session().identificationString, std::optional<std::string>("first"));
    EXPECT_EQ(zelbench::Session().identificationType, "Part");
    // A second call replaces both the text and the type: a default type id gives an empty type and
    // does not leave "Part" behind. The text goes beyond ASCII to check that it survives
    // unchanged.
    ZELPLMUIUtilities::SetIdentificationString(ZELPLMTypeId(), ZELUnicodeString("Prëfix—名"));
    EXPECT_EQ(zelbench::Session().identificationString, std::optional<std::string>("Prëfix—名"));
    EXPECT_EQ(zelbench::Session().identificationType, "");
}

} // namespace
