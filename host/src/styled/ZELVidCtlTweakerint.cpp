/*
 * A base class for described controls, whose own InitializeEditorText does nothing.
 */
#include "ZELVidCtlTweakerint.h"

ZEL_IMPLEMENT_COMPONENT(ZELVidCtlTweakerint, ZELVidCtl, "ZELHost")

ZELVidCtlTweakerint::ZELVidCtlTweakerint() = default;
ZELVidCtlTweakerint::~ZELVidCtlTweakerint() = default;

void ZELVidCtlTweakerint::InitializeEditorText() {}
