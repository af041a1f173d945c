/*
 * Compares a test's output with its golden file and, on a mismatch, leaves the output on disk so
 * that diff can read both sides.
 */
#include "Golden.h"

#include "TestFiles.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zeltest {

void ExpectMatchesGolden(const std::string& actual, const std::string& goldenPath) {
    const char* update = std::getenv("ZEL_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the file; with 0 the comparison still runs.
    if (update && std::string(update) == "1") {
        WriteFile(goldenPath, actual);
        GTEST_SKIP() << "wrote " << goldenPath;
    }
    if (!std::filesystem::exists(goldenPath)) {
        ADD_FAILURE() << goldenPath << " is missing; the output is:\n" << actual;
        return;
    }
    if (actual == ReadFile(goldenPath)) return;
    // Only the file name is kept: golden/a.txt gives a.txt.actual in the working folder.
    const std::filesystem::path written =
        std::filesystem::current_path() / (std::filesystem::path(goldenPath).filename().string() + ".actual");
    WriteFile(written.string(), actual);
    const ProcessResult diff = RunProcess({"diff", "-u", goldenPath, written.string()});
    ADD_FAILURE() << "the output differs from " << goldenPath << " (written to " << written.string() << "):\n"
                  << diff.out << diff.err;
}

} // namespace zeltest
