/*
 * Each check returns quietly when the session allows the action and otherwise raises the script
 * call's error.
 */
#include "AdministratorRule.h"

#include "zelbench/Settings.h"

namespace zelhost {

void RequireAdministrator(const zelscript::Call& call) {
    if (zelbench::InSandbox() || zelbench::AdminMode()) return;
    call.Error("the administrator store can change only in an administrator session (--admin-mode), or in "
               "the sandbox of zelhost run without --settings and --admin");
}

// Admin mode does not help here: an --admin-mode session on real stores gets the error too.
void RequireSandbox(const zelscript::Call& call) {
    if (zelbench::InSandbox()) return;
    call.Error("read-only on real stores, where the session is the administrator's only with --admin-mode; "
               "it switches in the sandbox of zelhost run without --settings and --admin");
}

} // namespace zelhost
