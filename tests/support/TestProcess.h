#pragma once
// The processes of a test: a program run to its end with its outputs captured, zelhost with its
// configuration folder inside the test's own folder, and an environment variable set for a scope.
#include "TestFiles.h"

#include <string>
#include <vector>

namespace zeltest {

struct ProcessResult {
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs a program to its end, its outputs captured, with extra "NAME=value" environment entries.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
// zelhost with these arguments; its configuration folder and home are redirected into folder.
ProcessResult RunZelhost(const TempFolder& folder, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

// Sets (or, with a null value, unsets) an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

} // namespace zeltest
