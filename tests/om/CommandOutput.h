#pragma once
// Runs a shell command line and gives back its standard output (with standard error when the command
// line redirects it) and exit code.
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

struct CommandOutput {
    int exitCode = -1;
    std::string out;
};

inline CommandOutput RunCommand(const std::string& commandLine) {
    CommandOutput result;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
