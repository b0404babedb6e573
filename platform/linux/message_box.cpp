#include <glib-unix.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/linux/process.h"
#include "platform/linux/quit_signals.h"

namespace platform {
namespace {

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// A quit signal closes the box as its user would; the signal stays for the
// event loop, which closes the windows.
gboolean QuitSignalCame(gint, GIOCondition, gpointer dialog) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
    return G_SOURCE_REMOVE;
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
    const guint watch =
        QuitSignalDescriptor() >= 0 ? g_unix_fd_add(QuitSignalDescriptor(), G_IO_IN, QuitSignalCame, dialog) : 0;
    const bool signalled = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_CLOSE;
    if (watch != 0 && !signalled) g_source_remove(watch);
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration();
}

}  // namespace platform
