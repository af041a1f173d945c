/*
 * Ties the environment interface to its base and identifier, and defines its destructor.
 */
#include "ZELIAdpEnvironment.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_INTERFACE(ZELIAdpEnvironment, ZELBaseUnknown, "ZELHost", IID_ZELIAdpEnvironment)

ZELIAdpEnvironment::~ZELIAdpEnvironment() = default;
