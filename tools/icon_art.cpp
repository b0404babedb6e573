/*
 * Draws the icon with smooth edges and then reduces it to 16 fixed colours. PaintArt paints on a
 * transparent 32 x 32 surface, and PaintIcon turns each pixel into an opaque flag and the nearest
 * palette index. The art uses palette colours for its flat areas, so mainly gradients and blended
 * edges have to be approximated.
 */
#include "tools/icon_art.h"

#include "tools/painter.h"

#include <cmath>
#include <limits>

namespace {

// Transparent pixels use index 0 (black), as the icon's AND mask expects.
constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x2A1A20, 0x2E3856, 0x4F5B7C, 0x8A7A9A, 0xF0A060, 0xF8C87A, 0xF4F4FA,
    0xB8C0DC, 0xC22A2C, 0x7E1520, 0xF2C84A, 0xFFF0B0, 0x8C5A36, 0x2F7D3C, 0x7A92B4,
};

// Leaves a closed path for the caller to stroke or fill. Ten points, 36 degrees apart, alternate
// between the two radii, and the first is straight up because y grows downwards.
void PaintStar(Painter& p, double cx, double cy, double outer, double inner) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < 10; ++i) {
        double radius = i % 2 == 0 ? outer : inner, angle = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Coordinates are icon pixels. Later shapes cover earlier ones, so the sleigh body hides the
// bottom of the sack.
void PaintArt(Painter& p) {
    cairo_t* cr = p.cr();
    // Round dusk sky.
    cairo_arc(cr, 16, 16, 15.5, 0, 2 * M_PI);
    p.Fill(LinearGradient(0, 1, 0, 31, {{0, 0x2E3856}, {0.45, 0x4F5B7C}, {0.75, 0x8A7A9A}, {1, 0xF0A060}}));
    // Snowy hill.
    cairo_save(cr);
    // The sky's circle serves as a clip, so the hill ends at the round edge. Restoring the state
    // lifts the clip before the star is drawn.
    cairo_arc(cr, 16, 16, 15.5, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 26);
    cairo_curve_to(cr, 8, 22, 20, 22, 32, 25);
    cairo_line_to(cr, 32, 32);
    cairo_line_to(cr, 0, 32);
    cairo_close_path(cr);
    p.Fill(0xF4F4FA);
    cairo_restore(cr);
    // The star.
    PaintStar(p, 21.5, 9, 7.5, 3.2);
    p.StrokeKeep(0x2A1A20, 1.2);
    p.Fill(0xF2C84A);
    PaintStar(p, 21, 8.5, 3.5, 1.5);
    p.Fill(0xFFF0B0);
    // A red sleigh on curled runners, heading right, with its green sack.
    p.Ellipse(10, 14.5, 3.6, 3.4);
    p.StrokeKeep(0x2A1A20, 1.0);
    p.Fill(0x2F7D3C);
    cairo_move_to(cr, 4, 13.5);
    cairo_line_to(cr, 7, 13.5);
    cairo_line_to(cr, 8, 17);
    cairo_line_to(cr, 14, 17);
    cairo_curve_to(cr, 15, 15, 16, 14, 17.5, 14.5);
    cairo_curve_to(cr, 17.5, 17, 16, 20.5, 12, 20.5);
    cairo_line_to(cr, 7, 20.5);
    cairo_curve_to(cr, 5, 20.5, 4, 17, 4, 13.5);
    cairo_close_path(cr);
    p.StrokeKeep(0x2A1A20, 1.0);
    p.Fill(0xC22A2C);
    cairo_move_to(cr, 4.5, 23);
    cairo_line_to(cr, 16, 23);
    cairo_curve_to(cr, 19, 23, 19.5, 20, 18, 19.5);
    p.Stroke(0x2A1A20, 1.6);
    p.Line(7, 20.5, 7, 23, 0x2A1A20, 1.2);
    p.Line(14, 20.5, 14, 23, 0x2A1A20, 1.2);
}

// Returns the palette entry with the smallest weighted squared distance. On a tie the lower index
// wins.
uint8_t Nearest(uint32_t rgb) {
    uint8_t best = 0;
    double best_distance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < kPalette.size(); ++i) {
        double dr = double((rgb >> 16) & 0xFF) - double((kPalette[i] >> 16) & 0xFF);
        double dg = double((rgb >> 8) & 0xFF) - double((kPalette[i] >> 8) & 0xFF);
        double db = double(rgb & 0xFF) - double(kPalette[i] & 0xFF);
        // Green counts most, as the eye does: an error of 10 costs 59 in green, 30 in red and 11
        // in blue.
        double distance = 0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        if (distance < best_distance) best_distance = distance, best = static_cast<uint8_t>(i);
    }
    return best;
}

}  // namespace

IndexedIcon PaintIcon() {
    Surface art = NewSurface(IndexedIcon::kSize, IndexedIcon::kSize, CAIRO_FORMAT_ARGB32);
    {
        // The inner scope ends the painter before the pixels are read.
        Painter p(art.get());
        PaintArt(p);
    }
    IndexedIcon icon{kPalette, {}, {}};
    for (int y = 0; y < IndexedIcon::kSize; ++y) {
        const uint32_t* row = PixelRow(art.get(), y);
        for (int x = 0; x < IndexedIcon::kSize; ++x) {
            uint32_t alpha = row[x] >> 24;
            size_t at = static_cast<size_t>(y * IndexedIcon::kSize + x);
            // The icon has no partial transparency, so edge pixels are cut at half: alpha 128 is
            // opaque and 127 is not.
            icon.opaque[at] = alpha >= 128;
            uint32_t rgb = 0;
            for (int shift = 16; shift >= 0 && alpha > 0; shift -= 8) {
                // Cairo stores colours multiplied by alpha, and this undoes it with rounding: 64
                // at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The loop condition avoids
                // dividing by a zero alpha.
                rgb |= std::min<uint32_t>(255, (((row[x] >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
            }
            icon.index[at] = icon.opaque[at] ? Nearest(rgb) : 0;
        }
    }
    return icon;
}
