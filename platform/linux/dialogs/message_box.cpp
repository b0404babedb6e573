#include <cstdio>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/linux/dialogs/gtk_loader.h"
#include "platform/linux/system/quit_signals.h"

namespace platform {
namespace {

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

// Always on stderr too, so that a run without a display, or without the
// dialog module, still says what went wrong.
void ShowMessageBox(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (!HaveDisplay()) return;
    if (const gtk::TModule* gtk = LoadedGtkModule()) gtk->ShowMessageBox(text, caption, QuitSignalDescriptor());
}

}  // namespace platform
