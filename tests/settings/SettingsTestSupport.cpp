/*
 * Drops the settings held in memory before each opening of the stores, so a test reads only what
 * the files hold.
 */
#include "SettingsTestSupport.h"

namespace settingstest {

void StoreTest::SetUp() {
    zelbench::ResetSettings();
    zelbench::OpenStores(UserPath(), AdminPath(), false);
}

void StoreTest::TearDown() {
    zelbench::ResetSettings();
}

void StoreTest::Reopen(bool adminMode) {
    zelbench::ResetSettings();
    zelbench::OpenStores(UserPath(), AdminPath(), adminMode);
}

} // namespace settingstest
