#include "HostReset.h"

#include "zelbench/Checks.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Services.h"
#include "zelbench/Session.h"
#include "zelbench/Styled.h"

namespace zeltest {

void ResetHost() {
    // Windows first: a page that goes with them may still reach the services.
    zelbench::ResetDialog();
    zelbench::ResetObjectModeler();
    zelbench::ResetServices();
    zelbench::ResetSession();
    zelbench::ResetFeatures();
    zelbench::ResetMetadata();
    zelbench::ResetStyled();
    zelbench::ClearChecks();
}

} // namespace zeltest
