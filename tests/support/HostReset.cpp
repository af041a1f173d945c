#include "HostReset.h"

#include "zelbench/Checks.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Services.h"
#include "zelbench/Session.h"
#include "zelbench/Settings.h"
#include "zelbench/Trace.h"

namespace zeltest {

void ResetHost() {
    // Windows first: a page that goes with them may still reach the services and repositories.
    zelbench::ResetDialog();
    zelbench::ResetObjectModeler();
    zelbench::ResetServices();
    zelbench::ResetSession();
    zelbench::ResetFeatures();
    zelbench::ResetMetadata();
    zelbench::ClearChecks();
    zelbench::ResetSettings();
    zelbench::ClearTraces();
    zelbench::ClearDiagnostics();
}

} // namespace zeltest
