#pragma once
// A script file read whole, as zelhost runs scripts.
#include <string>

namespace zelhost {

// The file's bytes into source; false, and error naming the file and the reason, when it cannot be read.
bool ReadScript(const std::string& path, std::string& source, std::string& error);

} // namespace zelhost
