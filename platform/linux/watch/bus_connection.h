#pragma once

// The watcher's one connection to the session bus, shared by everything it
// asks the desktop: mutter's idle time, the inhibitors, the lock and the
// blank. Its descriptor goes into the watcher's one wait.

#include <memory>
#include <string>

struct sd_bus;

namespace platform::watch {

class TBusConnection {
public:
    // The session's bus: $DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus,
    // never one started for us. Null when there is none.
    static std::unique_ptr<TBusConnection> Open();

    explicit TBusConnection(sd_bus* bus) : bus_(bus) {}
    TBusConnection(const TBusConnection&) = delete;
    TBusConnection& operator=(const TBusConnection&) = delete;
    ~TBusConnection();

    sd_bus* Bus() const { return bus_; }
    // Readable when something came; -1 once the bus has gone.
    int Descriptor() const;
    // Runs the callbacks of everything that came, without blocking, and sends
    // what waits to be sent. False once the bus has gone.
    bool Process();
    bool Lost() const { return lost_; }
    // Whether the name has an owner now; asks the bus and waits for its answer.
    bool HasOwner(const char* name);
    // The bus's own id: one for a bus, whatever address names it.
    std::string Id() const;

private:
    sd_bus* bus_;
    bool lost_ = false;
};

}  // namespace platform::watch
