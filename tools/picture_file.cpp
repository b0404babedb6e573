#include "tools/picture_file.h"

#include "framework/bitmap.h"
#include "tools/painter.h"

void SavePicture(cairo_surface_t* picture, TPixelFormat format, const std::string& path) {
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = PixelRow(picture, y);
        uint32_t* target = bitmap.ScanLine(y);
        // Cairo leaves the unused top byte of its RGB24 pixels undefined; ours is always 0.
        for (int x = 0; x < width; ++x) target[x] = source[x] & 0x00FFFFFF;
    }
    bitmap.SetPixelFormat(format);
    bitmap.SaveToFile(path);
}
