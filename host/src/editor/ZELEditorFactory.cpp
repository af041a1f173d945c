/*
 * A default factory that supports no document and creates no editor.
 */
#include "ZELEditorFactory.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELEditorFactory, ZELBaseUnknown, "ZELHost")

ZELEditorFactory::ZELEditorFactory() = default;
ZELEditorFactory::ZELEditorFactory(const ZELEditorFactory& other) = default;
ZELEditorFactory& ZELEditorFactory::operator=(const ZELEditorFactory& other) = default;
ZELEditorFactory::~ZELEditorFactory() = default;

unsigned char ZELEditorFactory::Support(const ZELUnicodeString&) const {
    // Agrees with Create, which answers null for every document; an override of one needs a
    // matching override of the other.
    return 0;
}
ZELBaseUnknown* ZELEditorFactory::Create(const ZELUnicodeString&) const {
    return nullptr;
}
