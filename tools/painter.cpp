/*
 * Wraps cairo so that art code can fill, stroke and blend with 0xRRGGBB colours. Drawing calls
 * work on the context's current path: the plain fills and strokes consume it, the Keep forms leave
 * it for the next call. Stroke widths pass through Width, which depends on the transform in force
 * at that moment.
 */
#include "tools/painter.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes ownership of the pattern; the returned Gradient releases it.
Gradient WithStops(cairo_pattern_t* pattern, Stops stops) {
    for (const Stop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, ((stop.rgb >> 16) & 0xFF) / 255.0,
                                          ((stop.rgb >> 8) & 0xFF) / 255.0, (stop.rgb & 0xFF) / 255.0, stop.alpha);
    }
    return Gradient(pattern);
}

}  // namespace

Surface NewSurface(int width, int height, cairo_format_t format) {
    Surface surface(cairo_image_surface_create(format, width, height));
    cairo_surface_flush(surface.get());
    return surface;
}

// Only for 32-bit pixel formats. The stride is in bytes and may exceed width * 4, so the step is
// taken before the cast.
uint32_t* PixelRow(cairo_surface_t* surface, int y) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

Gradient LinearGradient(double x0, double y0, double x1, double y1, Stops stops) {
    return WithStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Gradient RadialGradient(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops) {
    return WithStops(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

Painter::Painter(cairo_surface_t* target, double min_line_px) : cr_(cairo_create(target)), min_line_px_(min_line_px) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_flush(cairo_get_target(cr_));
}

void Painter::Colour(uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

void Painter::Fill(uint32_t rgb, double alpha) {
    Colour(rgb, alpha);
    cairo_fill(cr_);
}

void Painter::Fill(const Gradient& gradient) {
    cairo_set_source(cr_, gradient.get());
    cairo_fill(cr_);
}

void Painter::FillKeep(const Gradient& gradient) {
    cairo_set_source(cr_, gradient.get());
    cairo_fill_preserve(cr_);
}

void Painter::Paint(const Gradient& gradient) {
    cairo_set_source(cr_, gradient.get());
    cairo_paint(cr_);
}

void Painter::Stroke(uint32_t rgb, double width, double alpha) {
    Colour(rgb, alpha);
    cairo_set_line_width(cr_, Width(width));
    cairo_stroke(cr_);
}

void Painter::StrokeKeep(uint32_t rgb, double width, double alpha) {
    Colour(rgb, alpha);
    cairo_set_line_width(cr_, Width(width));
    cairo_stroke_preserve(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // Without a new sub-path, a line would join the previous point to the ellipse.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restoring the matrix before any stroke keeps the line width even all round; the path itself
    // survives the restore. Neither radius may be zero, as the matrix could not be inverted.
    cairo_restore(cr_);
}

void Painter::Line(double x0, double y0, double x1, double y1, uint32_t rgb, double width) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    Stroke(rgb, width);
}

// Converts the minimum from device pixels to art units: at a scale of 0.25 a minimum of 1 pixel is
// 4 units, so a width of 3 becomes 4.
double Painter::Width(double art_width) const {
    double dx = min_line_px_, dy = 0;
    cairo_device_to_user_distance(cr_, &dx, &dy);
    return std::max(art_width, std::hypot(dx, dy));
}

// Each channel is rounded by itself: 0x00 and 0xFF at 0.5 give 0x80. Keep t within 0 and 1, since
// an overflowing channel would spill into its neighbour.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int shift) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}
