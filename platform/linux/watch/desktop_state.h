#pragma once

// What the desktop says on the session bus beside the idle time: that
// something inhibits idle (GNOME's session manager, the freedesktop power
// management KDE offers), that the session is locked (GNOME's and the
// freedesktop screen saver services), that mutter has blanked the screens.
// Services that come later are picked up; one that leaves says nothing more.
// It only listens: it inhibits nothing and resets no idle time.

#include <string>
#include <vector>

#include "platform/linux/watch/bus_connection.h"
#include "platform/linux/watch/saver_rule.h"

struct sd_bus_slot;

namespace platform::watch {

class TDesktopState {
public:
    // Listens on the bus, or to nothing when it is null.
    explicit TDesktopState(TBusConnection* bus);
    TDesktopState(const TDesktopState&) = delete;
    TDesktopState& operator=(const TDesktopState&) = delete;
    ~TDesktopState();

    // What it heeds of the services that were there at the start, each by its
    // name on the bus: "org.gnome.ScreenSaver's lock".
    const std::vector<std::string>& Present() const { return present_; }
    // What changed, as Inhibited, Uninhibited, Covered and Uncovered in turns,
    // since the last time. Takes what the bus's callbacks noted: the bus is
    // processed first, by whoever waits on it. A bus that has gone says
    // nothing more.
    std::vector<WatchEvent> TakeChanges();

    struct TService;

private:
    void Update();

    TBusConnection* bus_;
    std::vector<TService> services_;
    std::vector<std::string> present_;
    std::vector<sd_bus_slot*> matches_;
    bool inhibited_ = false;
    bool covered_ = false;
    std::vector<WatchEvent> changes_;
};

}  // namespace platform::watch
