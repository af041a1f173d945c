#pragma once
// The factory interface of the save settings editor; Support and Create are those of ZELIGenericFactory.
#include "ZELIGenericFactory.h"

// {14B8CC2A-610E-4A9E-BC5A-B581B884D107}
inline constexpr ZELIID IID_ZELIHXNSaveEditorFactory{
    0x14B8CC2A, 0x610E, 0x4A9E, {0xBC, 0x5A, 0xB5, 0x81, 0xB8, 0x84, 0xD1, 0x07}};

class ZELIHXNSaveEditorFactory : public ZELIGenericFactory {
    ZEL_DECLARE_METAOBJECT()
};
