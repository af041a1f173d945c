#pragma once
// zelhost settings: the subcommands, each on the operands after its name, and the command that runs the one
// named once the stores are open.
#include "Command.h"

#include <string>
#include <vector>

namespace zelhost {

int RunSettings(const Options& options, const Arguments& arguments);

namespace settings {

using Args = std::vector<std::string>;

int List(const Args& args, const Arguments& arguments);
int Get(const Args& args, const Arguments& arguments);
int Set(const Args& args, const Arguments& arguments);
int Unset(const Args& args, const Arguments& arguments);
int Lock(const Args& args, const Arguments& arguments);
int Unlock(const Args& args, const Arguments& arguments);
int Reset(const Args& args, const Arguments& arguments);
int Keys(const Args& args, const Arguments& arguments);
int Describe(const Args& args, const Arguments& arguments);
int Dump(const Args& args, const Arguments& arguments);
int Load(const Args& args, const Arguments& arguments);
int Update(const Args& args, const Arguments& arguments);
int Check(const Args& args, const Arguments& arguments);

} // namespace settings

} // namespace zelhost
