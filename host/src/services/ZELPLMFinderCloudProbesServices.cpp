/*
 * Records each usage probe as five UTF-8 texts, in call order, and answers S_OK without checking
 * the values.
 */
#include "ZELPLMFinderCloudProbesServices.h"

#include "services/ServiceState.h"

const ZELUnicodeString ZELPLMFinderCloudProbesServices::_appIdPE("PLMFinderProductExplorer");

HRESULT ZELPLMFinderCloudProbesServices::AddUsageProbe(const ZELUnicodeString& appId,
                                                       const ZELUnicodeString& category,
                                                       const ZELUnicodeString& kind,
                                                       const ZELUnicodeString& subject,
                                                       const ZELUnicodeString& value) {
    // The braces fill the record by position, so the order here must match the order of the fields
    // in zelrecords::Probe.
    standin::services::TheServiceState().probes.push_back({appId.ConvertToUTF8(), category.ConvertToUTF8(),
                                                           kind.ConvertToUTF8(), subject.ConvertToUTF8(),
                                                           value.ConvertToUTF8()});
    return S_OK;
}
