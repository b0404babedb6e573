// The module's entry: the table of its calls (module.h).

#include "platform/linux/gtk/dialog_controls.h"
#include "platform/linux/gtk/dialog_windows.h"
#include "platform/linux/gtk/message_box.h"
#include "platform/linux/gtk/sources.h"
#include "platform/linux/gtk/module.h"

namespace {

using namespace platform::gtk;

// Designated initialisers must keep the order of TModule's fields. The peer calls expand from the
// same list as the declarations, so a call added there needs a function of that name here.
constexpr TModule kModule = {
    .Version = kModuleVersion,
    .Start = Start,
    .CreateWindow = CreateWindow,
    .DestroyWindow = DestroyWindow,
    .SetWindowBounds = SetWindowBounds,
    .SetWindowVisible = SetWindowVisible,
    .ScreenSize = ScreenSize,
    .PrepareSources = PrepareSources,
    .DispatchSources = DispatchSources,
    .ShowMessageBox = ShowMessageBox,
#define WINTREL_GTK_TABLE_ENTRY(result, name, parameters, arguments) .name = name,
    WINTREL_GTK_PEER_CALLS(WINTREL_GTK_TABLE_ENTRY)
#undef WINTREL_GTK_TABLE_ENTRY
};

}  // namespace

// C linkage keeps the symbol's name unmangled, so that it equals kModuleEntry. The table is
// constant and lives as long as the module is loaded.
extern "C" [[gnu::visibility("default")]] const TModule* wintrel_gtk_module() { return &kModule; }
