/*
 * Paints a snowy town scene back to front on one surface, each shape covering what was painted
 * before it, so the order of calls in PaintTown decides what hides what. Positions are fixed in
 * tables and constants on a scene about 640 wide and 480 high. The smaller variations come from
 * the single generator passed through the painters, so adding, removing or reordering a random
 * draw also changes what is painted after it.
 */
#include "tools/town_art.h"

#include "tools/house_art.h"

#include <cmath>

namespace {

// Y grows downward, so the back row stands 26 units higher in the picture than the front row.
constexpr double kBackGround = 418, kFrontGround = 444;

const House kBackRow[] = {
    {28, 70, kBackGround, 44, 40, RoofFacing::Gable, 2, 0xC8BCB6, 0.3, 0.6},
    {150, 84, kBackGround, 40, 26, RoofFacing::Eaves, 2, 0xC2B8BA, 0.75, 0.6},
    {290, 62, kBackGround, 50, 44, RoofFacing::Gable, 2, 0xCDBFAE, -1, 0.6},
    {396, 86, kBackGround, 40, 26, RoofFacing::Eaves, 2, 0xC6BAB8, 0.3, 0.6},
    {528, 68, kBackGround, 46, 40, RoofFacing::Gable, 2, 0xCABCAE, 0.7, 0.6},
};

const House kFrontRow[] = {
    {-14, 96, kFrontGround, 66, 54, RoofFacing::Gable, 2, 0xE6D6BC, 0.72, 0},
    {98, 108, kFrontGround, 58, 34, RoofFacing::Eaves, 2, 0xE2CCC0, 0.22, 0},
    {236, 84, kFrontGround, 74, 62, RoofFacing::Gable, 2, 0xEAD9B4, 0.3, 0},
    {344, 100, kFrontGround, 56, 32, RoofFacing::Eaves, 2, 0xD8D2C6, 0.78, 0},
    {478, 86, kFrontGround, 70, 56, RoofFacing::Gable, 2, 0xE8D0B8, 0.7, 0},
    {584, 84, kFrontGround, 60, 34, RoofFacing::Eaves, 2, 0xE0D8C0, 0.3, 0},
};

struct Fir {
    double x, ground, height, haze;
};

const Fir kFirs[] = {
    {90, kFrontGround + 2, 62, 0.15}, {222, kFrontGround + 2, 78, 0.1}, {328, kFrontGround + 2, 56, 0.15},
    {568, kFrontGround + 2, 70, 0.1}, {462, kBackGround, 52, 0.45},
};

void PaintHills(Painter& p, Prng& rng) {
    cairo_t* cr = p.cr();
    struct Layer {
        double base, amplitude;
        uint32_t body, crest;
    };
    const Layer layers[] = {{352, 16, 0x8C88AC, 0xD8B4B8}, {384, 14, 0x8E92B8, 0xC8C4DC}};
    for (const Layer& layer : layers) {
        double phase = rng.Between(0, 2 * M_PI), phase2 = rng.Between(0, 2 * M_PI);
        auto height = [&](double x) {
            // The weights 0.6 and 0.4 add up to 1, so the crest stays within the amplitude of its
            // base: 336 to 368 for the first layer, 370 to 398 for the second.
            return layer.base - layer.amplitude * (0.6 * std::sin(x / 95 + phase) + 0.4 * std::sin(x / 41 + phase2));
        };
        cairo_move_to(cr, -10, 480);
        for (double x = -10; x <= 650; x += 5) cairo_line_to(cr, x, height(x));
        cairo_line_to(cr, 650, 480);
        cairo_close_path(cr);
        p.Fill(LinearGradient(0, layer.base - layer.amplitude, 0, layer.base + 40,
                              {{0, layer.crest}, {0.3, layer.body}, {1, Mix(layer.body, 0x5A5A84, 0.4)}}));
        // Far pines along the crest, as soft dark points.
        for (double x = rng.Between(0, 30); x < 640; x += rng.Between(14, 60)) {
            // The foot sits 3 below the crest line, so its corners don't hang in the air where the
            // hill slopes.
            double h = rng.Between(7, 13), y = height(x) + 3;
            cairo_move_to(cr, x - h * 0.32, y);
            cairo_line_to(cr, x, y - h);
            cairo_line_to(cr, x + h * 0.32, y);
            cairo_close_path(cr);
            p.Fill(Mix(layer.body, 0x3C4262, 0.5));
        }
    }
}

// Works from the nave's left edge and the ground line. The tower comes after the nave because it
// overlaps it: it spans 218 to 231, while the nave starts at 226.
void PaintChurch(Painter& p) {
    cairo_t* cr = p.cr();
    const uint32_t wall = 0x8E8AAA, shade = 0x746E94, roof = 0xC4C0D8;
    double x = 226, ground = 372;
    cairo_rectangle(cr, x, ground - 26, 34, 26);
    p.Fill(wall);
    cairo_move_to(cr, x - 3, ground - 24);
    cairo_line_to(cr, x + 17, ground - 38);
    cairo_line_to(cr, x + 37, ground - 24);
    cairo_close_path(cr);
    p.Fill(roof);
    double tx = x - 8;
    cairo_rectangle(cr, tx, ground - 48, 13, 48);
    p.Fill(shade);
    cairo_move_to(cr, tx - 2, ground - 47);
    cairo_line_to(cr, tx + 6.5, ground - 76);
    cairo_line_to(cr, tx + 15, ground - 47);
    cairo_close_path(cr);
    p.Fill(roof);
    cairo_rectangle(cr, tx + 4, ground - 40, 5, 7);
    p.Fill(0xF0B060);
    cairo_rectangle(cr, x + 8, ground - 18, 5, 8);
    cairo_rectangle(cr, x + 21, ground - 18, 5, 8);
    p.Fill(0xE8A85C);
}

// Stacks four tiers from the bottom up, each narrower than the last and covering the tip of the
// one below. Haze goes into every colour, trunk included, so a distant tree fades as a whole.
void PaintFir(Painter& p, const Fir& f, Prng& rng) {
    cairo_t* cr = p.cr();
    uint32_t needles = Hazed(0x28423E, f.haze), snow = Hazed(0xDADDF0, f.haze), lit = Hazed(0xF2E2E0, f.haze);
    p.Line(f.x, f.ground, f.x, f.ground - f.height * 0.2, Hazed(0x3A2A26, f.haze), 4);
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        double t = static_cast<double>(i) / tiers;
        double base = f.ground - f.height * (0.12 + 0.22 * i), half = f.height * 0.34 * (1 - t * 0.7);
        // Tiers are 0.36 of the height tall but only 0.22 apart, so neighbours overlap by 0.14.
        // The last one starts at 0.78 and ends at 1.14, so a fir of height 70 really reaches about
        // 80.
        double top = base - f.height * 0.36;
        cairo_move_to(cr, f.x - half, base);
        cairo_curve_to(cr, f.x - half * 0.5, base - 3, f.x - half * 0.2, top + 6, f.x, top);
        cairo_curve_to(cr, f.x + half * 0.2, top + 6, f.x + half * 0.5, base - 3, f.x + half, base);
        cairo_curve_to(cr, f.x + half * 0.3, base + 3, f.x - half * 0.3, base + 3, f.x - half, base);
        cairo_close_path(cr);
        p.Fill(needles);
        // Snow resting on the upper side of each tier.
        double drop = rng.Between(0.45, 0.6);
        cairo_move_to(cr, f.x - half * 0.95, base - 1);
        cairo_curve_to(cr, f.x - half * 0.5, base - 4, f.x - half * 0.2, top + 6, f.x, top + 0.5);
        cairo_curve_to(cr, f.x + half * 0.2, top + 6, f.x + half * 0.5, base - 4, f.x + half * 0.95, base - 1);
        // The snow's lower edge bows up towards the tip; a larger drop lifts it further and leaves
        // a thinner band of snow with more needles showing.
        cairo_curve_to(cr, f.x + half * 0.5, base - (base - top) * drop, f.x - half * 0.5, base - (base - top) * drop,
                       f.x - half * 0.95, base - 1);
        cairo_close_path(cr);
        p.Fill(LinearGradient(0, top, 0, base, {{0, lit}, {1, snow}}));
    }
}

