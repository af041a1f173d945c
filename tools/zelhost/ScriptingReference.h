#pragma once
// zelhost help scripting: the reference of everything a script reaches, in Markdown, made from the table
// that installs the host object; docs/scripting.md is what it prints.
#include <ostream>

namespace zelhost {

void PrintScriptingReference(std::ostream& out);

} // namespace zelhost
