#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace standin::settings {

namespace {

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The random end of a hidden name, as mkostemp takes it.
constexpr std::string_view kRandomEnd = "XXXXXX";

// The longest name of a file in folder that its file system takes and that keeps the file's path within the
// system's limit.
std::size_t LongestName(const std::string& folder) {
    const long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t name = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
    const std::size_t room = folder.size() + 2 < PATH_MAX ? PATH_MAX - 2 - folder.size() : 0;
    return std::min(name, room);
}

// The hidden names that the publications of path write first, without their random end: ".NAME.new-", with
// as much of the name as fits in the longest name of the folder.
std::string HiddenPrefix(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t fixed = std::string_view("..new-").size() + kRandomEnd.size();
    const std::size_t longest = LongestName(FolderOf(path));
    return "." + name.substr(0, longest > fixed ? longest - fixed : 0) + ".new-";
}

// Removes what killed publications of path left: a hidden file nobody holds locked.
void RemoveLeftovers(const std::string& path) {
    const std::string folder = FolderOf(path), prefix = HiddenPrefix(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return; // the publication itself will say why the folder cannot be used
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        Descriptor file(openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (file.Get() >= 0 && flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// A new hidden file beside path, locked so that no other publication takes it for a leftover.
Descriptor NewHiddenFile(const std::string& path, std::string& name) {
    for (;;) {
        name = FolderOf(path) + "/" + HiddenPrefix(path) + std::string(kRandomEnd);
        Descriptor file(mkostemp(name.data(), O_CLOEXEC));
        if (file.Get() < 0) throw FileError("cannot write a new file in the folder", FolderOf(path), errno);
        struct stat opened {
        }, named{};
        if (flock(file.Get(), LOCK_EX) != 0) throw FileError("cannot lock the new file", name, errno);
        // Another publication may have taken it for a leftover between its creation and the lock.
        if (fstat(file.Get(), &opened) == 0 && stat(name.c_str(), &named) == 0 && SameFile(opened, named))
            return file;
    }
}

void WriteAll(int fd, std::string_view bytes, const std::string& name) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw FileError("cannot write", name, errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Moves the hidden file into place; false when KeepExisting found a file there.
bool Place(const std::string& hidden, const std::string& path, Placement placement) {
    if (placement == Placement::Replace) {
        if (rename(hidden.c_str(), path.c_str()) != 0)
            throw FileError("cannot move a new file to", path, errno);
        return true;
    }
    if (renameat2(AT_FDCWD, hidden.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw FileError("cannot move a new file to", path, errno);
    // A file system without renaming that keeps the target: a hard link fails the same way on a file there.
    if (link(hidden.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw FileError("cannot move a new file to", path, errno);
    }
    unlink(hidden.c_str());
    return true;
}

} // namespace

FileError::FileError(const std::string& what, std::string path, int error)
    : std::runtime_error(what + " " + path + ": " + std::strerror(error)), path_(std::move(path)),
      error_(error) {}

std::optional<FileLock> FileLock::Acquire(const std::string& path) {
    for (;;) {
        Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.Get() < 0 && errno == ENOENT) return std::nullopt;
        if (file.Get() < 0) throw FileError("cannot open", path, errno);
        int locked;
        while ((locked = flock(file.Get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) throw FileError("cannot lock", path, errno);
        struct stat opened {
        }, named{};
        if (fstat(file.Get(), &opened) != 0) throw FileError("cannot read the status of", path, errno);
        if (stat(path.c_str(), &named) != 0) {
            if (errno == ENOENT) return std::nullopt;
            throw FileError("cannot read the status of", path, errno);
        }
        if (SameFile(opened, named)) return FileLock(file.Release(), opened);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), status_(other.status_) {}

mode_t UmaskedFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0644 & ~mask;
}

std::string LinkTarget(const std::string& path) {
    // As many links as the system follows in one path.
    constexpr int kMostLinks = 40;
    std::filesystem::path target = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0) {
            if (errno == ENOENT) return target.string();
            throw FileError("cannot follow", target.string(), errno);
        }
        if (!S_ISLNK(status.st_mode)) return target.string();
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) throw FileError("cannot read the link", target.string(), error.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw FileError("cannot follow the links of", path, ELOOP);
}

bool PublishFile(const std::string& linkOrPath, std::string_view bytes, Placement placement,
                 Flushing flushing, mode_t mode, const struct stat* like) {
    // The link stays where it is; what it leads to is replaced.
    const std::string path = LinkTarget(linkOrPath);
    RemoveLeftovers(path);
    std::string hidden;
    Descriptor file = NewHiddenFile(path, hidden);
    try {
        WriteAll(file.Get(), bytes, hidden);
        if (fchmod(file.Get(), like ? like->st_mode & 07777 : mode) != 0)
            throw FileError("cannot set the mode of", hidden, errno);
        // Only the owner's own or a privileged session can give the file another owner; it then keeps ours.
        if (like && fchown(file.Get(), like->st_uid, like->st_gid) != 0 && errno != EPERM)
            throw FileError("cannot set the owner of", hidden, errno);
        if (flushing == Flushing::Durable && fsync(file.Get()) != 0)
            throw FileError("cannot flush", hidden, errno);
        if (!Place(hidden, path, placement)) {
            unlink(hidden.c_str());
            return false;
        }
    } catch (...) {
        unlink(hidden.c_str());
        throw;
    }
    // The rename is durable once the folder is flushed. Some file systems refuse to flush a folder; the file
    // is in place all the same, so that is no failure of the publication.
    if (flushing == Flushing::None) return true;
    Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) fsync(folder.Get());
    return true;
}

} // namespace standin::settings
