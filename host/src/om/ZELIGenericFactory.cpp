/*
 * Defines the identifier and, through the macro, the class description of one interface derived
 * from ZELBaseUnknown.
 */
#include "ZELIGenericFactory.h"

namespace {

constexpr ZELIID IID_ZELIGenericFactory{
    0x2E30811F, 0xC887, 0x4DD6, {0xB9, 0x2C, 0x48, 0xDC, 0xE7, 0x6E, 0xDF, 0x91}};

} // namespace

ZEL_IMPLEMENT_INTERFACE(ZELIGenericFactory, ZELBaseUnknown, "ZELHost", IID_ZELIGenericFactory)

ZELIGenericFactory::~ZELIGenericFactory() = default;
