#pragma once
// Where the stores live unless the session is told otherwise.
#include <string>

namespace standin::settings {

// $XDG_CONFIG_HOME/zelhost/settings.db (an absolute XDG_CONFIG_HOME only), else
// ~/.config/zelhost/settings.db.
std::string DefaultUserStorePath();
// admin.db in the folder of the user store.
std::string AdminStorePathBeside(const std::string& userStorePath);

} // namespace standin::settings
