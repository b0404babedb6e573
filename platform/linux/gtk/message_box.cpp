#include "platform/linux/gtk/message_box.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

namespace platform::gtk {
namespace {

// A quit signal closes the box as its user would; the signal stays for the
// event loop, which closes the windows.
gboolean QuitSignalCame(gint, GIOCondition, gpointer dialog) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CLOSE);
    return G_SOURCE_REMOVE;
}

}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption, int quitSignals) {
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    const guint watch = quitSignals >= 0 ? g_unix_fd_add(quitSignals, G_IO_IN, QuitSignalCame, dialog) : 0;
    const bool signalled = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_CLOSE;
    if (watch != 0 && !signalled) g_source_remove(watch);
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) gtk_main_iteration();
}

}  // namespace platform::gtk
