/*
 * Varies the brightness of a finished picture with two layers of smooth random noise. The grids
 * are filled from the caller's generator, strokes first and patches second, and then sampled at
 * each pixel. A pixel's three colour channels get the same factor, which keeps its hue nearly
 * unchanged.
 */
#include "tools/brush_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Smooth value noise on a coarse grid, `cell_x` by `cell_y` pixels per cell.
class ValueNoise {
public:
    // The two extra columns and rows give At its right and lower neighbours: a width of 640 with
    // 36-pixel cells makes 17 + 2 = 19 columns, and x = 639 reads columns 17 and 18.
    ValueNoise(int width, int height, double cell_x, double cell_y, Prng& rng)
        : columns_(static_cast<int>(width / cell_x) + 2), rows_(static_cast<int>(height / cell_y) + 2),
          cell_x_(cell_x), cell_y_(cell_y), values_(static_cast<size_t>(columns_) * rows_) {
        for (double& v : values_) v = rng.Between(-1, 1);
    }
    // Blends the four surrounding grid values. Coordinates must lie inside the size given to the
    // constructor, since nothing is checked.
    double At(double x, double y) const {
        double gx = x / cell_x_, gy = y / cell_y_;
        int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
        double fx = Smooth(gx - ix), fy = Smooth(gy - iy);
        double top = Value(ix, iy) + (Value(ix + 1, iy) - Value(ix, iy)) * fx;
        double bottom = Value(ix, iy + 1) + (Value(ix + 1, iy + 1) - Value(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    // Flat at both ends, so no creases show where cells meet.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Value(int x, int y) const { return values_[static_cast<size_t>(y) * columns_ + x]; }

    int columns_, rows_;
    double cell_x_, cell_y_;
    std::vector<double> values_;
};

}  // namespace

void BrushTexture(cairo_surface_t* picture, double strength, Prng& rng) {
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    ValueNoise strokes(width, height, 36, 7, rng), patches(width, height, 90, 40, rng);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = PixelRow(picture, y);
        for (int x = 0; x < width; ++x) {
            // The weights add up to 1, so the shift stays within the strength: at 0.03 a channel
            // of 200 ends between 194 and 206.
            double shift = strength * (0.65 * strokes.At(x, y) + 0.35 * patches.At(x, y));
            uint32_t pixel = 0;
            for (int s = 16; s >= 0; s -= 8) {
                double v = ((row[x] >> s) & 0xFF) * (1 + shift);
                pixel |= static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l)) << s;
            }
            // The top byte becomes zero, so the picture must not rely on alpha.
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(picture);
}
