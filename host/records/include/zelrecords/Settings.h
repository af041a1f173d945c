#pragma once
// The settings records that the host and its bench share: what one key of a repository holds, one key as a
// session sees it, a write that an administrator's lock refused, a save that the store refused, and the
// failure of a store file.
#include "ZELTypes.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace zelrecords {

// Unset, an integer, or a string (UTF-8).
using SettingValue = std::variant<std::monostate, int, std::string>;

// What one repository of a store holds as a whole: its values and, in the administrator store, its locks.
struct RepositoryContents {
    std::map<std::string, SettingValue> values; // never the unset alternative
    std::set<std::string> locks;
    bool operator==(const RepositoryContents&) const = default;
};

// One key of a repository as a session sees it: its working value, the value of the session's own store,
// the administrator value and lock, and the value that a read gives (value: the working value unless the
// administrator's lock or the lack of a value of the session's own make it the administrator value).
struct KeyState {
    std::string key;
    SettingValue value, working, saved, admin;
    bool locked = false;
};

// A use of a key by the one who holds a repository (the library, or the host's own services): what the
// bench records while asked to.
struct KeyUse {
    enum class Store { Setting, Preference };
    enum class Kind { Read, Write, Info, Lock };
    Store store;
    Kind kind;
    std::string repository;
    std::string key;
    auto operator<=>(const KeyUse&) const = default;
};

// A write to a key that the administrator locked, which a commit left out.
struct RefusedWrite {
    std::string repository;
    std::string key;
    bool operator==(const RefusedWrite&) const = default;
};

// A save of a repository that the store refused: the repository, and why, in the store's words (they name
// the file); denied when the file system's permissions refused it.
struct FailedSave {
    std::string repository;
    std::string reason;
    bool denied = false;
    bool operator==(const FailedSave&) const = default;
};

// A store file that cannot be opened, is not a valid store, or failed an operation. The message names the
// file. Denied: the file system's permissions refused a write, which changed nothing.
class ZEL_EXPORT StoreError : public std::runtime_error {
public:
    StoreError(std::string path, const std::string& message, bool denied = false)
        : std::runtime_error(message), path_(std::move(path)), denied_(denied) {}
    const std::string& Path() const { return path_; }
    bool Denied() const { return denied_; }

private:
    std::string path_;
    bool denied_;
};

} // namespace zelrecords
