/*
 * Runs nm on a binary and gathers the names in its listing into a set, where names that print
 * alike count once.
 */
#include "Symbols.h"

#include "TestProcess.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeltest {

std::set<std::string> DefinedSymbols(const std::string& path, bool dynamic) {
    std::vector<std::string> nm{"nm", "--defined-only", "-C", path};
    if (dynamic) nm.insert(nm.begin() + 1, "-D");
    const ProcessResult symbols = RunProcess(nm);
    EXPECT_EQ(symbols.exitCode, 0) << symbols.err;
    std::set<std::string> names;
    for (const std::string& line : Lines(symbols.out)) {
        // "address type name"
        const size_t type = line.find(' ');
        if (type == std::string::npos || line.size() < type + 3) continue;
        // In "1139 T main" the first space is at 4, so the name starts at 7.
        names.insert(line.substr(type + 3));
    }
    return names;
}

} // namespace zeltest
