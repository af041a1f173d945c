#include "ZELPLMUIUtilities.h"

#include "SessionState.h"

HRESULT ZELPLMUIUtilities::SetIdentificationString(const ZELPLMTypeId& type,
                                                   const ZELUnicodeString& identification) {
    zelrecords::SessionBench& session = standin::services::TheSessionState();
    session.identificationString = identification.ConvertToUTF8();
    session.identificationType = type.GetTypeName().Str();
    return S_OK;
}
