// One notification object whose two events are the changes themselves, so
// the compositor wakes us only when the user goes idle or comes back.

#include "platform/linux/watch/wayland_idle.h"

#include "platform/linux/core/display_choice.h"

#include <wayland-client.h>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace platform::watch {
namespace {

// Turns the compositor's idle notices into a list of UserChange values that the caller collects.
// OpenWaylandIdle connects, lets one round trip fill a TGlobals through the registry listener, and
// hands both to a TWaylandIdle, which asks for one notification object. A caller can then wait on
// Descriptor and call TakeChanges, which runs the libwayland listeners; these go through Change,
// which fills the list that TakeChanges returns. Proxies have to be destroyed before the
// connection they belong to.
struct TDisplayCloser {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};
using TConnection = std::unique_ptr<wl_display, TDisplayCloser>;

// What the compositor offers, of what we use; the first seat is the user's.
struct TGlobals {
    wl_seat* Seat = nullptr;
    ext_idle_notifier_v1* Notifier = nullptr;
    org_kde_kwin_idle* KdeIdle = nullptr;
};

void Announced(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t) {
    auto& globals = *static_cast<TGlobals*>(data);
    // Version 1 is the lowest there is, so it suits every offer and the offered version can go
    // unread.
    const auto bind = [&](const wl_interface& wanted) { return wl_registry_bind(registry, id, &wanted, 1); };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.Seat == nullptr)
        globals.Seat = static_cast<wl_seat*>(bind(wl_seat_interface));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        globals.Notifier = static_cast<ext_idle_notifier_v1*>(bind(ext_idle_notifier_v1_interface));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        globals.KdeIdle = static_cast<org_kde_kwin_idle*>(bind(org_kde_kwin_idle_interface));
}

// Both entries need a function, even one that does nothing: libwayland aborts when an event
// arrives for a null entry.
constexpr wl_registry_listener kRegistryListener = {
    .global = Announced,
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

// Leaves the pointers as they are, so it may run only once for a set of globals: in
// OpenWaylandIdle when something is missing, otherwise in TWaylandIdle's destructor.
void Release(const TGlobals& globals) {
    if (globals.Notifier != nullptr) ext_idle_notifier_v1_destroy(globals.Notifier);
    if (globals.KdeIdle != nullptr) org_kde_kwin_idle_destroy(globals.KdeIdle);
    if (globals.Seat != nullptr) wl_seat_destroy(globals.Seat);
}

class TWaylandIdle final : public TIdleSource {
public:
    // Takes over the connection and the bound globals. Needs a seat and at least one of the two
    // idle interfaces, which OpenWaylandIdle checks first.
    TWaylandIdle(TConnection connection, const TGlobals& globals, uint32_t idleSeconds, void (*sessionEnded)())
        : display_(std::move(connection)), globals_(globals), sessionEnded_(sessionEnded) {
        // The longest idle time the command line takes fits in 32 bits of milliseconds.
        const uint32_t milliseconds = idleSeconds * 1000;
        // The standard interface wins when both are offered. Just one of notification_ and
        // kdeTimeout_ is set here, and Description tells by it which one is in use.
        if (globals_.Notifier != nullptr) {
            notification_ = ext_idle_notifier_v1_get_idle_notification(globals_.Notifier, milliseconds, globals_.Seat);
            ext_idle_notification_v1_add_listener(notification_, &kNotificationListener, this);
        } else {
            kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(globals_.KdeIdle, globals_.Seat, milliseconds);
            org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &kKdeTimeoutListener, this);
        }
        // Requests wait in libwayland's buffer until flushed; a caller that polled first would
        // wait for a notice the compositor was never asked for.
        wl_display_flush(display_.get());
    }

    // The body runs before the members are destroyed, so every proxy is gone by the time display_
    // disconnects.
    ~TWaylandIdle() override {
        if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
        if (kdeTimeout_ != nullptr) org_kde_kwin_idle_timeout_release(kdeTimeout_);
        Release(globals_);
    }

    std::string Description() const override {
        return std::string("the compositor's idle time (") +
               (notification_ != nullptr ? ext_idle_notifier_v1_interface.name : org_kde_kwin_idle_interface.name) +
               ") on " + WaylandDisplayName();
    }
    std::string Session() const override { return "Wayland " + WaylandDisplayName(); }
    int Descriptor() const override { return wl_display_get_fd(display_.get()); }

    // Reads without blocking: libwayland's reads take what the socket holds.
    std::vector<UserChange> TakeChanges() override {
        wl_display* display = display_.get();
        // A read can be prepared only while the queue is empty, so events already queued are
        // dispatched first. On failure the loop relies on sessionEnded_ not returning.
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0) sessionEnded_();
        wl_display_flush(display);
        // Reading only queues the events; dispatching them runs the listeners, which add to
        // changes_.
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) sessionEnded_();
        return std::exchange(changes_, {});
    }

private:
    // The compositor sends each in turn; a stray one changes nothing.
    void Change(bool idle) {
        // Idle, idle, resumed gives Idle, Back: the second idle equals idle_ and is dropped.
        if (idle == idle_) return;
        idle_ = idle;
        changes_.push_back(idle ? UserChange::Idle : UserChange::Back);
    }

    static const ext_idle_notification_v1_listener kNotificationListener;
    static const org_kde_kwin_idle_timeout_listener kKdeTimeoutListener;

    TConnection display_;
    TGlobals globals_;
    void (*sessionEnded_)();
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    // The state last reported. It starts as not idle, so the first change reported is always Idle.
    bool idle_ = false;
    std::vector<UserChange> changes_;
};

// As static members, the listeners may call the private Change; data is the this pointer given
// when the listener was added.
const ext_idle_notification_v1_listener TWaylandIdle::kNotificationListener = {
    .idled = [](void* data, ext_idle_notification_v1*) { static_cast<TWaylandIdle*>(data)->Change(true); },
    .resumed = [](void* data, ext_idle_notification_v1*) { static_cast<TWaylandIdle*>(data)->Change(false); },
};
const org_kde_kwin_idle_timeout_listener TWaylandIdle::kKdeTimeoutListener = {
    .idle = [](void* data, org_kde_kwin_idle_timeout*) { static_cast<TWaylandIdle*>(data)->Change(true); },
    .resumed = [](void* data, org_kde_kwin_idle_timeout*) { static_cast<TWaylandIdle*>(data)->Change(false); },
};

}  // namespace

std::unique_ptr<TIdleSource> OpenWaylandIdle(uint32_t idleSeconds, void (*sessionEnded)()) {
    const std::string name = WaylandDisplayName();
    TConnection display(wl_display_connect(nullptr));
    if (!display) throw ENoIdleSource("cannot connect to Wayland display " + name + ": " + std::strerror(errno));
    TGlobals globals;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    // Without a registry no later announcement can write to globals, which lives on this stack
    // frame. It goes before the check so that both outcomes destroy it.
    wl_registry_destroy(registry);
    if (!answered) throw ENoIdleSource("the compositor on " + name + " did not answer");
    const char* missing = globals.Notifier == nullptr && globals.KdeIdle == nullptr
                              ? " tells no idle time: it offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle"
                          : globals.Seat == nullptr ? " has no seat" : nullptr;
    if (missing != nullptr) {
        // TGlobals frees nothing by itself, so this must happen before the throw, whose unwinding
        // closes the display.
        Release(globals);
        throw ENoIdleSource("the compositor on " + name + missing);
    }
    return std::make_unique<TWaylandIdle>(std::move(display), globals, idleSeconds, sessionEnded);
}

}  // namespace platform::watch
