#pragma once
// Outputs compared with their reviewed golden files. Each test program keeps its golden files in the
// golden/ folder beside its sources, which it knows as ZEL_GOLDEN_DIR.
#include <string>

namespace zeltest {

// Fails the test when actual differs from the golden file, with the differences as `diff -u` shows
// them; actual is then written into the test's working folder, named as the golden file with ".actual"
// added. With ZEL_UPDATE_GOLDEN=1 in the environment, the golden file is rewritten instead and the test is
// skipped.
void ExpectMatchesGolden(const std::string& actual, const std::string& goldenPath);

} // namespace zeltest
