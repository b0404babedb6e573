// The GNOME side of the watcher's tests on the session bus, which bare mutter
// lacks or keeps to itself:
//   gnome_bus_peer desktop     plays GNOME's session manager and screen
//                              saver, KDE's power management and the
//                              freedesktop screen saver, says "ready" once it
//                              owns their names, then takes a command a line
//                              from stdin (Command below); ends at EOF
//   gnome_bus_peer keyboard    the user's keyboard, through mutter's remote
//                              desktop: input that mutter counts, as XTEST is
//                              not. Takes "CODE" lines (evdev key codes) from
//                              stdin, each pressed and released; ends at EOF
//   gnome_bus_peer idle-time   mutter's idle time in milliseconds

#include <poll.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

sd_bus* Connect() {
    sd_bus* bus = nullptr;
    if (const int error = sd_bus_open_user(&bus); error < 0) {
        std::fprintf(stderr, "gnome_bus_peer: no session bus: %s\n", std::strerror(-error));
        std::exit(1);
    }
    return bus;
}

[[noreturn]] void Fail(const char* what, int error, const sd_bus_error* busError = nullptr) {
    std::fprintf(stderr, "gnome_bus_peer: %s: %s\n", what,
                 busError != nullptr && busError->message != nullptr ? busError->message : std::strerror(-error));
    std::exit(1);
}

// The idle flag: the only one the session manager here inhibits.
constexpr uint32_t kInhibitIdle = 8;
constexpr const char* kInhibitor = "/org/gnome/SessionManager/Inhibitor1";

// A service played here, and whether it inhibits idle or is locked now.
struct TPlayed {
    const char* Command;
    const char* Name;
    const char* Path;
    const char* Interface;
    const sd_bus_vtable* Table;
    bool On = false;
};

// A peer that answers in types nobody asked for, and says so on stdout.
bool gOdd = false;

int Answer(sd_bus_message* call, bool on) {
    if (!gOdd) return sd_bus_reply_method_return(call, "b", on);
    std::printf("answered %s oddly\n", sd_bus_message_get_member(call));
    std::fflush(stdout);
    return sd_bus_reply_method_return(call, "s", "odd");
}

int IsInhibited(sd_bus_message* call, void* data, sd_bus_error*) {
    uint32_t flags = 0;
    if (const int error = sd_bus_message_read(call, "u", &flags); error < 0) return error;
    return Answer(call, static_cast<TPlayed*>(data)->On && (flags & kInhibitIdle) != 0);
}

int Flag(sd_bus_message* call, void* data, sd_bus_error*) { return Answer(call, static_cast<TPlayed*>(data)->On); }

