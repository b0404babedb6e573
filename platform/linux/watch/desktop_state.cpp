// Each service is asked its state when it is found and whenever its name
// gains an owner; its signals say the rest. The match rules name the
// services as senders, so the bus delivers only their owners' signals, and
// only the owner changes of these names: nothing else wakes the watcher.

#include "platform/linux/watch/desktop_state.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <optional>

namespace platform::watch {
namespace {

enum class Question { IsInhibited, HasInhibit, GetActive, PowerSaveMode };

constexpr const char* kDisplayConfig = "org.gnome.Mutter.DisplayConfig";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kPowerSaveMode = "PowerSaveMode";
// GNOME's session manager's flag for inhibited idle.
constexpr uint32_t kInhibitIdle = 8;

// One boolean; nothing from a message of another shape.
std::optional<bool> ReadFlag(sd_bus_message* message) {
    int value = 0;
    if (sd_bus_message_read(message, "b", &value) <= 0) return std::nullopt;
    return value != 0;
}

// Mutter's power-save mode in its variant: 0 on, 1 to 3 standby, suspend and
// off; -1 where its back end cannot tell, which is no blank.
std::optional<bool> ReadPowerSave(sd_bus_message* message) {
    int32_t mode = 0;
    if (sd_bus_message_enter_container(message, SD_BUS_TYPE_VARIANT, "i") <= 0 ||
        sd_bus_message_read(message, "i", &mode) <= 0)
        return std::nullopt;
    return mode > 0;
}

}  // namespace

struct TDesktopState::TService {
    const char* Name;
    const char* Path;
    const char* Interface;
    Question Asked;
    bool Inhibits;  // else it covers: a lock or a blank
    const char* Heeded;  // what the watcher heeds of it, after its name
    TDesktopState* State = nullptr;
    bool On = false;
    sd_bus_slot* Asking = nullptr;

    void Set(bool on) {
        On = on;
        State->Update();
    }

    // A question left unanswered by an owner that has gone is forgotten.
    void Ask() {
        Asking = sd_bus_slot_unref(Asking);
        sd_bus* bus = State->bus_->Bus();
        switch (Asked) {
            case Question::IsInhibited:
                sd_bus_call_method_async(bus, &Asking, Name, Path, Interface, "IsInhibited", OnAnswer, this, "u",
                                         kInhibitIdle);
                break;
            case Question::HasInhibit:
                sd_bus_call_method_async(bus, &Asking, Name, Path, Interface, "HasInhibit", OnAnswer, this, "");
                break;
            case Question::GetActive:
                sd_bus_call_method_async(bus, &Asking, Name, Path, Interface, "GetActive", OnAnswer, this, "");
                break;
            case Question::PowerSaveMode:
                sd_bus_call_method_async(bus, &Asking, Name, Path, kProperties, "Get", OnAnswer, this, "ss",
                                         Interface, kPowerSaveMode);
                break;
        }
    }

    // An error, or an answer of another shape, says off: the service tells
    // nothing we understand.
    static int OnAnswer(sd_bus_message* reply, void* data, sd_bus_error*) {
        TService& service = *static_cast<TService*>(data);
        service.Asking = sd_bus_slot_unref(service.Asking);
        const bool on = !sd_bus_message_is_method_error(reply, nullptr) &&
                        (service.Asked == Question::PowerSaveMode ? ReadPowerSave(reply) : ReadFlag(reply))
                            .value_or(false);
        service.Set(on);
        return 0;
    }

    // A signal that carries the new state; one of another shape changes nothing.
    static int OnFlag(sd_bus_message* message, void* data, sd_bus_error*) {
        if (const std::optional<bool> on = ReadFlag(message)) static_cast<TService*>(data)->Set(*on);
        return 0;
    }

    // A signal that says the state may have changed.
    static int OnHint(sd_bus_message*, void* data, sd_bus_error*) {
        static_cast<TService*>(data)->Ask();
        return 0;
    }

