// The four open-behaviour functions: the geometry quality they write, the notices and warnings they show,
// the usage probes they record.
#include "ScriptTestSupport.h"

#include "ZELPLMFinderCloudProbesServices.h"
#include "zelbench/Settings.h"

namespace scripttest {
namespace {

using OpenBehaviourTest = ScriptFunctionTest;

const zelbench::SettingValue kOptimized(std::string("Optimized"));

// The result is everything after the first comma, and the setting is written only when the old
// value is "On" and that rest is exactly "Off". "On,Off," leaves the rest "Off,", so it writes
// nothing.
TEST_F(OpenBehaviourTest, OpenLightWritesOptimizedGeometryAndSavesAtOnce) {
    const struct {
        const char* argument;
        const char* result;
        bool writes;
    } cases[] = {
        // clang-format off
        {"['On,Off']", "Off", true},
        {"['Off,On']", "On", false},
        {"['On,Off,more']", "Off,more", false},
        {"['On,Off,']", "Off,", false},
        {"['On']", "", false},
        {"['on,off']", "off", false},
        {"['On,On']", "On", false},
        {"[',Off']", "Off", false},
        // clang-format on
    };
    const zelbench::Repository open("JR4HXNNOpen");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Seeded anew for each case: otherwise the "Optimized" of the first case would still be
        // there and look like a write in the cases that must not write.
        open.Set("HXNNGeometryQuality", std::string("Draft"));
        open.Save();
        EXPECT_EQ(Call("OpenLight", c.argument), c.result);
        const zelbench::SettingValue expected =
            c.writes ? kOptimized : zelbench::SettingValue(std::string("Draft"));
        EXPECT_EQ(open.Get("HXNNGeometryQuality"), expected);
        // Checked besides the current value, so that a function that sets the key without saving
        // it fails here.
        EXPECT_EQ(open.Saved("HXNNGeometryQuality"), expected);
    }
    // Boxes collect until they are taken, so one check covers all the cases.
    EXPECT_TRUE(TakeBoxes().empty());
}

// The result does not depend on the repository: the call still returns "Off" when there is nowhere
// to write.
TEST_F(OpenBehaviourTest, OpenLightWithoutTheRepositoryWritesNothing) {
    zelbench::RemoveRepository("JR4HXNNOpen");
    EXPECT_EQ(Call("OpenLight", "['On,Off']"), "Off");
    // Put back so that its saved state can be asked for; the key must have no value, so the write
    // was dropped and not kept for later.
    zelbench::AddRepository("JR4HXNNOpen");
    EXPECT_EQ(zelbench::Repository("JR4HXNNOpen").Saved("HXNNGeometryQuality"), zelbench::SettingValue());
}

// Only the exact change from "Off" to "On" brings the notice. "Off,On," does not, because the rest
// after the first comma is "On," with its comma.
TEST_F(OpenBehaviourTest, OpenMultiRootShowsTheNoticeWhenTurnedOn) {
    const struct {
        const char* argument;
        const char* result;
        bool notice;
    } cases[] = {
        // clang-format off
        {"['Off,On']", "On", true},
        {"['On,Off']", "Off", false},
        {"['Off,On,']", "On,", false},
        {"['On']", "", false},
        {"['Off,Off']", "Off", false},
        {"['off,On']", "On", false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(Call("OpenMultiRoot", c.argument), c.result);
        const std::vector<zelbench::Box> boxes = TakeBoxes();
        // A fatal check, since the lines below read boxes[0].
        ASSERT_EQ(boxes.size(), c.notice ? 1u : 0u);
        if (!c.notice) continue;
        EXPECT_EQ(boxes[0].name, "notify");
        EXPECT_EQ(boxes[0].style, 0x4000ul);
        EXPECT_EQ(boxes[0].parent, "MainWindow");
        EXPECT_EQ(boxes[0].text, OpenMessage("MultiRootNotif.Warning.Text"));
        EXPECT_EQ(boxes[0].title, OpenMessage("MultiRootNotif.Warning.Title"));
        EXPECT_FALSE(boxes[0].text.empty());
    }
}

// The two kinds of box treat missing texts differently: the notice is left out, while the restart
// warning still appears, with an empty text and title. Both functions return their usual result.
TEST_F(OpenBehaviourTest, WithoutCatalogTextsTheNoticeIsSkippedButTheWarningShown) {
    zelbench::SetResourceDir(folder_.Path()); // a folder without any catalog
    EXPECT_EQ(Call("OpenMultiRoot", "['Off,On']"), "On");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Call("MoveWebInWinMode", "['Off,On,']"), "On");
    const std::vector<zelbench::Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name, "RestartORVELL");
    EXPECT_EQ(boxes[0].text, "");
    EXPECT_EQ(boxes[0].title, "");
}

