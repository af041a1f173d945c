// Linked into every test program: points XDG_CONFIG_HOME at a fresh temporary folder before any test runs,
// so that nothing a test does (nor a zelhost it starts) can reach the real user's settings store.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

struct IsolatedConfigHome {
    std::string folder;

    IsolatedConfigHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-test-config-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        // A child started with fork() inherits the folder; only the process that made it removes it.
        owner = getpid();
    }
    ~IsolatedConfigHome() {
        if (getpid() != owner) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    pid_t owner;
};

const IsolatedConfigHome isolatedConfigHome;

} // namespace
