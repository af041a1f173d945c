#pragma once
// The factory interface of the open settings editor; Support and Create are those of ZELIGenericFactory.
#include "ZELIGenericFactory.h"

// {0F65DB35-854B-4193-9E17-074A17E86FB5}
inline constexpr ZELIID IID_ZELIHXNMainEditorFactory{
    0x0F65DB35, 0x854B, 0x4193, {0x9E, 0x17, 0x07, 0x4A, 0x17, 0xE8, 0x6F, 0xB5}};

class ZELIHXNMainEditorFactory : public ZELIGenericFactory {
    ZEL_DECLARE_METAOBJECT()
};
