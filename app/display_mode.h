#pragma once

// The display mode: the scene in a window a screen-saver daemon owns (X11),
// or on backgrounds of our own where a lock screen shows them (Wayland), its
// settings from CONTROL.INI and the command line.

#include "app/main_block.h"

// Whether this run's command line is the display mode's (display_command_line.h).
bool DisplayModeAsked();

// The saver's window drawn into the daemon's, or with no daemon's window named
// onto each monitor's background where the display has them
// (platform::BackgroundMonitors), else into the root window: the saver's
// large sleigh, or the preview's small one in a window narrower than 640
// pixels. No single-instance guard, no activation, no box: every error is
// one line on stderr. Returns the exit status, unless a quit signal ended the
// run: then the process ends by that signal.
int RunDisplayMode(const TStartupForms& forms);
