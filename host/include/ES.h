#pragma once
// The host's ECMAScript kernel, every class of it.
#include "ESArray.h"
#include "ESFunctionPtr.h"
#include "ESModuleDescriptor.h"
#include "ESNamespace.h"
#include "ESNamespaceProvider.h"
#include "ESObject.h"
#include "ESSignature.h"
#include "ESString.h"
#include "ESValue.h"
#include "ESWorld.h"