// The glow is painted first so that the post, lantern and snow cap stay crisp on top of it.
void PaintLamp(Painter& p, double x, double ground) {
    cairo_t* cr = p.cr();
    double top = ground - 52;
    cairo_arc(cr, x, top, 34, 0, 2 * M_PI);
    p.Fill(RadialGradient(x, top, 0, x, top, 34, {{0, 0xFFC070, 0.55}, {1, 0xFFC070, 0}}));
    p.Line(x, ground, x, top + 6, 0x2E2A34, 3.2);
    cairo_move_to(cr, x - 5, top + 6);
    cairo_line_to(cr, x - 4, top - 5);
    cairo_line_to(cr, x + 4, top - 5);
    cairo_line_to(cr, x + 5, top + 6);
    cairo_close_path(cr);
    // The outline keeps its path for the fill, which then covers the inner half of the stroke and
    // leaves the dark rim outside the glass.
    p.StrokeKeep(0x2E2A34, 2.0);
    p.Fill(0xFFDC98);
    cairo_move_to(cr, x - 7, top - 4);
    cairo_curve_to(cr, x - 6, top - 11, x + 6, top - 11, x + 7, top - 4);
    cairo_close_path(cr);
    p.Fill(0xEEE6EE);
}

// Snow over the ground: lavender where it meets the houses, paler close by, in
// gentle drifts, with warm pools of light below the lit windows and the lamp.
void PaintGround(Painter& p, Prng& rng) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -10, 480);
    cairo_line_to(cr, -10, kFrontGround - 8);
    // Each pass adds one drift 50 to 110 wide, starting where the last ended. The final one may
    // run past 660; the outline then slants back to 660 beyond the scene's right edge.
    for (double x = -10; x < 660;) {
        double next = x + rng.Between(50, 110);
        double y = kFrontGround - rng.Between(2, 12);
        cairo_curve_to(cr, x + (next - x) * 0.35, y, x + (next - x) * 0.65, y, next, kFrontGround - rng.Between(0, 6));
        x = next;
    }
    cairo_line_to(cr, 660, 480);
    cairo_close_path(cr);
    // The path is kept because the clip below reuses it. Without that clip, the shade and light
    // pools would spill above the snow's edge onto the houses.
    p.FillKeep(LinearGradient(0, kFrontGround - 12, 0, 480, {{0, 0xC6C4DC}, {0.5, 0xD6D6EA}, {1, 0xB8BEDA}}));
    cairo_save(cr);
    cairo_clip(cr);
    // Long soft drift shadows across the foreground.
    for (int i = 0; i < 5; ++i) {
        double x = rng.Between(-40, 600), y = rng.Between(462, 478), w = rng.Between(80, 160);
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y);
        // The unit circle and its gradient are stretched together into a flat ellipse. The save
        // and restore around each one keep the scales from multiplying up over the passes.
        cairo_scale(cr, w / 2, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        p.Fill(RadialGradient(0, -0.6, 0, 0, 0, 1, {{0, 0x8E96BE, 0.45}, {1, 0x8E96BE, 0}}));
        cairo_restore(cr);
    }
    // The houses stand against the afterglow and cast a soft blue shade forward.
    cairo_rectangle(cr, 0, kFrontGround - 14, 640, 40);
    // The shade fades out at 466, inside the rectangle's lower edge at 470, so no hard line shows
    // on the snow.
    p.Fill(LinearGradient(0, kFrontGround - 6, 0, kFrontGround + 22, {{0, 0x6E76A8, 0.4}, {1, 0x6E76A8, 0}}));
    for (const House& h : kFrontRow) {
        for (double at : {0.3, 0.7}) {
            // Pools centred at 0.3 and 0.7 of the width, with a radius of 0.32, overlap between
            // 0.38 and 0.62, so the light joins up in front of the house.
            double x = h.left + h.width * at, y = kFrontGround + 8;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, h.width * 0.32, 12);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            p.Fill(RadialGradient(0, 0, 0, 0, 0, 1, {{0, 0xFFC88A, 0.45}, {1, 0xFFC88A, 0}}));
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

void PaintTown(cairo_surface_t* target, Prng& rng) {
    Painter p(target);
    PaintHills(p, rng);
    PaintChurch(p);
    for (const House& h : kBackRow) PaintHouse(p, h, rng);
    for (const Fir& f : kFirs) {
        // Hazy firs go in before the front houses and the clearer firs; both passes must split at
        // the same value, or a fir would be painted twice or not at all.
        if (f.haze > 0.3) PaintFir(p, f, rng);
    }
    for (const Fir& f : kFirs) {
        if (f.haze <= 0.3) PaintFir(p, f, rng);
    }
    for (const House& h : kFrontRow) PaintHouse(p, h, rng);
    // The snow comes after the houses and firs so that its uneven edge buries their feet.
    PaintGround(p, rng);
    // Painted after the ground, or the snow would cover the foot of the post.
    PaintLamp(p, 462, kFrontGround + 6);
}
