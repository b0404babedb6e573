#pragma once

// The watch mode: the full-screen saver started when the user is idle, by a
// small process of its own for each graphical session (Linux).

// Whether this run's command line is the watch mode's (watch_command_line.h).
bool WatchModeAsked();

// Reads the idle time and watches (platform::WatchForIdle). A command line
// that cannot run is one line on stderr and status 1. Returns the exit status.
int RunWatchMode();
