#pragma once
// The editor framework as scripts see it: the factories that the host components answer, and the editors
// they create, driven through "ZELIUserSettings" as the options dialog drives them. HostObject.cpp names
// them.
#include "zelbench/ScriptBinding.h"

class ZELIUserSettings;

namespace zelhost::editors {

using zelscript::Call;
using zelscript::Value;

constexpr const char* kFactory = "Factory";
constexpr const char* kEditor = "Editor";

// The editor that this names; an Error once the script released it.
ZELIUserSettings& SelfEditor(const Call& call);

// host
Value FactoriesOf(Call& call);
Value Factory(Call& call);
Value Editor(Call& call);
Value Open(Call& call);
Value EditorsWithoutPage(Call& call);
Value LiveEditors(Call& call);
Value CloseOptionsDialog(Call& call);

// Factories
Value FactoryInterface(Call& call);
Value Support(Call& call);
Value Create(Call& call);
Value FactoryToString(Call& call);

// Editors
Value Build(Call& call);
Value Release(Call& call);
Value Page(Call& call);
Value EditorToString(Call& call);

} // namespace zelhost::editors
