#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// ARGB32 for art with transparency, RGB24 (0x00RRGGBB words) for finished pictures.
Surface NewSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_RGB24);
uint32_t* PixelRow(cairo_surface_t* surface, int y);

struct PatternRelease {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Gradient = std::unique_ptr<cairo_pattern_t, PatternRelease>;

// A colour stop of an 0xRRGGBB colour.
struct Stop {
    double offset;
    uint32_t rgb;
    double alpha = 1.0;
};
using Stops = std::initializer_list<Stop>;

// The points are in the user space the painter has when it fills with the gradient, so a
// translated and scaled painter draws one gradient at many places and sizes.
Gradient LinearGradient(double x0, double y0, double x1, double y1, Stops stops);
Gradient RadialGradient(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops);

// A drawing context over one surface, with the few conveniences the art uses.
// Line widths are given in art units but never drop below `min_line_px` device
// pixels, so a small rendering keeps legs, antlers and reins visible.
class Painter {
public:
    explicit Painter(cairo_surface_t* target, double min_line_px = 0.0);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }

    void Fill(uint32_t rgb, double alpha = 1.0);
    void Fill(const Gradient& gradient);
    void FillKeep(const Gradient& gradient);
    void Paint(const Gradient& gradient);
    void Stroke(uint32_t rgb, double width, double alpha = 1.0);
    void StrokeKeep(uint32_t rgb, double width, double alpha = 1.0);
    void Ellipse(double cx, double cy, double rx, double ry);
    void Line(double x0, double y0, double x1, double y1, uint32_t rgb, double width);

private:
    void Colour(uint32_t rgb, double alpha);
    double Width(double art_width) const;

    cairo_t* cr_;
    double min_line_px_;
};

// Linear blend of two 0xRRGGBB colours, t = 0 gives `a`.
uint32_t Mix(uint32_t a, uint32_t b, double t);
