#pragma once

// The process's own connection to the X server, for the windows it draws and
// for other programs' windows (the preview's host). Xlib's header stays out of
// here: its macros (None, Status) would clash with the names of whoever
// includes this.

#include "platform/Platform.h"

struct _XDisplay;

namespace platform::x11 {

// The connection, opened at the first call; null when the display does not
// open. Errors the server reports about our requests end nothing: a window
// may go away under any request.
_XDisplay* XConnection();

// Raises EDisplayUnavailable unless the X display opens; returns the connection.
_XDisplay& RequireDisplay();

// The connection's descriptor, or -1 while it is not open (nothing opens it).
int XConnectionDescriptor();

// What waits in Xlib's buffer goes to the server before the event loop's
// next wait, in one flush for every put of the turn.
void FlushBeforeWait();
// Flushes when anything asked for it since the last time.
void FlushIfAsked();

// Notes the server's refusals of the requests that follow, until
// RequestsSucceeded waits for its answer and says whether there were none.
void WatchRequests();
bool RequestsSucceeded();

// Called with a window's id when the server answers a request of ours that
// it names no window (it has gone), from inside whichever Xlib call read the
// answer: the handler must make no request.
void OnWindowGone(void (*handler)(unsigned long window));

// Whether an X11 window id names a window on the display now.
bool ForeignWindowExists(NativeWindowId window);

}  // namespace platform::x11
