#include "platform/linux/system/session_bus.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

// Where a session's bus listens when the session manager starts it for the
// user (systemd's user bus), as the D-Bus clients themselves look for it.
void StartNoSessionBus() {
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (named != nullptr && *named != '\0') return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder =
        runtime != nullptr && runtime[0] == '/' ? runtime : "/run/user/" + std::to_string(getuid());
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder + "/bus").c_str(), 1);
}

}  // namespace platform
