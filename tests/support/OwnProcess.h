#pragma once
// A test that needs a process of its own, whatever else its program runs: the library keeps some state for as
// long as it is loaded, and reads some variables only when it loads.
#include <string>
#include <vector>

namespace zeltest {

// True when the running test goes on in this process: the process runs this test alone (as CTest runs each
// test) with every "NAME=value" of environment in its environment. Otherwise the program is started again
// for this test alone, with environment added, its outcome becomes this test's, and false tells the caller
// to return:
//     if (!zeltest::RunsInOwnProcess()) return;
bool RunsInOwnProcess(const std::vector<std::string>& environment = {});

} // namespace zeltest
