#pragma once
// Styled controls as scripts see them: created by class name through the styled-UI toolkit, their style's
// named children, the toolkit's calls and introspection, and the line editor's end of an edit. HostObject.cpp
// names them.
#include "zelbench/ScriptBinding.h"

namespace zelhost::styled {

using zelscript::Call;
using zelscript::Value;

constexpr const char* kStyledControl = "StyledControl";

// host
Value CreateStyledControl(Call& call);

// Styled controls
Value Style(Call& call);
Value View(Call& call);
Value Find(Call& call);
Value PressAdd(Call& call);
Value Initialize(Call& call);
Value Get(Call& call);
Value Set(Call& call);
Value Dispatch(Call& call);
Value Release(Call& call);
Value ToString(Call& call);

// Line editors
Value FinishEditing(Call& call);

} // namespace zelhost::styled