    // PropertiesChanged: the power-save mode's new value, or that it changed.
    static int OnProperties(sd_bus_message* message, void* data, sd_bus_error*) {
        TService& service = *static_cast<TService*>(data);
        const char* name = nullptr;
        if (sd_bus_message_skip(message, "s") < 0 ||
            sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "{sv}") <= 0)
            return 0;
        while (sd_bus_message_enter_container(message, SD_BUS_TYPE_DICT_ENTRY, "sv") > 0) {
            if (sd_bus_message_read(message, "s", &name) <= 0) return 0;
            if (std::strcmp(name, kPowerSaveMode) == 0) {
                if (const std::optional<bool> blank = ReadPowerSave(message)) service.Set(*blank);
                return 0;
            }
            if (sd_bus_message_skip(message, "v") < 0 || sd_bus_message_exit_container(message) < 0) return 0;
        }
        if (sd_bus_message_exit_container(message) < 0) return 0;
        if (sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "s") <= 0) return 0;
        while (sd_bus_message_read(message, "s", &name) > 0)
            if (std::strcmp(name, kPowerSaveMode) == 0) service.Ask();
        return 0;
    }

    // NameOwnerChanged for the service's name: its new owner is asked, and
    // one that leaves takes its inhibitor or its lock along.
    static int OnOwner(sd_bus_message* message, void* data, sd_bus_error*) {
        TService& service = *static_cast<TService*>(data);
        const char *name = nullptr, *before = nullptr, *after = nullptr;
        if (sd_bus_message_read(message, "sss", &name, &before, &after) <= 0) return 0;
        service.Asking = sd_bus_slot_unref(service.Asking);
        service.Set(false);
        if (*after != '\0') service.Ask();
        return 0;
    }
};

TDesktopState::TDesktopState(TBusConnection* bus) : bus_(bus) {
    if (bus_ == nullptr) return;
    services_ = {
        {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", Question::IsInhibited,
         true, "'s inhibitors"},
        {"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
         "org.freedesktop.PowerManagement.Inhibit", Question::HasInhibit, true, "'s inhibitors"},
        {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", Question::GetActive, false,
         "'s lock"},
        {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
         Question::GetActive, false, "'s lock"},
        {kDisplayConfig, "/org/gnome/Mutter/DisplayConfig", kDisplayConfig, Question::PowerSaveMode, false,
         "'s power saving"},
    };
    sd_bus* connection = bus_->Bus();
    const auto match = [&](TService& service, const char* interface, const char* member,
                           sd_bus_message_handler_t handler) {
        sd_bus_slot* slot = nullptr;
        if (sd_bus_match_signal_async(connection, &slot, service.Name, nullptr, interface, member, handler, nullptr,
                                      &service) >= 0)
            matches_.push_back(slot);
    };
    const auto matchRule = [&](TService& service, const std::string& rule, sd_bus_message_handler_t handler) {
        sd_bus_slot* slot = nullptr;
        if (sd_bus_add_match_async(connection, &slot, rule.c_str(), handler, nullptr, &service) >= 0)
            matches_.push_back(slot);
    };
    // Every match is asked for before any owner, and the bus answers in
    // order: no change falls between the two.
    for (TService& service : services_) {
        service.State = this;
        matchRule(service,
                  std::string("type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
                              "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='") +
                      service.Name + "'",
                  TService::OnOwner);
        switch (service.Asked) {
            case Question::IsInhibited:
                match(service, service.Interface, "InhibitorAdded", TService::OnHint);
                match(service, service.Interface, "InhibitorRemoved", TService::OnHint);
                break;
            case Question::HasInhibit:
                match(service, service.Interface, "HasInhibitChanged", TService::OnFlag);
                break;
            case Question::GetActive:
                match(service, service.Interface, "ActiveChanged", TService::OnFlag);
                break;
            case Question::PowerSaveMode:
                matchRule(service,
                          std::string("type='signal',sender='") + service.Name + "',path='" + service.Path +
                              "',interface='" + kProperties + "',member='PropertiesChanged',arg0='" +
                              service.Interface + "'",
                          TService::OnProperties);
                break;
        }
    }
    for (TService& service : services_)
        if (bus_->HasOwner(service.Name)) {
            present_.push_back(service.Name + std::string(service.Heeded));
            service.Ask();
        }
}

TDesktopState::~TDesktopState() {
    for (sd_bus_slot* slot : matches_) sd_bus_slot_unref(slot);
    for (TService& service : services_) sd_bus_slot_unref(service.Asking);
}

std::vector<WatchEvent> TDesktopState::TakeChanges() {
    if (bus_ != nullptr && bus_->Lost())
        for (TService& service : services_) service.On = false;
    Update();
    std::vector<WatchEvent> changes;
    changes.swap(changes_);
    return changes;
}

void TDesktopState::Update() {
    bool inhibited = false, covered = false;
    for (const TService& service : services_) (service.Inhibits ? inhibited : covered) |= service.On;
    if (inhibited != inhibited_) changes_.push_back(inhibited ? WatchEvent::Inhibited : WatchEvent::Uninhibited);
    if (covered != covered_) changes_.push_back(covered ? WatchEvent::Covered : WatchEvent::Uncovered);
    inhibited_ = inhibited;
    covered_ = covered;
}

}  // namespace platform::watch
