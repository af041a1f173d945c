#include "LineReader.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace zelhost {

LineReader::LineReader() : interactive_(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (interactive_) using_history();
}

bool LineReader::Read(const std::string& prompt, std::string& line, bool remember) {
    if (!interactive_) {
        std::cout << prompt << std::flush;
        if (!std::getline(std::cin, line)) {
            std::cout << "\n";
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << line << "\n";
        return true;
    }
    std::cout.flush();
    const std::unique_ptr<char, decltype(&std::free)> read(readline(prompt.c_str()), &std::free);
    if (!read) {
        std::cout << "\n";
        return false;
    }
    line = read.get();
    if (remember && line.find_first_not_of(" \t") != std::string::npos) add_history(read.get());
    return true;
}

} // namespace zelhost
