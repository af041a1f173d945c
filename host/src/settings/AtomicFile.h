#pragma once
// Files that appear whole or not at all. A new file is written completely under a hidden name beside its
// place, flushed, moved into place in one step (a rename) and the folder flushed, so that whoever opens the
// place finds the old file or the new one, never a part of either. A process killed on the way leaves at
// most a hidden file beside, which the next publication in that folder removes.
#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin::settings {

// A failed file operation: what could not be done, to which file or folder, and the system's error number.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& what, std::string path, int error);
    const std::string& Path() const { return path_; }
    int Error() const { return error_; }

private:
    std::string path_;
    int error_;
};

// An exclusive lock (flock) on the file that a path names, for one writer at a time; readers never take it.
// A file replaced while the lock was awaited is locked anew, so that the holder locks the file in place.
class FileLock {
public:
    // Waits for the lock; nullopt when there is no file at path. Throws FileError.
    static std::optional<FileLock> Acquire(const std::string& path);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;

    // The locked file's status (its size, mode and owner).
    const struct stat& Status() const { return status_; }

private:
    FileLock(int fd, const struct stat& status) : fd_(fd), status_(status) {}
    int fd_;
    struct stat status_;
};

// Whether a file is flushed to the disk on its way into place: a throwaway file need not be.
enum class Flushing {
    Durable, // the file and its rename reach the disk before the publication returns
    None     // nothing is flushed
};

enum class Placement {
    Replace,     // takes the place of the file there, if any
    KeepExisting // writes nothing in place when a file is there already
};

// Publishes bytes as the file at path; where path is a symbolic link, as the file it leads to (LinkTarget),
// so that the link stays. The new file takes the mode and owner of like, else mode. Answers false when
// KeepExisting found a file in place. Throws FileError.
bool PublishFile(const std::string& path, std::string_view bytes, Placement placement, Flushing flushing,
                 mode_t mode, const struct stat* like = nullptr);

// The mode of a new file of this user's own: 0644 less the umask.
mode_t UmaskedFileMode();

// The path of the file that path names once the symbolic links of its last part are followed: path itself
// when it is no link, the end of the links (which may name no file yet) otherwise. Throws FileError (ELOOP
// when the links go round).
std::string LinkTarget(const std::string& path);

} // namespace standin::settings
