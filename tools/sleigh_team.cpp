#include "tools/sleigh_team.h"

#include "tools/reindeer_art.h"
#include "tools/sleigh_art.h"

namespace {

constexpr uint32_t kOutline = 0x24150F;
constexpr uint32_t kStrap = 0x8A2A22;
constexpr uint32_t kRein = 0xB88A4A;

const ReindeerLook kNearLook{0x9A6238, 0xCFA676, 0xECE2CE, 0x5E3A24, 0xDCC49A, kOutline, 0xC0282C, 0xF0C452};
const ReindeerLook kFarLook{0x6B442A, 0x93734F, 0xBDB3A0, 0x4A2E1C, 0xB3A07E, kOutline, 0x962026, 0xC8A040};

struct Placement {
    double x, y, gait;
    const ReindeerLook* look;
};

constexpr double kReindeerScale = 0.88;
// Far reindeer first so the near ones overlap them; the front pair flies higher.
const Placement kFarPair[] = {{229, 63, 0.4, &kFarLook}, {170, 78, 0.9, &kFarLook}};
const Placement kNearPair[] = {{220, 72, 0.75, &kNearLook}, {160, 86, 0.15, &kNearLook}};

// The sleigh is drawn in its own coordinates, then shrunk into the lower left.
constexpr double kSleighScale = 0.85, kSleighLeft = -4, kSleighTop = 25;

struct ArtPoint {
    double x, y;
};

ArtPoint FromSleigh(double x, double y) { return {kSleighLeft + x * kSleighScale, kSleighTop + y * kSleighScale}; }

// Points on a placed reindeer, from its own coordinates.
ArtPoint On(const Placement& at, double x, double y) {
    return {at.x + x * kReindeerScale, at.y + y * kReindeerScale};
}

void PaintReindeerAt(Painter& p, const Placement& at) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), at.x, at.y);
    cairo_scale(p.cr(), kReindeerScale, kReindeerScale);
    PaintReindeer(p, *at.look, at.gait);
    cairo_restore(p.cr());
}

void PaintTrace(Painter& p, ArtPoint from, ArtPoint to) {
    cairo_t* cr = p.cr();
    double sag = 4;
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x + (to.x - from.x) / 3, from.y + sag, to.x - (to.x - from.x) / 3, to.y + sag, to.x, to.y);
    p.StrokeKeep(kOutline, 3.4);
    p.Stroke(kStrap, 1.8);
}

void PaintRein(Painter& p, ArtPoint from, ArtPoint to) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x + 20, from.y + 6, to.x - 20, to.y + 6, to.x, to.y);
    p.Stroke(kRein, 1.0);
}

}  // namespace

void PaintSleighTeam(cairo_surface_t* target, double min_line_px) {
    Painter p(target, min_line_px);
    cairo_scale(p.cr(), cairo_image_surface_get_width(target) / kTeamArtWidth,
                cairo_image_surface_get_height(target) / kTeamArtHeight);
    for (const Placement& at : kFarPair) PaintReindeerAt(p, at);
    // Traces: sleigh to the rear pair's belly bands, rear pair's collars to the front pair's.
    PaintTrace(p, FromSleigh(kSleighHitchX, kSleighHitchY), On(kNearPair[1], 2, 2));
    PaintTrace(p, On(kNearPair[1], 18, -4), On(kNearPair[0], 2, 2));
    for (const Placement& at : kNearPair) PaintReindeerAt(p, at);
    cairo_save(p.cr());
    cairo_translate(p.cr(), kSleighLeft, kSleighTop);
    cairo_scale(p.cr(), kSleighScale, kSleighScale);
    PaintSleigh(p);
    cairo_restore(p.cr());
    // One rein runs from the driver's hands over the rear pair's head to the leaders.
    PaintRein(p, FromSleigh(kDriverHandsX, kDriverHandsY), On(kNearPair[1], 40, -25));
    PaintRein(p, On(kNearPair[1], 40, -25), On(kNearPair[0], 40, -25));
}
