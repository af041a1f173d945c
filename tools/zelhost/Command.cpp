/*
 * Collects the commands that units register before main runs, and looks them up by name.
 */
#include "Command.h"

#include <iostream>

namespace zelhost {

namespace {

std::vector<Command>& Registry() {
    // Built on first use, so registration works whichever unit's statics are initialised first.
    static std::vector<Command> commands;
    return commands;
}

} // namespace

bool RegisterCommand(const Command& command) {
    Registry().push_back(command);
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

// The pointer leads into the vector, so a later registration can invalidate it.
const Command* Find(const std::string& name) {
    for (const Command& c : Registry())
        if (name == c.name) return &c;
    return nullptr;
}

int UsageError(const std::string& message) {
    std::cerr << "zelhost: " << message << "\n";
    return kExitUsage;
}

} // namespace zelhost
