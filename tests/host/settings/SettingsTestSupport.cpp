/*
 * Opens both stores for a test, and again on the same files.
 */
#include "SettingsTestSupport.h"

namespace settingstest {

void StoreTest::SetUp() {
    HostTest::SetUp();
    // A user session creates no administrator file.
    zelbench::OpenStores(UserPath(), AdminPath(), false);
}

void StoreTest::Reopen(bool adminMode) {
    zelbench::ResetSettings();
    zelbench::OpenStores(UserPath(), AdminPath(), adminMode);
}

} // namespace settingstest
