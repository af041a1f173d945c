// How each function reads its argument, seen through what it does: its result, the configurations it
// applies, the boxes it shows, the setting it writes and the probes it records.
#include "ScriptTestSupport.h"

#include "ZELPLMFinderCloudProbesServices.h"
#include "zelbench/Settings.h"

namespace scripttest {
namespace {

using DecodingTest = ScriptFunctionTest;

struct DecodingCase {
    const char* function;
    const char* argument;
    const char* result;
    std::vector<int> applied = {};
    std::size_t boxes = 0;
    bool geometryWritten = false;
    std::vector<std::string> probes = {}; // the last string of each probe
    bool opportunistic = false;           // "OpportunisticWarning" defined during the call
};

TEST_F(DecodingTest, PropertyRulesAndSplits) {
    const DecodingCase cases[] = {
        // Comma-terminated: a field is read only when a comma follows it.
        {"Editability", "['Off,On']", "Off,On"},
        {"Editability", "['Off,On,']", "FirstActivation"},
        {"MoveWebInWinMode", "['Off,On']", ""},
        {"MoveWebInWinMode", "['Off,On,']", "On", {}, 1},
        {"ForbidEditionMode", "[',1,1,1,0,0,1']", "On", {3}, 0, false, {}, true},
        {"ForbidEditionMode", "[',1,1,1,0,0,1,']", "On", {6}, 0, false, {}, true},
        // The one-character tail: fields 6 and 7 without a comma after them.
        {"WarningEditionMode", "[',Off,1,0,0,0,1']", "Off", {6}, 0, false, {}, true},
        {"WarningEditionMode", "[',1,1,0,0,1']", "On", {2}},
        {"WarningEditionMode", "[',Off,1,0,0,1']", "Off", {6}, 0, false, {}, true},
        {"WarningEditionMode", "[',Off,1,0,0,0,Off']", "Off", {}, 0, false, {}, true},
        {"ForbidEditionMode", "[',Off,1,0,0,0,1']", "Off", {}, 0, false, {}, true},
        // Old and rest: everything after the first comma is field 2.
        {"OpenLight", "['On,Off']", "Off", {}, 0, true},
        {"OpenLight", "['Off']", ""},
        {"OpenLight", "['On,Off,more']", "Off,more"},
        {"OpenLight", "[['On', 'Off']]", "Off", {}, 0, true},
        {"OpenLight", "{value: 'On,Off'}", "Off", {}, 0, true},
        // Last valued property: later properties overwrite the fields they provide.
        {"ForbidEditionMode", "{a: 'Off,Off,1,1,0,0,0,', b: ',1,'}", "On", {3}},
        {"ForbidEditionMode", "[',1,', 'Off,Off,1,1,0,0,0,']", "Off", {3}},
        {"Editability", "['Off,On,', null, undefined]", "FirstActivation"},
        {"Editability", "[null]", "On"},
        {"Editability", "['x', 'y']", "y"},
        // Single property: zero or several properties, or a value not valued, decode nothing.
        {"OpenLight", "{a: 'On,Off', b: 'On,Off'}", ""},
        {"MoveWebInWinMode", "['Off,On,', 'x']", ""},
        {"OpenLight", "[null]", ""},
        {"OpenLight", "[]", ""},
        {"ProductExplorerActivationUpdate", "['0,1', '0,1']", ""},
        // No argument, or one that is not valued.
        {"Editability", "", "On"},
        {"Editability", "null", "On"},
        {"ForbidEditionMode", "", "Off"},
        {"WarningEditionMode", "undefined", "Off"},
        {"OpenMultiRoot", "", ""},
        {"ProductExplorerActivationUpdate", "null", ""},
        // Text beyond ASCII, characters counted as the host counts them.
        {"MoveWebInWinMode", "['\xF0\x9F\x98\x80,\xC3\xA9\xF0\x9D\x84\x9E,']", "\xC3\xA9\xF0\x9D\x84\x9E"},
        // clang-format off
        {"ProductExplorerActivationUpdate", "['0,\xF0\x9F\x98\x80']", "0,\xF0\x9F\x98\x80", {}, 0, false, {"Activate"}},
        // clang-format on
    };
    zelbench::Repository open("JR4HXNNOpen");
    for (const DecodingCase& c : cases) {
        SCOPED_TRACE(std::string(c.function) + "(" + c.argument + ")");
        zelbench::ResetHost();
        zelbench::Editability().fromSettings = 1;
        open.Unset("HXNNGeometryQuality");
        open.Save();
        SetArmed(false);
        const ScopedEnv opportunistic("OpportunisticWarning", c.opportunistic ? "1" : nullptr);
        const ScopedEnv noPessimistic("NoPessimisticWarning", nullptr);

        EXPECT_EQ(Call(c.function, c.argument), c.result);
        EXPECT_EQ(Applied(), c.applied);
        EXPECT_EQ(TakeBoxes().size(), c.boxes);
        EXPECT_EQ(open.Saved("HXNNGeometryQuality"), c.geometryWritten
                                                         ? zelbench::SettingValue(std::string("Optimized"))
                                                         : zelbench::SettingValue());
        std::vector<std::string> probes;
        for (const zelbench::Probe& probe : zelbench::Probes())
            probes.push_back(probe[4]);
        EXPECT_EQ(probes, c.probes);
    }
}

} // namespace
} // namespace scripttest
