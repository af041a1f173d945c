// How the kernel finds a library's descriptor record and what it refuses.
#include "ES.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

namespace {

using ::testing::HasSubstr;

// The static is initialised by the first call, so every later call gets the same handle, and
// nothing closes it: the library stays loaded and its count of initialise calls runs on from one
// case to the next. A failed dlopen leaves null, which the first test asserts against before
// anything else uses the handle.
void* FakeModule() {
    static void* const handle = dlopen(ZEL_FAKE_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// The counter itself has no exported name, so it is read through the library's own function.
// Without that symbol the result is -1 both before and after, and a case that expects one call
// fails.
int InitialiseCalls() {
    const auto calls = reinterpret_cast<int (*)()>(dlsym(FakeModule(), "FakeModuleInitialiseCalls"));
    return calls ? calls() : -1;
}

TEST(ModuleDescriptor, KernelChecksFormatAndNameBeforeInitialising) {
    ASSERT_NE(FakeModule(), nullptr) << dlerror();
    const struct {
        const char* module;
        bool accepted;
        const char* reason; // part of the error
    } cases[] = {
        {"Good", true, ""},
        // The record's name need not end with a zero: the kernel reads exactly the characters it expects.
        {"Unterminated", true, ""},
        {"FormatTwo", false, "format 2"},
        {"Expected", false, "names another module"},
        {"ShortNameExpected", false, "names another module"},
        {"NoInitialise", false, "no initialise function"},
        {"NoRecord", false, "gave no descriptor"},
        {"Missing", false, "exports no Missing_get"},
        {"Refusing", false, "failed"},
    };
    for (const auto& c : cases) {
        ES::World world;
        // The count is never reset, so each case compares a difference: "Good" takes it from 0 to
        // 1, "Unterminated" from 1 to 2.
        const int before = InitialiseCalls();
        std::string error;
        EXPECT_EQ(zelbench::InitialiseScriptModule(world, FakeModule(), c.module, error), c.accepted)
            << c.module;
        // Accepted cases have an empty reason, which every string contains, so for them the error
        // text is left open.
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.module;
        // "Refusing" is the one rejected record whose initialise runs: it is counted and then
        // returns false. Every other rejection must come before the call.
        const bool initialised = c.accepted || std::strcmp(c.module, "Refusing") == 0;
        EXPECT_EQ(InitialiseCalls() - before, initialised ? 1 : 0) << c.module;
    }
}

TEST(ModuleDescriptor, LibraryRecordIsStableWithFormatOneAndItsName) {
    const zelbench::Plugin& plugin = zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    const auto get =
        reinterpret_cast<ES::ModuleDescriptorGetter>(dlsym(plugin.handle, "ZELHXNNavWintop_get"));
    ASSERT_NE(get, nullptr);
    const ES::ModuleDescriptor* record = get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(get(), record);
    // The exported data symbol and the getter must give one address, so the record is a single
    // object and not a copy made for each call.
    EXPECT_EQ(dlsym(plugin.handle, "ZELHXNNavWintop_module"), static_cast<const void*>(record));
    EXPECT_EQ(record->format, 1);
    // The name has 15 characters, so this reads indexes 0 to 14 without relying on a terminator;
    // the next line checks index 15 for it.
    EXPECT_EQ(std::string(record->name, 15), "ZELHXNNavWintop");
    EXPECT_EQ(record->name[15], '\0');
    EXPECT_NE(record->initialise, nullptr);
    EXPECT_EQ(record->reserved, 0);
}

TEST(ModuleDescriptor, LoadScriptModuleReportsALibraryWithoutRecord) {
    ES::World world;
    try {
        zelbench::LoadScriptModule(world, ZEL_FAKE_MODULE_PATH);
        FAIL() << "a library without its module's record was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("exports no script_fake_module_get"));
    }
}

} // namespace
