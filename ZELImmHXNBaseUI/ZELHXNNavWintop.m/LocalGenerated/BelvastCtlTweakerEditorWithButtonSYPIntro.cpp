/*
 * Builds the meta-class through which the toolkit creates the control, reads its texts and binds
 * its handlers. The builder receives a table of text properties and a table of handler factories,
 * then the creator function and base class name. A property read goes to GetCatalogText, a write
 * to AnnounceChange, and both are instantiated once per property name, so neither needs
 * per-control data.
 */
#include "BelvastCtlTweakerEditorWithButtonSYPIntro.h"

#include "BelvastCtlTweakerEditorWithButton.h"
#include "ZELCheckReporter.h"
#include "ZELISYPIntrospectable.h"
#include "ZELMsgCatalog.h"
#include "ZELSYPIntrospectableAdapter.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELSYPWeakMethodHandler.h"

namespace {

using Control = BelvastCtlTweakerEditorWithButton;
using PropertyRecord = ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString;

// The names are named arrays because a string literal cannot be a template argument; each serves
// as property name and catalog key at once.
constexpr char kShowAttributesLabel[] = "ShowAttributesLabel";
constexpr char kAddButtonShortHelp[] = "AddButtonShortHelp";
constexpr char kAttributesEditorShortHelp[] = "AttributesEditorShortHelp";

// Each property is the catalog text of its own name.
template <const char* property> HRESULT GetCatalogText(ZELBaseUnknown*, ZELUnicodeString& value) {
    value = ZELMsgCatalog::BuildMessage("BelvastPreferences", property, nullptr, 0, ZELUnicodeString());
    return S_OK;
}

// The texts are read-only: a write only makes the toolkit read the property again.
template <const char* property> HRESULT AnnounceChange(ZELBaseUnknown* object, const ZELUnicodeString&) {
    // The query's reference is kept in answer, apart from the cast pointer, so that it can be
    // released even when the cast fails.
    ZELBaseUnknown* answer = object ? object->QueryInterface("ZELISYPIntrospectable") : nullptr;
    auto* introspectable = dynamic_cast<ZELISYPIntrospectable*>(answer);
    ZELSYPIntrospectableAdapter* adapter =
        introspectable ? introspectable->GetIntrospectableAdapter() : nullptr;
    // A null object, an unanswered query, a failed cast and a null adapter all arrive here as a
    // null adapter and share one report.
    if (adapter)
        adapter->DispatchModifyProperty(property, 1);
    else
        ZELCheckReporter::ReportFailedCheck("Bad Introspectable implementation!", __FILE__, __LINE__);
    // Released only after the dispatch, since the adapter was obtained through this reference.
    if (answer) answer->Release();
    return S_OK;
}

template <const char* property> PropertyRecord CatalogTextProperty() {
    return {property, "", "ZELUnicodeString", 0, "", 1, &GetCatalogText<property>, &AnnounceChange<property>,
            0};
}

ZELSYPEventHandler* CreateOnAddButtonCB(ZELBaseUnknown* object) {
    return ZELSYPWeakMethodHandler<Control>::Create(object, &Control::OnAddButton);
}

ZELSYPEventHandler* CreateOnEditingFinishedCB(ZELBaseUnknown* object) {
    return ZELSYPWeakMethodHandler<Control>::Create(object, &Control::OnEditingFinished);
}

ZELBaseUnknown* CreateControl() {
    return new Control;
}

} // namespace

ZELBaseUnknown* fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder() {
    auto* builder = new ZELSYPMetaClassBuilder("BelvastCtlTweakerEditorWithButton", "", "");
    const PropertyRecord properties[] = {
        CatalogTextProperty<kShowAttributesLabel>(),
        CatalogTextProperty<kAddButtonShortHelp>(),
        CatalogTextProperty<kAttributesEditorShortHelp>(),
    };
    // The count must follow the number of entries in properties, as the 2 below must follow
    // handlers.
    builder->SetProperties_ZELUnicodeString(3, properties);
    const ZELSYPMetaClassBuilderEventHandlerStruct handlers[] = {
        {"OnAddButtonCB", ZELSYPEventArgs::MetaObject(), &CreateOnAddButtonCB},
        {"OnEditingFinishedCB", ZELSYPEventArgs::MetaObject(), &CreateOnEditingFinishedCB},
    };
    builder->SetEventHandlers(2, handlers);
    builder->CreateMetaClass(&CreateControl, "ZELVidCtlTweakerint");
    return builder;
}
