#pragma once

// The dialog module (gtk/module.h), loaded at its first use from the
// package's library folder, or from beside the program in a build tree.

#include "platform/linux/gtk/module.h"

namespace platform {

// The module with GTK started on the display; null when the module does not
// load or GTK does not start, then and at every later call.
const gtk::TModule* LoadedGtkModule();

// The same, or EDisplayUnavailable saying in one line why not: the module
// cannot be loaded, or the display does not open.
const gtk::TModule& RequireGtkModule();

}  // namespace platform
