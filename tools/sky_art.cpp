#include "tools/sky_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct Stop {
    double at;  // 0 at the top, 1 at the horizon
    double r, g, b;
};

const Stop kSkyStops[] = {
    {0.00, 46, 56, 86},    {0.28, 72, 84, 118},   {0.52, 112, 114, 146}, {0.68, 160, 132, 150},
    {0.80, 206, 148, 136}, {0.90, 236, 166, 112}, {1.00, 249, 196, 124},
};

void SkyColour(double t, double rgb[3]) {
    t = std::clamp(t, 0.0, 1.0);
    const Stop* upper = std::upper_bound(std::begin(kSkyStops), std::end(kSkyStops), t,
                                         [](double v, const Stop& s) { return v < s.at; });
    if (upper == std::end(kSkyStops)) upper = std::end(kSkyStops) - 1;
    const Stop* lower = upper == std::begin(kSkyStops) ? upper : upper - 1;
    double span = upper->at - lower->at, f = span > 0 ? (t - lower->at) / span : 0;
    rgb[0] = lower->r + (upper->r - lower->r) * f;
    rgb[1] = lower->g + (upper->g - lower->g) * f;
    rgb[2] = lower->b + (upper->b - lower->b) * f;
}

// The gradient is computed in floating point and dithered, so that when the picture
// is stretched to a large screen the sky shows no steps.
void PaintGradient(cairo_surface_t* target, double horizon_y, Prng& rng) {
    int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    const double glow_x = width * 0.62, glow_y = horizon_y + 10;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = PixelRow(target, y);
        double rgb[3];
        SkyColour(y / horizon_y, rgb);
        for (int x = 0; x < width; ++x) {
            // Where the sun went down the glow lingers, wide and low.
            double dx = (x - glow_x) / (width * 0.55), dy = (y - glow_y) / (horizon_y * 0.45);
            double glow = std::exp(-(dx * dx + dy * dy)) * 0.55;
            double dither = rng.Unit() - rng.Unit();
            uint32_t pixel = 0;
            const double warm[3] = {255, 190, 120};
            for (int c = 0; c < 3; ++c) {
                double v = rgb[c] + (warm[c] - rgb[c]) * glow * 0.55 + dither;
                pixel = (pixel << 8) | static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l));
            }
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(target);
}

void SoftBlob(Painter& p, double x, double y, double rx, double ry, uint32_t rgb, double alpha) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    p.Fill(RadialGradient(0, 0, 0, 0, 0, 1, {{0, rgb, alpha}, {0.5, rgb, alpha * 0.6}, {1, rgb, 0}}));
    cairo_restore(cr);
}

struct CloudBank {
    double left, right, y, thickness, tilt;
};

// Sunset cloud banks: violet-grey bodies with bumpy tops and flatter bases lit
// rose-gold from below by the sun that has just set. Each is built of overlapping
// soft blobs along a thickness profile of a few random clumps, so no two match.
void PaintClouds(Painter& p, double horizon_y, Prng& rng) {
    const CloudBank banks[] = {
        {-60, 250, horizon_y * 0.48, 16, -6},
        {290, 730, horizon_y * 0.60, 22, 8},
        {60, 430, horizon_y * 0.74, 16, 4},
        {420, 680, horizon_y * 0.83, 13, -3},
        {-40, 170, horizon_y * 0.87, 11, 2},
    };
    for (const CloudBank& bank : banks) {
        double lit = std::clamp((bank.y / horizon_y - 0.45) * 2.0, 0.0, 1.0);
        uint32_t body = Mix(0x565474, 0x8E6C84, lit);
        uint32_t rim = Mix(0xD8949C, 0xFFBE84, lit);
        struct Clump {
            double centre, width, height;
        };
        Clump clumps[5];
        for (Clump& c : clumps) c = {rng.Between(0.1, 0.9), rng.Between(0.06, 0.22), rng.Between(0.4, 1.0)};
        auto profile = [&](double t) {
            double sum = 0;
            for (const Clump& c : clumps) sum += c.height * std::exp(-std::pow((t - c.centre) / c.width, 2));
            return std::min(1.0, sum) * std::sin(t * M_PI);
        };
        struct Blob {
            double x, y, rx, ry, strength;
        };
        Blob blobs[160];
        int count = std::min(160, static_cast<int>((bank.right - bank.left) / 5));
        for (int i = 0; i < count; ++i) {
            double t = (i + rng.Unit()) / count;
            double swell = profile(t) * rng.Between(0.7, 1.0);
            double base = bank.y + bank.tilt * (t - 0.5);
            // Thin ends fade out rather than narrow to a line, which would turn
            // into a hard stripe on a large screen.
            blobs[i] = {bank.left + (bank.right - bank.left) * t, base - swell * bank.thickness * 0.45,
                        rng.Between(12, 24) * (0.6 + swell), bank.thickness * (0.4 + 0.6 * swell) * 0.8,
                        0.25 + 0.75 * swell};
        }
        for (int i = 0; i < count; ++i) {
            const Blob& b = blobs[i];
            SoftBlob(p, b.x, b.y + b.ry * 0.45, b.rx * 0.9, b.ry * 0.6, rim, 0.32 * b.strength);
        }
        for (int i = 0; i < count; ++i) {
            const Blob& b = blobs[i];
            SoftBlob(p, b.x, b.y - b.ry * 0.1, b.rx, b.ry * 0.75, body, 0.26 * b.strength);
        }
    }
}

void PaintStars(Painter& p, double horizon_y, Prng& rng) {
    int width = cairo_image_surface_get_width(cairo_get_target(p.cr()));
    for (int i = 0; i < 22; ++i) {
        double x = rng.Between(10, width - 10);
        double height = rng.Unit();
        double y = 6 + height * height * horizon_y * 0.42;
        double fade = 1.0 - y / (horizon_y * 0.45);
        double size = rng.Between(0.9, 1.7);
        SoftBlob(p, x, y, size * 3.2, size * 3.2, 0xCFD8F0, 0.16 * fade);
        SoftBlob(p, x, y, size, size, 0xFFF6E2, std::min(1.0, 0.95 * fade + 0.1));
    }
}

}  // namespace

void PaintSky(cairo_surface_t* target, double horizon_y, Prng& rng) {
    PaintGradient(target, horizon_y, rng);
    Painter p(target);
    PaintStars(p, horizon_y, rng);
    PaintClouds(p, horizon_y, rng);
}
