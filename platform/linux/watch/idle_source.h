#pragma once

// What tells the watcher that the user has been idle for its time or is back:
// one kind for each kind of session, chosen once at the start
// (idle_source_choice.h).

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::watch {

enum class UserChange { Idle, Back };

class TIdleSource {
public:
    virtual ~TIdleSource() = default;

    // What is watched, for the one line the watcher says: "the X server's idle time on :0".
    virtual std::string Description() const = 0;
    // The session, as the lock that keeps one watcher in it names it.
    virtual std::string Session() const = 0;
    // Readable when a change may have come.
    virtual int Descriptor() const = 0;
    // The changes that came, in order, without blocking: Idle and Back take
    // turns, Idle first. Also sends what is waiting to be sent.
    virtual std::vector<UserChange> TakeChanges() = 0;
};

// Nothing in this session tells the user's idle time; the text says why.
class ENoIdleSource : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::watch
