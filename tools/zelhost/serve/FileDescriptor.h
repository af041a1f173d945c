/*
 * Gives one object at a time ownership of a descriptor, with -1 for none.
 */
#pragma once
// An open file descriptor that closes itself.
#include <unistd.h>

#include <utility>

namespace zelhost::serve {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // The descriptor held before passes to other, whose destructor closes it.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace zelhost::serve
