#pragma once

// What a run's start decides beyond the run mode (SaverMode) and the preview's
// rectangle (PreviewRect): set once, where the command line is read, and
// handed to the saver's window as it is made.

#include "settings/settings.h"

struct TRunOptions {
    TSettingsOverrides Settings;  // the display mode's command line over CONTROL.INI
};
