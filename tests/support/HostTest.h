#pragma once
// The fixture of every test that uses the host stand-in: each test starts and ends with the host reset.
#include "zelbench/HostReset.h"

#include <gtest/gtest.h>

namespace zeltest {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { zelbench::ResetHost(); }
    void TearDown() override { zelbench::ResetHost(); }
};

} // namespace zeltest
