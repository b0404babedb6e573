#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/linux/process.h"

namespace platform {
namespace {

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

// As command-line programs do: "wintrel: cannot open display :0".
void ReportStartupFailure(const std::string& text) {
    const std::string program = ExecutableName();
    std::fprintf(stderr, "%s: %s\n", program.empty() ? "wintrel" : program.c_str(), text.c_str());
}

// Always on stderr too, so that a run without a display still says what went wrong.
void ShowMessageBox(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (!HaveDisplay() || !gtk_init_check(nullptr, nullptr)) return;
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration();
}

}  // namespace platform
