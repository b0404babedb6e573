/*
 * Repacks the host's icon pixels as a GdkPixbuf and gives it to a window; with no pixels, the
 * window is left as it is.
 */
#include "platform/linux/gtk/widgets.h"

#include <vector>

namespace platform::gtk {

void SetIcon(GtkWindow* window) {
    const THost& host = Host();
    if (host.IconPixels.empty()) return;
    // GdkPixbuf wants bytes R, G, B, A; the icon holds 0xAARRGGBB words.
    std::vector<guchar> bytes;
    bytes.reserve(host.IconPixels.size() * 4);
    for (uint32_t pixel : host.IconPixels)
        for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<guchar>(pixel >> shift));
    GdkPixbuf* copy = nullptr;
    {
        GdkPixbuf* view = gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, TRUE, 8, host.IconWidth,
                                                   host.IconHeight, host.IconWidth * 4, nullptr, nullptr);
        // The view only points into bytes, which dies with this call, so the window gets a copy
        // that owns its pixels.
        copy = gdk_pixbuf_copy(view);
        g_object_unref(view);
    }
    gtk_window_set_icon(window, copy);
    g_object_unref(copy);
}

}  // namespace platform::gtk
