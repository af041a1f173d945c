#pragma once
// The settings records that the host and its bench share: what one key of a repository holds, and the
// failure of a store file.
#include "ZELTypes.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace zelrecords {

// Unset, an integer, or a string (UTF-8).
using SettingValue = std::variant<std::monostate, int, std::string>;

// A store file that cannot be opened, is not a valid store, or failed an operation. The message names the
// file.
class ZEL_EXPORT StoreError : public std::runtime_error {
public:
    StoreError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace zelrecords
