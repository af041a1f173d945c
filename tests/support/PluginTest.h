#pragma once
// The library loaded once per process, as the host loads it, and each test starting from a fresh host.
#include "HostTest.h"
#include "ZELBaseUnknown.h"
#include "zelbench/ObjectModeler.h"

#include <memory>

struct Releaser {
    void operator()(ZELBaseUnknown* object) const {
        if (object) object->Release();
    }
};
// Holds the one reference a query or creation handed over.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

class PluginTest : public zeltest::HostTest {
protected:
    static void SetUpTestSuite() { zelbench::LoadPlugin(ZEL_PLUGIN_PATH); }

    // The component's answer for interfaceName, with its reference.
    static Ref<ZELBaseUnknown> Query(const char* component, const char* interfaceName) {
        ZELBaseUnknown* instance = zelbench::Component(component);
        return Ref<ZELBaseUnknown>(instance ? instance->QueryInterface(interfaceName) : nullptr);
    }
};