// The new value is read only when a comma closes it, so "Off,On" gives an empty result, while
// "Off,On,x" gives "On" and ignores the rest. The warning needs "On" and "Off" on the two sides,
// in either order; an empty old value or a "1" does not warn.
TEST_F(OpenBehaviourTest, MoveWebInWinModeWarnsOnEverySwitch) {
    const struct {
        const char* argument;
        const char* result;
        bool warns;
    } cases[] = {
        // clang-format off
        {"['Off,On']", "", false},
        {"['Off,On,']", "On", true},
        {"['Off,On,x']", "On", true},
        {"['On,Off,']", "Off", true},
        {"['On,On,']", "On", false},
        {"[',On,']", "On", false},
        {"['Off,1,']", "1", false},
        {"['On']", "", false},
        // clang-format on
    };
    const zelbench::Repository open("JR4HXNNOpen");
    // A number that neither "On" nor "Off" stands for, so that any write by the function would
    // show at the end.
    open.Set("MoveWebInWinMode", 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(Call("MoveWebInWinMode", c.argument), c.result);
        const std::vector<zelbench::Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), c.warns ? 1u : 0u);
        if (!c.warns) continue;
        EXPECT_EQ(boxes[0].name, "RestartORVELL");
        EXPECT_EQ(boxes[0].style, 0x8000200ul);
        EXPECT_EQ(boxes[0].parent, "MainWindow");
        EXPECT_EQ(boxes[0].text, OpenMessage("RestartORVELLNotif.Warning.Text"));
    }
    // The function writes nothing: the page's own key stays as it was.
    EXPECT_EQ(open.Get("MoveWebInWinMode"), zelbench::SettingValue(5));
    EXPECT_TRUE(Applied().empty());
}

// The argument comes back unchanged. A probe is recorded only for a text of exactly three
// characters, and the first decides: "0" gives "Activate", any other "Deactivate". So "0,0"
// activates, "0,10" with four characters records nothing, and the number 0.5 counts as the text
// "0.5".
TEST_F(OpenBehaviourTest, ProductExplorerActivationRecordsAProbeForThreeCharacters) {
    const std::string appId = ZELPLMFinderCloudProbesServices::_appIdPE.ConvertToUTF8();
    const struct {
        const char* argument;
        const char* result;
        const char* probe; // null: none
    } cases[] = {
        // clang-format off
        {"['0,1']", "0,1", "Activate"},
        {"['0,0']", "0,0", "Activate"},
        {"['0xy']", "0xy", "Activate"},
        {"['1,0']", "1,0", "Deactivate"},
        {"['x,y']", "x,y", "Deactivate"},
        {"[' 0,']", " 0,", "Deactivate"},
        {"['0,']", "0,", nullptr},
        {"['0,10']", "0,10", nullptr},
        {"['']", "", nullptr},
        {"[0.5]", "0.5", "Activate"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Clears the probes of the case before, so that exactly one is expected below.
        zelbench::ResetHost();
        EXPECT_EQ(Call("ProductExplorerActivationUpdate", c.argument), c.result);
        EXPECT_TRUE(TakeBoxes().empty());
        if (!c.probe) {
            EXPECT_TRUE(zelbench::Probes().empty());
            continue;
        }
        // Must be fatal, since the first probe is read next.
        ASSERT_EQ(zelbench::Probes().size(), 1u);
        EXPECT_EQ(zelbench::Probes()[0],
                  (zelbench::Probe{appId, "usage", "command", "PreferenceActivateProductExplorer", c.probe}));
    }
}

} // namespace
} // namespace scripttest
