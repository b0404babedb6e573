#pragma once

namespace platform {

// With no session bus named, the D-Bus clients in SDL and GTK would start one
// of their own (dbus-launch), which outlives us. Points them at the session's
// usual bus instead, so that they use it when it is there and start nothing
// when it is not. Before any thread starts: it sets the environment.
void StartNoSessionBus();

}  // namespace platform
