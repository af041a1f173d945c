#include "LineReader.h"

#include "InstallLayout.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace zelhost {

LineReader::LineReader(const std::string& historyPath) : fromTerminal_(isatty(STDIN_FILENO)) {
    if (!fromTerminal_ || !isatty(STDOUT_FILENO)) return;
    const std::string path = LineEditingModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto create =
        module ? reinterpret_cast<CreateLineEditorFn>(dlsym(module, kCreateLineEditor)) : nullptr;
    if (!create) {
        // The dialog still reads the terminal's lines, without editing them.
        std::cerr << "zelhost: no line editing: " << dlerror() << "\n";
        return;
    }
    editor_.reset(create(historyPath.c_str()));
}

// The module stays loaded until the process ends: the terminal libraries that it brought keep memory of
// their own, reached from their globals.
LineReader::~LineReader() = default;

void LineReader::SetCompleter(Completer completer) {
    if (editor_) editor_->SetCompleter(std::move(completer));
}

std::string LineReader::DefaultHistoryPath() {
    // A relative XDG_STATE_HOME is to be ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (state && state[0] == '/')
        folder = state;
    else if (home && *home)
        folder = std::string(home) + "/.local/state";
    else
        return {};
    return folder + "/zelhost/history";
}

bool LineReader::Read(const std::string& prompt, std::string& line, bool remember) {
    if (editor_) return editor_->Read(prompt, line, remember);
    std::cout << prompt << std::flush;
    if (!std::getline(std::cin, line)) {
        std::cout << "\n";
        // A terminal's end of input is a key, after which it may give more.
        if (fromTerminal_) std::cin.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!fromTerminal_) std::cout << line << "\n";
    return true;
}

} // namespace zelhost
