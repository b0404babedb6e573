// The dialog controls live in the GTK module with their windows, which are
// all there once a control is asked for: each call goes on to the module's.

#include "platform/Platform.h"
#include "platform/linux/dialogs/gtk_loader.h"

namespace platform {

#define WINTREL_FORWARD(result, name, parameters, arguments) \
    result name parameters { return RequireGtkModule().name arguments; }
WINTREL_GTK_PEER_CALLS(WINTREL_FORWARD)
#undef WINTREL_FORWARD

}  // namespace platform
