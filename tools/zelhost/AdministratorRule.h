#pragma once
// Who may play the site's administrator from a script. In the sandbox (zelhost run without --settings and
// --admin) the script may: it sets administrator values and locks and switches host.adminMode. On real stores
// only an administrator session (--admin-mode) changes the administrator store, and the session stays whose
// it is.
#include "zelbench/ScriptBinding.h"

namespace zelhost {

// Raises the call's Error, naming --admin-mode, unless the script may change the administrator store.
void RequireAdministrator(const zelscript::Call& call);
// Raises the call's Error, naming --admin-mode, unless the script may switch whose session it is.
void RequireSandbox(const zelscript::Call& call);

} // namespace zelhost
