#pragma once

// The compositor's idle time, as its idle notifications tell it: the standard
// ext_idle_notifier_v1, else KDE's org_kde_kwin_idle (KWin before it had the
// standard one, wlroots before 0.17). Compositors hold both back while a
// client inhibits idling, as a video player does, so no saver comes then.

#include <cstdint>
#include <memory>

#include "platform/linux/watch/idle_source.h"

namespace platform::watch {

// Connects to the session's compositor. sessionEnded is called, from within
// TakeChanges, once the compositor has gone; it ends the process. Raises
// ENoIdleSource.
std::unique_ptr<TIdleSource> OpenWaylandIdle(uint32_t idleSeconds, void (*sessionEnded)());

}  // namespace platform::watch
