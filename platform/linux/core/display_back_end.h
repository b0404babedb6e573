#pragma once

// What a display server's back end does for the saver's windows: the X11
// one (x11/) or a Wayland compositor's layer shell (wayland/). Which one a run
// draws on is display_selection.h's choice; the dialogs are GTK's whichever it is.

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

    // The event loop's one wait (event_loop.cpp). Before it: hands what our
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
    // and translates what came, and judges again whether the windows can be
    // seen (core/sleep.h).
    virtual void ReadEvents(short revents) = 0;
    // Milliseconds until the back end must look again whether the windows
    // can be seen, though nothing came; -1 when only what comes can tell.
    virtual int LookAgainInMs() const { return -1; }
};

}  // namespace platform
