#pragma once

#include <string>

// An exclusive flock on a lock file named after a single-instance name. The
// claim lasts while the object (and so the descriptor) lives, and the kernel
// drops it when the process ends, even after a crash.
class InstanceLock {
public:
    enum class State { Claimed, HeldElsewhere, Unavailable };

    InstanceLock(const std::string& folder, const std::string& name);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    State GetState() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};
