#pragma once
// The store files of a fuzz target: a user store and an administrator store in a folder of the process's
// own, brought back to the same start before each input, so that an input does what it did when it was found.
#include "TestFiles.h"

#include <string>

namespace zelfuzz {

class FuzzStores {
public:
    // Starts empty: neither store exists.
    FuzzStores() = default;
    std::string User() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    const std::string& Folder() const { return folder_.Path(); }

    // Keeps the files as they are now: Restore puts them back.
    void Keep();
    // The kept files and nothing else (journals and the like gone), and every repository forgotten.
    void Restore();

private:
    zeltest::TempFolder folder_;
    std::string user_, admin_;
    bool hasUser_ = false, hasAdmin_ = false;
};

} // namespace zelfuzz
