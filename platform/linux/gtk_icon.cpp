/*
 * Decodes the embedded icon file and sets it as a window's icon; if the file is absent or cannot
 * be decoded, the window is left as it is.
 */
#include "base/icon_image.h"
#include "platform/linux/gtk_widgets.h"

namespace platform::gtk {

void SetIconFromResource(GtkWindow* window) {
    const auto file = EmbeddedResource("wintrel.ico");
    if (!file) return;
    std::optional<TIconImage> icon = DecodeIcon(*file);
    if (!icon) return;
    // GdkPixbuf wants bytes R, G, B, A; the icon holds 0xAARRGGBB words.
    std::vector<guchar> bytes;
    bytes.reserve(icon->Pixels.size() * 4);
    // The word 0x80102030 becomes the bytes 10 20 30 80, alpha last.
    for (uint32_t pixel : icon->Pixels)
        for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<guchar>(pixel >> shift));
    GdkPixbuf* copy = nullptr;
    {
        GdkPixbuf* view = gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon->Width,
                                                   icon->Height, icon->Width * 4, nullptr, nullptr);
        // The view borrows bytes, a local; the copy owns its pixels and can outlive this call.
        copy = gdk_pixbuf_copy(view);
        g_object_unref(view);
    }
    gtk_window_set_icon(window, copy);
    g_object_unref(copy);
}

}  // namespace platform::gtk
