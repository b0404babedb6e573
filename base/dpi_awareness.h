#pragma once

// A process says it draws at each monitor's real resolution through the
// newest of three calls its system has: each may be missing (older systems)
// or refuse (Wine refuses the newest).

#include <functional>

struct TDpiAwarenessCalls {
    // Empty when the system lacks the call; each returns whether it took.
    std::function<bool()> PerMonitorV2;   // SetProcessDpiAwarenessContext(PER_MONITOR_AWARE_V2)
    std::function<bool()> PerMonitor;     // SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE)
    std::function<bool()> SystemAware;    // SetProcessDPIAware
};

// Tries them newest first and stops at the first that takes; false when none did.
inline bool DeclareDpiAwareness(const TDpiAwarenessCalls& calls) {
    for (const auto* call : {&calls.PerMonitorV2, &calls.PerMonitor, &calls.SystemAware})
        if (*call && (*call)()) return true;
    return false;
}
