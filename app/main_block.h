#pragma once

#include <functional>

#include "base/types.h"
#include "framework/forms.h"
#include "settings/run_options.h"

// The preview window's screen rectangle, filled once in preview mode.
extern TRect PreviewRect;

// How the run's windows are made; each creates one through the application.
struct TStartupForms {
    std::function<void()> CreateSetup;
    std::function<TForm*(const TRunOptions& options)> CreateSaver;
    // The full-screen saver's window on each monitor but the primary's.
    std::function<TForm*(const TRunOptions& options)> CreateSecondarySaver = {};
};

// The main block: decides the run mode, guards the full-screen saver, creates
// the window of the mode (laid over the preview window in preview mode, one
// on each monitor for the full-screen saver) and runs the event loop. Returns
// the exit status; errors escape to the caller, except in the display and
// watch modes (display_mode.h, watch_mode.h), which report their own.
int RunMainBlock(const TStartupForms& forms);

// The main block with its reports: an error that escapes it gets the
// last-resort "Application Error" report, a display that cannot be used one
// plain line (it is no error of the program's). Returns the exit status.
int RunProgram(const TStartupForms& forms);
