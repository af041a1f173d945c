// Linked into every test program: points XDG_CONFIG_HOME at a fresh temporary folder before any test runs,
// so that nothing a test does (nor a zelhost it starts) can reach the real user's settings store.
#include "TestFiles.h"

#include <cstdlib>

namespace {

struct IsolatedConfigHome {
    zeltest::TempFolder folder;
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1); }
};

const IsolatedConfigHome isolatedConfigHome;

} // namespace
