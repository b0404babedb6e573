// No timeouts reach the wait: a peer that never answers a call is answered
// by the bus itself once it leaves, and until then its state stays unknown.

#include "platform/linux/watch/bus_connection.h"

#include <systemd/sd-bus.h>

namespace platform::watch {

std::unique_ptr<TBusConnection> TBusConnection::Open() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return nullptr;
    auto connection = std::make_unique<TBusConnection>(bus);
    // Waiting for our name proves the bus is there and ends the greeting, so
    // that the id is known and later calls wait for nothing but their peer.
    const char* unique = nullptr;
    if (sd_bus_get_unique_name(bus, &unique) < 0) return nullptr;
    return connection;
}

TBusConnection::~TBusConnection() { sd_bus_flush_close_unref(bus_); }

int TBusConnection::Descriptor() const { return lost_ ? -1 : sd_bus_get_fd(bus_); }

bool TBusConnection::Process() {
    if (lost_) return false;
    int result;
    while ((result = sd_bus_process(bus_, nullptr)) > 0) {
    }
    if (result >= 0 && sd_bus_is_open(bus_) > 0) result = sd_bus_flush(bus_);
    lost_ = result < 0 || sd_bus_is_open(bus_) <= 0;
    return !lost_;
}

bool TBusConnection::HasOwner(const char* name) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int owned = 0;
    if (sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "NameHasOwner", &error, &reply, "s", name) >= 0 &&
        sd_bus_message_read(reply, "b", &owned) < 0)
        owned = 0;
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return owned != 0;
}

std::string TBusConnection::Id() const {
    sd_id128_t id;
    if (sd_bus_get_bus_id(bus_, &id) < 0) return {};
    char text[SD_ID128_STRING_MAX];
    return sd_id128_to_string(id, text);
}

}  // namespace platform::watch
