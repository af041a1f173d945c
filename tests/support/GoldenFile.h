#pragma once
// A render compared with its reviewed golden file. ZEL_UPDATE_GOLDEN=1 in the environment rewrites the
// file with the render instead, and the test is reported as skipped.
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zeltest {

inline void ExpectMatchesGolden(const std::string& actual, const std::filesystem::path& golden) {
    if (std::getenv("ZEL_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << golden;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden << " is missing; the render is:\n" << actual;
    EXPECT_EQ(actual, ReadFile(golden.string())) << "the render differs from " << golden;
}

} // namespace zeltest
