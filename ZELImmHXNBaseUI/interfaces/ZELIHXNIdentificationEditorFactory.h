#pragma once
// The factory interface of the identification settings editor; Support and Create are those of
// ZELIGenericFactory.
#include "ZELIGenericFactory.h"

// {93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057}
inline constexpr ZELIID IID_ZELIHXNIdentificationEditorFactory{
    0x93DE9E93, 0x8CB5, 0x4A2B, {0x9E, 0xF8, 0xE7, 0xA5, 0xD1, 0x9A, 0xF0, 0x57}};

class ZELIHXNIdentificationEditorFactory : public ZELIGenericFactory {
    ZEL_DECLARE_METAOBJECT()
};
