#include "platform/linux/watch/saver_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::watch {

TSaverProcess::~TSaverProcess() {
    if (descriptor_ >= 0) close(descriptor_);
}

// The watcher holds its quit signals for its descriptor; the saver starts
// with none held, as any program does.
std::optional<std::string> TSaverProcess::Start(const std::string& executable) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::string program = executable, saverSwitch = "/s";
    char* arguments[] = {program.data(), saverSwitch.data(), nullptr};
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, executable.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) return "cannot start the saver " + executable + ": " + std::strerror(failure);
    // Not yet reaped, the child keeps its process id even if it has ended
    // already. glibc 2.36's header declares pidfd_open without C linkage.
    descriptor_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (descriptor_ < 0) {
        const int error = errno;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return std::string("cannot follow the saver it starts: ") + std::strerror(error);
    }
    pid_ = pid;
    return std::nullopt;
}

void TSaverProcess::Reap() {
    waitpid(pid_, nullptr, WNOHANG);
    close(descriptor_);
    descriptor_ = -1;
    pid_ = 0;
}

void TSaverProcess::Stop() const {
    if (Running()) kill(pid_, SIGTERM);
}

}  // namespace platform::watch
