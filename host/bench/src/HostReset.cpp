#include "zelbench/HostReset.h"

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

namespace zelbench {

void ResetHost() {
    // In the order in which a part may still reach those after it: the windows first, since a page that goes
    // with them may still reach the services and the repositories, then the component instances, released
    // as the host releases them; the repositories after everything that may still write into them; the
    // traces and the diagnostics last, which any step before may still add to.
    ResetDialog();
    FailWidgetAllocationAfter(-1);
    ResetObjectModeler();
    ResetServices();
    ResetSaveServices();
    ResetSession();
    ResetFeatures();
    ResetMetadata();
    ResetStyled();
    ClearChecks();
    ResetSettings();
    ClearTraces();
    ClearDiagnostics();
}

} // namespace zelbench
