#pragma once
// The fixture of every test that uses the host stand-in: each test starts and ends with the host reset, and
// the repositories keep the writes they receive while it runs.
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

namespace zeltest {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        zelbench::ResetHost();
        zelbench::RecordWrites(true);
    }
    void TearDown() override {
        zelbench::RecordWrites(false);
        zelbench::ResetHost();
    }
};

} // namespace zeltest
