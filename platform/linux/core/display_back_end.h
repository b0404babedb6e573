#pragma once

// The display server the saver's windows are drawn on: X11, or a Wayland
// compositor's layer shell for a full-screen saver or a lock screen's
// background (display_choice.h), chosen once at start. The dialogs are GTK's whichever it is (dialog_window.h).

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class TDisplayBackEnd {
public:
    virtual ~TDisplayBackEnd() = default;

    // Raises EDisplayUnavailable when the display does not open.
    virtual TPoint ScreenSize() = 0;
    virtual std::vector<TMonitor> Monitors() = 0;
    virtual void Beep() = 0;
    // A borderless window, added to the registry (window_registry.h): a new
    // one, or the other program's window that DrawIntoForeignWindow chose.
    virtual WindowHandle CreateWindow(const TRect& bounds, const std::string& caption, WindowLayer layer) = 0;

    // The event loop's one wait (source_wait.h). Before it: hands what our
    // buffers hold to the server, and translates the events already read;
    // true when there were any, so that the wait must not block.
    virtual bool Flush() = 0;
    // The descriptor the wait polls, -1 while there is none, and the poll
    // events wanted on it.
    virtual int Descriptor() const = 0;
    virtual short PollEvents() const = 0;
    // Closer than this many milliseconds to the next timer, what comes on the
    // descriptor waits for that timer's wake instead of waking the thread.
    virtual int ReadDelayMs() const = 0;
    // After every wait, with what the poll found on the descriptor: reads
    // and translates what came.
    virtual void ReadEvents(short revents) = 0;
};

TDisplayBackEnd& DisplayBackEnd();

// WAYLAND_DISPLAY or WAYLAND_SOCKET is set.
bool InWaylandSession();

}  // namespace platform
