#include "ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelhost {

bool ReadScript(const std::string& path, std::string& source, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    // A folder opens as a file does and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = "cannot read the script " + path + ": it is a folder";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    source = text.str();
    return true;
}

} // namespace zelhost
