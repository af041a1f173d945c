#pragma once
// Where the stores live unless the session is told otherwise.
#include <string>

namespace standin::settings {

// $XDG_CONFIG_HOME/zelhost/settings.db (an absolute XDG_CONFIG_HOME only), else
// ~/.config/zelhost/settings.db.
std::string DefaultUserStorePath();
// /etc/zelhost/admin.db: a place that users cannot write, as desktop lockdown systems keep theirs.
std::string DefaultAdminStorePath();

} // namespace standin::settings
