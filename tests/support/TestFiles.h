#pragma once
// The files of a test: a fresh folder of its own under the system's temporary folder, removed with
// everything in it by the destructor, so that store files and other outputs never meet those of another
// test or another run; and whole files read and written as bytes.
#include <string>

#include <sys/types.h>

namespace zeltest {

class TempFolder {
public:
    // Throws std::runtime_error when the folder cannot be made.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    // A child started with fork() inherits the object; only the process that made the folder removes it.
    pid_t owner_;
};

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Replaces the file's bytes.
void WriteFile(const std::string& path, const std::string& bytes);

} // namespace zeltest
