#pragma once

// The native dialog controls of Platform.h, as GTK widgets.

#include <string>

#include "platform/linux/gtk/module.h"

namespace platform::gtk {

#define WINTREL_GTK_DECLARE(result, name, parameters, arguments) result name parameters;
WINTREL_GTK_PEER_CALLS(WINTREL_GTK_DECLARE)
#undef WINTREL_GTK_DECLARE

}  // namespace platform::gtk
