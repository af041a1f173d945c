#pragma once
// What went wrong inside the host and what it did about it, for whoever shows errors to a person: a line of
// a catalog or resource file skipped, a store that failed an operation, a script binding left out. The host
// itself never prints them.
#include <functional>
#include <string>

namespace zelrecords {

struct Diagnostic {
    std::string file;    // the file it concerns (a catalog, a resource file, a store), empty when none
    int line = 0;        // the line of that file, 0 when it concerns no line
    std::string message; // what went wrong, in a person's words

    // As a person reads it: "FILE:LINE: MESSAGE" for a line of a file, else the message alone.
    std::string Text() const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : message;
    }
};

// Told of each diagnostic as the host records it.
using DiagnosticHandler = std::function<void(const Diagnostic&)>;

} // namespace zelrecords
