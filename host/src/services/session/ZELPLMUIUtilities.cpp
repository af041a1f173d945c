#include "ZELPLMUIUtilities.h"

#include "SessionState.h"
#include "ZELSysSettingRepository.h"
#include "settings/SettingSession.h"

using standin::services::TheSessionState;

HRESULT ZELPLMUIUtilities::SetIdentificationString(const ZELPLMTypeId& type,
                                                   const ZELUnicodeString& identification) {
    zelrecords::SessionState& session = TheSessionState();
    session.identificationString = identification.ConvertToUTF8();
    session.identificationType = type.GetTypeName().Str();
    if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository("PLMBusinessLogic", 0)) {
        repository->WriteAttr("IdString", &identification);
        repository->Commit(0);
        repository->SaveRepository(nullptr);
    }
    return S_OK;
}

HRESULT ZELPLMUIUtilities::GetAttributesToShowPolicy(ZELUnicodeString& text) {
    const zelrecords::SessionState& session = TheSessionState();
    if (session.attributesToShowPolicy) {
        text = ZELUnicodeString(*session.attributesToShowPolicy);
        return S_OK;
    }
    // The policy in effect is the one saved, not the one being edited.
    std::string saved;
    const HRESULT result = standin::settings::ReportingStoreErrors([&] {
        standin::settings::ReadText(standin::settings::TheSettingSession()
                                        .Setting("HXNIdentificationSettingDlg")
                                        .state.Saved("HXNShowAttributesString"),
                                    saved);
    });
    text = ZELUnicodeString(saved);
    return result;
}
