// The configuration that a choice of editability modes gives, as the open page's write and the mode
// functions compute it: one table over the control and every combination that matters.
#include "ZELHXNOpenSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Configuration = ZELHXNEditabilityConfiguration;
// Checks PrevailingMode and EditabilityConfiguration against one table of cases. Each row gives
// the control switch, the selected modes and the current configuration as input, and holds the
// expected result of both functions side by side. The test at the end feeds every row to both.
// PrevailingMode sees only the selected modes, whereas EditabilityConfiguration also takes the
// control and the current value, so a row can expect a prevailing mode and still end up not
// controlled.
constexpr Configuration kNotControlled = ZELEditabilityManager::NotControlled;
constexpr Configuration kWarning = ZELEditabilityManager::Warning;
constexpr Configuration kForbidden = ZELEditabilityManager::Forbidden;
constexpr Configuration kPessimistic = ZELEditabilityManager::WarningPessimistic;
constexpr Configuration kOpportunistic = ZELEditabilityManager::WarningOpportunistic;

// The rows fill this struct by position, so a field added or moved here has to be added or moved
// in every row of the table.
struct PrecedenceCase {
    const char* name;
    // When this is false the result is kNotControlled whatever else the row holds: "control off, a
    // mode on" selects forbidden and still expects kNotControlled.
    bool controlled;
    // Rows name only the modes that are on. Designated initializers must follow the order in which
    // the members are declared, which is not the order of precedence.
    ZELHXNSelectedModes selected;
    // Decides the result only when the control is on and no mode is selected. In all other rows it
    // differs from the expected configuration, so a function that merely returned it would fail
    // there.
    Configuration current;
    // Empty when no mode is selected. The control has no say here, so a row with the control off
    // can still name a mode.
    std::optional<Configuration> prevailing; // the mode whose key is on
    Configuration configuration;
};

// clang-format off
const PrecedenceCase kCases[] = {
    {"control off",                     false, {},                                                                              kWarning,       std::nullopt,   kNotControlled},
    {"control off, a mode on",          false, {.forbidden = true},                                                             kForbidden,     kForbidden,     kNotControlled},
    {"no mode keeps the current one",   true,  {},                                                                              kPessimistic,   std::nullopt,   kPessimistic},
    {"no mode, not controlled before",  true,  {},                                                                              kNotControlled, std::nullopt,   kNotControlled},
    {"forbidden",                       true,  {.forbidden = true},                                                             kNotControlled, kForbidden,     kForbidden},
    {"pessimistic warning",             true,  {.warningPessimistic = true},                                                    kNotControlled, kPessimistic,   kPessimistic},
    {"warning",                         true,  {.warning = true},                                                               kNotControlled, kWarning,       kWarning},
    {"opportunistic warning",           true,  {.warningOpportunistic = true},                                                  kNotControlled, kOpportunistic, kOpportunistic},
    {"opportunistic over forbidden",    true,  {.forbidden = true, .warningOpportunistic = true},                               kForbidden,     kOpportunistic, kOpportunistic},
    {"warning over forbidden",          true,  {.forbidden = true, .warning = true},                                            kForbidden,     kWarning,       kWarning},
    {"warning over opportunistic",      true,  {.warning = true, .warningOpportunistic = true},                                 kOpportunistic, kWarning,       kWarning},
    {"pessimistic over forbidden",      true,  {.forbidden = true, .warningPessimistic = true},                                 kForbidden,     kPessimistic,   kPessimistic},
    {"pessimistic over warning",        true,  {.warningPessimistic = true, .warning = true},                                   kWarning,       kPessimistic,   kPessimistic},
    {"pessimistic over opportunistic",  true,  {.warningPessimistic = true, .warningOpportunistic = true},                      kOpportunistic, kPessimistic,   kPessimistic},
    {"warning over the two below it",   true,  {.forbidden = true, .warning = true, .warningOpportunistic = true},              kForbidden,     kWarning,       kWarning},
    {"all four",                        true,  {.forbidden = true, .warningPessimistic = true, .warning = true, .warningOpportunistic = true}, kForbidden, kPessimistic, kPessimistic},
};
// clang-format on

TEST(EditabilityPrecedenceTest, APessimisticWarningWinsThenWarningThenOpportunisticThenForbidden) {
    for (const PrecedenceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both checks are EXPECTs, so a wrong prevailing mode does not hide the configuration
        // computed for the same row.
        EXPECT_EQ(PrevailingMode(c.selected), c.prevailing);
        EXPECT_EQ(EditabilityConfiguration(c.controlled, c.selected, c.current), c.configuration);
    }
}

} // namespace
