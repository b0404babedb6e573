#include "platform/linux/system/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "base/profile_text.h"
#include "platform/linux/system/xdg_dirs.h"

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// The file's bytes; empty for a missing file, nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(file.get(), buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        text.append(buffer, static_cast<size_t>(count));
    }
}

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<size_t>(count);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a write of the file lands: the path itself, or for a symbolic link the
// file at the end of its chain (the link stays); nothing for a dangling link.
std::optional<std::string> WriteTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::optional(path) : std::nullopt;
    if (!S_ISLNK(info.st_mode)) return path;
    const std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

// Whether the file in place may be replaced: a regular file that this process
// may open for writing, as the Windows call asks (the mode bits alone do not
// answer that: root may write any file).
bool MayReplace(const std::string& path, const struct stat& existing) {
    if (!S_ISREG(existing.st_mode)) return false;
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    return file.valid();
}

// Replaces the file from a temporary file in its own folder. A file in its place
// (existing) passes on its mode and, where this process may give it away, its owner.
bool ReplaceAtomically(const std::string& path, const std::string& text, const struct stat* existing) {
    std::string temporary = FolderOf(path) + "/.wintrel-XXXXXX";
    FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) return false;
    if (existing != nullptr && (existing->st_uid != geteuid() || existing->st_gid != getegid()))
        (void)!fchown(file.get(), existing->st_uid, existing->st_gid);  // best effort: root's, in practice
    const bool ok = (existing == nullptr || fchmod(file.get(), existing->st_mode & 07777) == 0) &&
                    WriteAll(file.get(), text) && fsync(file.get()) == 0 &&
                    rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok;
}

}  // namespace

std::string ReadProfileFile(const std::string& path, const std::string& section, const std::string& key,
                            const std::string& fallback) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return fallback;
    return profile_text::Find(*text, section, key).value_or(fallback);
}

bool WriteProfileFile(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value) {
    const std::string folder = FolderOf(path);
    if (!MakeFolders(folder)) return false;
    FileDescriptor folderLock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderLock.valid() || flock(folderLock.get(), LOCK_EX) != 0) return false;
    const std::optional<std::string> target = WriteTarget(path);
    if (!target) return false;
    struct stat existing {};
    const bool exists = stat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !MayReplace(*target, existing)) return false;
    const std::optional<std::string> text = ReadWholeFile(*target);
    return text && ReplaceAtomically(*target, profile_text::Apply(*text, section, key, value),
                                     exists ? &existing : nullptr);
}
