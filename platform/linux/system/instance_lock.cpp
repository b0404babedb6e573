/*
 * Claims a name by locking its file without waiting, and keeps the outcome as the state. Failures
 * other than a lock held elsewhere leave it Unavailable.
 */
#include "platform/linux/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

// "My App/1" becomes "wintrel-My_App_1.lock"; with slashes replaced, the name cannot lead out of
// the folder.
std::string LockFileName(const std::string& name) {
    std::string fileName = "wintrel-";
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-';
        fileName += plain ? c : '_';
    }
    return fileName + ".lock";
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + LockFileName(name);
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) state_ = State::Claimed;
    else if (errno == EWOULDBLOCK) state_ = State::HeldElsewhere;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}
