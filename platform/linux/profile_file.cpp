/*
 * Keeps no parsed state between calls: a read loads the whole file and looks one key up, while a
 * write locks the folder, loads the text afresh, applies one change and swaps a complete new file
 * in. A missing file counts as empty text, but an unreadable one gives the fallback on a read and
 * stops a write.
 */
#include "platform/linux/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "base/profile_text.h"
#include "platform/linux/xdg_dirs.h"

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
    // write may take only part: of 10 bytes with 4 taken, the next round starts at byte 4 with 6
    // left. Empty text succeeds without a call.
    for (size_t done = 0; done < text.size();) {
        const ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<size_t>(count);
    }
    return true;
}

// "a/b.ini" gives "a", "/b.ini" gives "/", and a bare "b.ini" gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool ReplaceAtomically(const std::string& path, const std::string& text) {
    std::string temporary = FolderOf(path) + "/.wintrel-XXXXXX";
    FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) return false;
    struct stat existing {};
    // mkostemp creates the file for its owner alone, so an existing file's mode is copied over
    // first. The fsync comes before the rename, lest a crash leave the final name on unwritten
    // data.
    const bool ok = (stat(path.c_str(), &existing) != 0 || fchmod(file.get(), existing.st_mode & 07777) == 0) &&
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
    // The folder is locked because each rename puts a new file under the name, and a lock on the
    // old one would hold nobody back. Reading comes after locking, so another writer's change is
    // kept.
    FileDescriptor folderLock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderLock.valid() || flock(folderLock.get(), LOCK_EX) != 0) return false;
    const std::optional<std::string> text = ReadWholeFile(path);
    return text && ReplaceAtomically(path, profile_text::Apply(*text, section, key, value));
}
