#include "HostReset.h"

#include "zelbench/Checks.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Save.h"
#include "zelbench/Services.h"
#include "zelbench/Session.h"
#include "zelbench/Settings.h"
#include "zelbench/Styled.h"
#include "zelbench/Trace.h"
#include "zelbench/WidgetAllocation.h"

namespace zeltest {

void ResetHost() {
    // Windows first: a page that goes with them may still reach the services and repositories.
    zelbench::ResetDialog();
    // With -1 no failure is armed, so one test's countdown cannot reach the widgets of the next.
    zelbench::FailWidgetAllocationAfter(-1);
    zelbench::ResetObjectModeler();
    zelbench::ResetServices();
    zelbench::ResetSaveServices();
    zelbench::ResetSession();
    zelbench::ResetFeatures();
    zelbench::ResetMetadata();
    zelbench::ResetStyled();
    zelbench::ClearChecks();
    zelbench::ResetSettings();
    zelbench::ClearTraces();
    zelbench::ClearDiagnostics();
}

} // namespace zeltest
