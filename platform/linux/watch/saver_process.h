#pragma once

// The full-screen saver the watcher runs: this executable with /s, as a child
// whose end a descriptor tells (a pidfd), so that waiting for it is one more
// descriptor in the watcher's one wait.

#include <sys/types.h>

#include <optional>
#include <string>

namespace platform::watch {

class TSaverProcess {
public:
    TSaverProcess() = default;
    TSaverProcess(const TSaverProcess&) = delete;
    TSaverProcess& operator=(const TSaverProcess&) = delete;
    ~TSaverProcess();

    bool Running() const { return pid_ > 0; }
    // Readable once the saver has ended; -1 while none runs.
    int Descriptor() const { return descriptor_; }

    // Starts `executable /s`; nothing, or why it did not start.
    std::optional<std::string> Start(const std::string& executable);
    // Once the descriptor is readable: the saver's status is taken, and none runs.
    void Reap();
    // Asks a running saver to end, as a quit signal asks it.
    void Stop() const;

private:
    pid_t pid_ = 0;
    int descriptor_ = -1;
};

}  // namespace platform::watch
