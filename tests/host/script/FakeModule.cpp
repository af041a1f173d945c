// Descriptor records that a careless or foreign library could export. Each getter is looked up under its
// own module name; initialise counts its calls.
#include "ESModuleDescriptor.h"

namespace {

int initialiseCalls = 0;

bool Initialise(ES::World*) {
    ++initialiseCalls;
    return true;
}

bool Refuse(ES::World*) {
    ++initialiseCalls;
    return false;
}

// Exactly the name's characters, with no terminating zero: reading one more is an overflow.
const char kUnterminatedName[12] = {'U', 'n', 't', 'e', 'r', 'm', 'i', 'n', 'a', 't', 'e', 'd'};

const ES::ModuleDescriptor kGood = {1, Initialise, "Good", 0};
const ES::ModuleDescriptor kUnterminated = {1, Initialise, kUnterminatedName, 0};
const ES::ModuleDescriptor kFormatTwo = {2, Initialise, "FormatTwo", 0};
const ES::ModuleDescriptor kOtherName = {1, Initialise, "Another", 0};
const ES::ModuleDescriptor kShortName = {1, Initialise, "Short", 0};
const ES::ModuleDescriptor kNoInitialise = {1, nullptr, "NoInitialise", 0};
const ES::ModuleDescriptor kRefusing = {1, Refuse, "Refusing", 0};

} // namespace

extern "C" {

__attribute__((visibility("default"))) int FakeModuleInitialiseCalls() {
    return initialiseCalls;
}

__attribute__((visibility("default"))) const ES::ModuleDescriptor* Good_get() {
    return &kGood;
}
__attribute__((visibility("default"))) const ES::ModuleDescriptor* Unterminated_get() {
    return &kUnterminated;
}
__attribute__((visibility("default"))) const ES::ModuleDescriptor* FormatTwo_get() {
    return &kFormatTwo;
}
// Looked up as "Expected": its record names another module.
__attribute__((visibility("default"))) const ES::ModuleDescriptor* Expected_get() {
    return &kOtherName;
}
// Looked up as "ShortNameExpected": its name is a prefix of the expected one.
__attribute__((visibility("default"))) const ES::ModuleDescriptor* ShortNameExpected_get() {
    return &kShortName;
}
__attribute__((visibility("default"))) const ES::ModuleDescriptor* NoInitialise_get() {
    return &kNoInitialise;
}
__attribute__((visibility("default"))) const ES::ModuleDescriptor* NoRecord_get() {
    return nullptr;
}
__attribute__((visibility("default"))) const ES::ModuleDescriptor* Refusing_get() {
    return &kRefusing;
}

} // extern "C"
