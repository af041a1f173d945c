#pragma once
// The introspection unit of BelvastCtlTweakerEditorWithButton: what the control publishes to the styled-UI
// toolkit, kept in LocalGenerated/ where the toolkit's introspection units of the module live.
class ZELBaseUnknown;

// The control's meta-class builder, with the caller's reference: the class name, the three read-only
// catalog texts "ShowAttributesLabel", "AddButtonShortHelp" and "AttributesEditorShortHelp", the handlers
// "OnAddButtonCB" and "OnEditingFinishedCB", and the creator, based on ZELVidCtlTweakerint. The module
// registers it under "BelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder".
ZELBaseUnknown* fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder();
