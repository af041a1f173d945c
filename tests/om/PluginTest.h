#pragma once
// The library loaded once per process, as the host loads it, and each test starting from a fresh object
// modeler: no component instances, dump mode 0, no close requests, the default session.
#include "ZELBaseUnknown.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Session.h"

#include <gtest/gtest.h>

#include <memory>

struct Releaser {
    void operator()(ZELBaseUnknown* object) const {
        if (object) object->Release();
    }
};
// Holds the one reference a query or creation handed over.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

class PluginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zelbench::LoadPlugin(ZEL_PLUGIN_PATH); }
    void SetUp() override {
        zelbench::ResetObjectModeler();
        zelbench::ResetSession();
    }
    void TearDown() override { zelbench::ResetObjectModeler(); }

    // The component's answer for interfaceName, with its reference.
    static Ref<ZELBaseUnknown> Query(const char* component, const char* interfaceName) {
        ZELBaseUnknown* instance = zelbench::Component(component);
        return Ref<ZELBaseUnknown>(instance ? instance->QueryInterface(interfaceName) : nullptr);
    }
};
