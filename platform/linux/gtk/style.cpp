/*
 * Styles dialogs at two levels. One sheet for the whole screen, confined by its class selector to
 * dialog windows, removes the theme's minimum sizes; a provider on each widget then sets that
 * widget's font and colour.
 */
#include "platform/linux/gtk/style.h"

#include <cstdio>
#include <string>

namespace platform::gtk {
namespace {

constexpr const char* kDialogCss =
    ".wintrel-dialog button { min-height: 0; min-width: 0; padding: 0 2px; }\n"
    ".wintrel-dialog entry { min-height: 0; min-width: 0; padding: 0 3px; }\n"
    ".wintrel-dialog checkbutton { min-height: 0; padding: 0; }\n"
    ".wintrel-dialog label { min-height: 0; min-width: 0; }\n";

constexpr const char* kProviderKey = "wintrel-font";

}  // namespace

void InstallDialogStyle() {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kDialogCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference, so ours can go.
    g_object_unref(provider);
}

// A positive height is the whole line; the characters take about four fifths of it.
void ApplyFont(GtkWidget* widget, const PeerFont& font) {
    // A negative height is the character size itself: -13 gives 13px, while 20 gives 16px.
    const int size = font.Height < 0 ? -font.Height : font.Height * 4 / 5;
    char css[160];
    std::snprintf(css, sizeof css,
                  "* { font-family: \"DejaVu Sans\"; font-size: %dpx; font-weight: %s; color: #%06x; }", size,
                  font.Bold ? "bold" : "normal", static_cast<unsigned>(font.Color & 0xFFFFFF));
    // The provider stays attached to the widget and is reloaded on later calls, so font changes do
    // not pile up providers. The widget's data holds the reference from gtk_css_provider_new and
    // drops it when the widget goes.
    auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(widget), kProviderKey));
    if (provider == nullptr) {
        provider = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_set_data_full(G_OBJECT(widget), kProviderKey, provider, g_object_unref);
    }
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
}

}  // namespace platform::gtk