const sd_bus_vtable kSessionManager[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("IsInhibited", "u", "b", IsInhibited, 0),
    SD_BUS_SIGNAL("InhibitorAdded", "o", 0),
    SD_BUS_SIGNAL("InhibitorRemoved", "o", 0),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable kPowerManagement[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("HasInhibit", "", "b", Flag, 0),
    SD_BUS_SIGNAL("HasInhibitChanged", "b", 0),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable kScreenSaver[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetActive", "", "b", Flag, 0),
    SD_BUS_SIGNAL("ActiveChanged", "b", 0),
    SD_BUS_VTABLE_END,
};

TPlayed gPlayed[] = {
    {"session-manager", "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
     kSessionManager},
    {"power-management", "org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
     "org.freedesktop.PowerManagement.Inhibit", kPowerManagement},
    {"gnome-screensaver", "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", kScreenSaver},
    {"freedesktop-screensaver", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
     "org.freedesktop.ScreenSaver", kScreenSaver},
};

// "<service> on" or "<service> off": a service above, or power-save, mutter's
// own blank, set through its display configuration, or odd: every service's
// signal with an argument of another type, and odd answers while it is on.
void Command(sd_bus* bus, const std::string& line) {
    const size_t space = line.find(' ');
    const std::string what = line.substr(0, space), state = space == std::string::npos ? "" : line.substr(space + 1);
    if (state != "on" && state != "off") {
        std::fprintf(stderr, "gnome_bus_peer: not a command: '%s'\n", line.c_str());
        return;
    }
    const bool on = state == "on";
    int error = 0;
    sd_bus_error failure = SD_BUS_ERROR_NULL;
    if (what == "odd") {
        gOdd = on;
        for (const TPlayed& played : gPlayed) {
            const char* member = played.Table == kSessionManager    ? "InhibitorAdded"
                                 : played.Table == kPowerManagement ? "HasInhibitChanged"
                                                                    : "ActiveChanged";
            if (on && (error = sd_bus_emit_signal(bus, played.Path, played.Interface, member, "s", "odd")) < 0)
                Fail("cannot send the signal", error);
        }
        return;
    }
    if (what == "power-save") {
        error = sd_bus_set_property(bus, "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                                    "org.gnome.Mutter.DisplayConfig", "PowerSaveMode", &failure, "i", on ? 3 : 0);
        if (error < 0) Fail("cannot set mutter's power saving", error, &failure);
        return;
    }
    for (TPlayed& played : gPlayed) {
        if (what != played.Command) continue;
        played.On = on;
        if (played.Table == kSessionManager)
            error = sd_bus_emit_signal(bus, played.Path, played.Interface, on ? "InhibitorAdded" : "InhibitorRemoved",
                                       "o", kInhibitor);
        else
            error = sd_bus_emit_signal(bus, played.Path, played.Interface,
                                       played.Table == kPowerManagement ? "HasInhibitChanged" : "ActiveChanged", "b",
                                       on);
        if (error < 0) Fail("cannot send the signal", error);
        return;
    }
    std::fprintf(stderr, "gnome_bus_peer: no service '%s'\n", what.c_str());
}

// Runs the bus's callbacks and hands each line of stdin to the command,
// until stdin ends.
template <typename TCommand>
int Serve(sd_bus* bus, TCommand command) {
    std::string pending;
    for (;;) {
        int error;
        while ((error = sd_bus_process(bus, nullptr)) > 0) {
        }
        if (error < 0) Fail("lost the bus", error);
        sd_bus_flush(bus);
        pollfd waits[] = {{STDIN_FILENO, POLLIN, 0},
                          {sd_bus_get_fd(bus), static_cast<short>(sd_bus_get_events(bus)), 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR) Fail("cannot wait", -errno);
        if (waits[0].revents == 0) continue;
        char chunk[256];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) return 0;
        pending.append(chunk, static_cast<size_t>(count));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            command(pending.substr(0, end));
    }
}

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

int Desktop() {
    sd_bus* bus = Connect();
    for (TPlayed& played : gPlayed) {
        int error = sd_bus_add_object_vtable(bus, nullptr, played.Path, played.Interface, played.Table, &played);
        if (error >= 0) error = sd_bus_request_name(bus, played.Name, 0);
        if (error < 0) Fail(played.Name, error);
    }
    Ready();
    return Serve(bus, [&](const std::string& line) { Command(bus, line); });
}

// One remote-desktop session for the whole run: mutter makes a keyboard for
// it at its first key, and keys sent while that keyboard is new may be lost.
int Keyboard() {
    sd_bus* bus = Connect();
    constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const char* session = nullptr;
    int result = sd_bus_call_method(bus, kService, "/org/gnome/Mutter/RemoteDesktop", kService, "CreateSession",
                                    &error, &reply, "");
    if (result < 0 || (result = sd_bus_message_read(reply, "o", &session)) < 0)
        Fail("cannot make a remote desktop session", result, &error);
    const std::string path = session;
    sd_bus_message_unref(reply);
    const std::string interface = std::string(kService) + ".Session";
    if ((result = sd_bus_call_method(bus, kService, path.c_str(), interface.c_str(), "Start", &error, nullptr,
                                     "")) < 0)
        Fail("cannot start the remote desktop session", result, &error);
    Ready();
    return Serve(bus, [&](const std::string& line) {
        const uint32_t code = static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 10));
        for (const int pressed : {1, 0}) {
            sd_bus_error failure = SD_BUS_ERROR_NULL;
            if (const int r = sd_bus_call_method(bus, kService, path.c_str(), interface.c_str(),
                                                 "NotifyKeyboardKeycode", &failure, nullptr, "ub", code, pressed);
                r < 0)
                Fail("cannot send the key", r, &failure);
        }
    });
}

int IdleTime() {
    sd_bus* bus = Connect();
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    uint64_t milliseconds = 0;
    int result = sd_bus_call_method(bus, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                                    "org.gnome.Mutter.IdleMonitor", "GetIdletime", &error, &reply, "");
    if (result < 0 || (result = sd_bus_message_read(reply, "t", &milliseconds)) < 0)
        Fail("cannot read mutter's idle time", result, &error);
    std::printf("%llu\n", static_cast<unsigned long long>(milliseconds));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "desktop" && argc == 2) return Desktop();
    if (command == "keyboard" && argc == 2) return Keyboard();
    if (command == "idle-time" && argc == 2) return IdleTime();
    std::fprintf(stderr, "usage: gnome_bus_peer desktop | keyboard | idle-time\n");
    return 2;
}
