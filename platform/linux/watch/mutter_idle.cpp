// One idle watch, which mutter fires each time the idle time reaches ours,
// and a user-active watch, which fires once at the next input and so is
// added again after each idle.

#include "platform/linux/watch/mutter_idle.h"

#include <systemd/sd-bus.h>

#include <string>

namespace platform::watch {
namespace {

constexpr const char* kName = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* kInterface = "org.gnome.Mutter.IdleMonitor";

class TMutterIdle final : public TIdleSource {
public:
    TMutterIdle(TBusConnection& bus, void (*sessionEnded)()) : bus_(bus), sessionEnded_(sessionEnded) {}
    ~TMutterIdle() override {
        sd_bus_slot_unref(fired_);
        sd_bus_slot_unref(adding_);
    }

    // Adds the idle watch: nothing, or why the monitor has none.
    std::string Start(uint64_t idleMilliseconds) {
        sd_bus* bus = bus_.Bus();
        int result = sd_bus_match_signal(bus, &fired_, kName, kPath, kInterface, "WatchFired", OnFired, this);
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        if (result >= 0)
            result = sd_bus_call_method(bus, kName, kPath, kInterface, "AddIdleWatch", &error, &reply, "t",
                                        idleMilliseconds);
        std::string failure;
        if (result < 0)
            failure = error.message != nullptr ? error.message : std::string("no answer");
        else if (sd_bus_message_read(reply, "u", &idleWatch_) <= 0)
            failure = "an answer not understood";
        sd_bus_message_unref(reply);
        sd_bus_error_free(&error);
        return failure;
    }

    std::string Description() const override { return "mutter's idle time on the session bus"; }
    // One watcher for each bus: every client of one mutter shares its idle time.
    std::string Session() const override { return "Session bus " + bus_.Id(); }
    int Descriptor() const override { return bus_.Descriptor(); }

    // The watcher has processed the bus, which noted the changes.
    std::vector<UserChange> TakeChanges() override {
        if (bus_.Lost()) sessionEnded_();
        std::vector<UserChange> changes;
        changes.swap(changes_);
        return changes;
    }

private:
    static int OnFired(sd_bus_message* message, void* self, sd_bus_error*) {
        uint32_t id = 0;
        if (sd_bus_message_read(message, "u", &id) > 0) static_cast<TMutterIdle*>(self)->Fired(id);
        return 0;
    }

    static int OnUserActiveWatch(sd_bus_message* reply, void* self, sd_bus_error*) {
        auto& source = *static_cast<TMutterIdle*>(self);
        source.adding_ = sd_bus_slot_unref(source.adding_);
        uint32_t id = 0;
        if (!sd_bus_message_is_method_error(reply, nullptr) && sd_bus_message_read(reply, "u", &id) > 0)
            source.activeWatch_ = id;
        return 0;
    }

    // An idle watch that fires while the user counts as idle still means they
    // were back in between: their input came before the user-active watch was
    // added, which then waits for the next.
    void Fired(uint32_t id) {
        if (id == idleWatch_) {
            if (idle_) changes_.push_back(UserChange::Back);
            changes_.push_back(UserChange::Idle);
            idle_ = true;
            if (activeWatch_ == 0 && adding_ == nullptr)
                sd_bus_call_method_async(bus_.Bus(), &adding_, kName, kPath, kInterface, "AddUserActiveWatch",
                                         OnUserActiveWatch, this, "");
        } else if (id != 0 && id == activeWatch_) {
            activeWatch_ = 0;
            if (idle_) changes_.push_back(UserChange::Back);
            idle_ = false;
        }
    }

    TBusConnection& bus_;
    void (*sessionEnded_)();
    sd_bus_slot* fired_ = nullptr;
    sd_bus_slot* adding_ = nullptr;
    uint32_t idleWatch_ = 0;
    uint32_t activeWatch_ = 0;
    bool idle_ = false;
    std::vector<UserChange> changes_;
};

}  // namespace

std::unique_ptr<TIdleSource> OpenMutterIdle(TBusConnection& bus, uint32_t idleSeconds, void (*sessionEnded)()) {
    if (!bus.HasOwner(kName)) return nullptr;
    auto source = std::make_unique<TMutterIdle>(bus, sessionEnded);
    if (const std::string failure = source->Start(uint64_t{idleSeconds} * 1000); !failure.empty())
        throw ENoIdleSource("mutter's idle monitor on the session bus: " + failure);
    return source;
}

}  // namespace platform::watch
