// The trace service writes one line at an operation's entry and one at its exit.
#include "zelbench/Trace.h"
#include "HostTest.h"
#include "ZELHXNNavUtilitiesTrace.h"

#include <gtest/gtest.h>

namespace {

using TraceTest = zeltest::HostTest;

TEST_F(TraceTest, WritesArrowsBeforeClassAndOperation) {
    // With two arguments the class and the operation are joined by "::"; with one, the text is
    // taken as it stands. Both forms therefore give lines of the same shape.
    ZELHXNNavUtilitiesTrace::WifTraceIN("ZELPLMColumnSaveChooserDlg", "Apply");
    ZELHXNNavUtilitiesTrace::WifTraceOUT("ZELPLMColumnSaveChooserDlg", "Apply");
    ZELHXNNavUtilitiesTrace::WifTraceIN("ZELPLMColumnSaveChooserDlg::PopulateTypeNames");
    ZELHXNNavUtilitiesTrace::WifTraceOUT("ZELPLMColumnSaveChooserDlg::PopulateTypeNames");
    // Comparing the whole list fixes the order of the lines and also shows that nothing else was
    // traced during the test.
    EXPECT_EQ(zelbench::Traces(),
              (std::vector<std::string>{"--> ZELPLMColumnSaveChooserDlg::Apply",
                                        "<-- ZELPLMColumnSaveChooserDlg::Apply",
                                        "--> ZELPLMColumnSaveChooserDlg::PopulateTypeNames",
                                        "<-- ZELPLMColumnSaveChooserDlg::PopulateTypeNames"}));
    zelbench::ClearTraces();
    EXPECT_TRUE(zelbench::Traces().empty());
}

} // namespace
