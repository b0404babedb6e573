/*
 * Draws a reindeer from fixed coordinates, with y growing downwards, in whatever transform the
 * painter has. The legs are blended from pairs of poses, turned into tapered outlines and painted
 * first; the figure, harness and antlers then go over them. Most shapes are stroked in the outline
 * colour and then filled or stroked narrower on top, so only a rim of the dark line remains. The
 * paint order therefore decides what hides what.
 */
#include "tools/reindeer_art.h"

#include <cmath>

namespace {

struct Point {
    double x, y;
};

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

struct Leg {
    Point top, knee, fetlock, hoof;
};

// Blends joint positions, not angles, so segment lengths shift a little between the poses.
Leg Blend(const Leg& a, const Leg& b, double t) {
    return {Lerp(a.top, b.top, t), Lerp(a.knee, b.knee, t), Lerp(a.fetlock, b.fetlock, t), Lerp(a.hoof, b.hoof, t)};
}

// Reaching and tucked poses; `gait` blends between them.
const Leg kFrontReach{{14, 3}, {27, 13}, {37, 17}, {42, 16}};
const Leg kFrontTuck{{13, 4}, {26, 16}, {20, 26}, {17, 29}};
const Leg kHindReach{{-16, 0}, {-29, 13}, {-40, 15}, {-44, 13}};
const Leg kHindTuck{{-15, 2}, {-22, 17}, {-31, 23}, {-35, 24}};

// A limb as one closed outline, wide at the body and slender at the hoof.
void LimbPath(cairo_t* cr, const Leg& leg, double thigh) {
    const Point points[] = {leg.top, leg.knee, leg.fetlock, leg.hoof};
    const double half_widths[] = {thigh, 2.3, 1.6, 1.9};
    constexpr int n = 4;
    Point left[n], right[n];
    for (int i = 0; i < n; ++i) {
        // The direction at a joint runs from the joint before it to the joint after; the two ends
        // use themselves and their one neighbour. Those two points must differ, or the length is
        // zero and the division fails.
        Point a = points[i > 0 ? i - 1 : i], b = points[i < n - 1 ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // For the knee of kFrontReach the direction is (23, 14) and the normal about (-0.52,
        // 0.85), so a half width of 2.3 puts the left point near (25.8, 15.0).
        Point normal{-dy / length, dx / length};
        left[i] = {points[i].x + normal.x * half_widths[i], points[i].y + normal.y * half_widths[i]};
        right[i] = {points[i].x - normal.x * half_widths[i], points[i].y - normal.y * half_widths[i]};
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = n - 1; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

void PaintLeg(Painter& p, const Leg& leg, uint32_t coat, uint32_t legs, uint32_t outline, double thigh) {
    cairo_t* cr = p.cr();
    LimbPath(cr, leg, thigh);
    // The stroke straddles the edge and the fill hides its inner half, leaving 1.5 units showing
    // at this width.
    p.StrokeKeep(outline, 3.0);
    // The coat colour holds for the first 35 percent of the way from top to hoof, then turns into
    // the leg colour by 60 percent.
    p.Fill(LinearGradient(leg.top.x, leg.top.y, leg.hoof.x, leg.hoof.y, {{0.0, coat}, {0.35, coat}, {0.6, legs}}));
    // The hoof is a thick line over the last 70 percent of the lowest segment; its width of 3.8 is
    // twice the limb's half width at the end.
    Point heel = Lerp(leg.fetlock, leg.hoof, 0.3);
    p.Line(heel.x, heel.y, leg.hoof.x, leg.hoof.y, outline, 3.8);
}

void BodyPath(cairo_t* cr) {
    cairo_move_to(cr, -21, -6);
    cairo_curve_to(cr, -14, -13, 4, -13, 13, -11);
    cairo_curve_to(cr, 22, -9, 27, 0, 22, 8);
    cairo_curve_to(cr, 14, 13, -8, 13, -17, 10);
    cairo_curve_to(cr, -25, 7, -27, -2, -21, -6);
    cairo_close_path(cr);
}

void NeckPath(cairo_t* cr) {
    cairo_move_to(cr, 6, -10);
    cairo_curve_to(cr, 13, -17, 18, -24, 22, -30);
    cairo_line_to(cr, 32, -27);
    cairo_curve_to(cr, 30, -18, 27, -6, 20, 4);
    cairo_close_path(cr);
}

void HeadPath(cairo_t* cr) {
    cairo_move_to(cr, 22, -32);
    cairo_curve_to(cr, 27, -38, 36, -37, 41, -32);
    cairo_curve_to(cr, 46, -29, 49, -25, 46, -23);
    cairo_curve_to(cr, 41, -22, 34, -23, 28, -25);
    cairo_curve_to(cr, 24, -27, 21, -29, 22, -32);
    cairo_close_path(cr);
}

void EarPath(cairo_t* cr) {
    cairo_move_to(cr, 26, -33);
    cairo_curve_to(cr, 22, -37, 18, -38, 15, -37);
    cairo_curve_to(cr, 18, -33, 22, -31, 26, -31);
    cairo_close_path(cr);
}

// Body, neck, head and ear as one figure: every outline first, then every fill,
// so the outline runs only around the whole.
void PaintFigure(Painter& p, const ReindeerLook& look) {
    cairo_t* cr = p.cr();
    for (auto path : {BodyPath, NeckPath, HeadPath, EarPath}) {
        path(cr);
        p.Stroke(look.outline, 4.0);
    }
    // This small ellipse at the rump goes in before the body fill, which then covers its inner
    // side.
    p.Ellipse(-23, -6.5, 3, 2);
    p.StrokeKeep(look.outline, 2.4);
    p.Fill(look.ruff);
    BodyPath(cr);
    p.Fill(LinearGradient(0, -12, 0, 12, {{0.0, look.coat}, {0.5, look.coat}, {1.0, look.belly}}));
    for (auto path : {NeckPath, HeadPath}) {
        path(cr);
        p.Fill(look.coat);
    }
    // Haunch, to model the body.
    cairo_move_to(cr, -11, -10);
    cairo_curve_to(cr, -5, -5, -6, 3, -11, 8);
    p.Stroke(Mix(look.coat, look.outline, 0.3), 1.4);
    // Shaggy pale throat.
    cairo_move_to(cr, 31, -25);
    cairo_curve_to(cr, 29, -16, 27, -7, 21, 2);
    cairo_curve_to(cr, 20, -2, 23, -5, 21, -8);
    cairo_curve_to(cr, 25, -11, 24, -15, 27, -17);
    cairo_curve_to(cr, 26, -20, 29, -22, 31, -25);
    cairo_close_path(cr);
    p.Fill(look.ruff);
    p.Ellipse(46.5, -24.8, 2.3, 2.0);
    p.Fill(look.outline);
    p.Ellipse(33, -31.5, 1.5, 1.5);
    p.Fill(look.outline);
    // The ear is filled after the head and gets a thin line of its own, as the same coat colour
    // would otherwise merge the two.
    EarPath(cr);
    p.StrokeKeep(look.outline, 1.2);
    p.Fill(look.coat);
}

void PaintAntler(Painter& p, const ReindeerLook& look) {
    cairo_t* cr = p.cr();
    // Each Stroke consumes the path, so it is built twice. All five curves share one path: the
    // whole dark line lies under the whole light one, and no outline cuts across where the
    // branches meet.
    auto path = [&] {
        cairo_move_to(cr, 27, -35);
        cairo_curve_to(cr, 25, -44, 18, -50, 9, -53);
        cairo_move_to(cr, 24.5, -43);
        cairo_curve_to(cr, 28, -46, 30, -49, 30, -52);
        cairo_move_to(cr, 18.5, -49);
        cairo_curve_to(cr, 20, -52, 21, -55, 20, -58);
        cairo_move_to(cr, 12, -52);
        cairo_curve_to(cr, 11, -55, 10, -57, 8, -59);
        cairo_move_to(cr, 26.5, -37.5);
        cairo_curve_to(cr, 30, -38, 32, -40, 33, -42);
    };
    path();
    p.Stroke(look.outline, 4.4);
    path();
    p.Stroke(look.antler, 2.4);
}

void PaintHarness(Painter& p, const ReindeerLook& look) {
    cairo_t* cr = p.cr();
    // Collar across the base of the neck, hung with bells.
    cairo_move_to(cr, 13, -14);
    cairo_curve_to(cr, 16, -8, 19, -3, 21, 2);
    p.StrokeKeep(look.outline, 5.0);
    p.Stroke(look.harness, 3.4);
    for (double t : {0.2, 0.55, 0.9}) {
        // The bells follow a straight line beside the collar: t = 0.2 puts one at (16.9, -8.8) and
        // t = 0.9 at (21.8, 2.4).
        p.Ellipse(14 + 7 * t + 1.5, -14 + 16 * t + 2, 1.8, 1.8);
        p.StrokeKeep(look.outline, 0.8);
        p.Fill(look.bells);
    }
    // Belly band.
    cairo_move_to(cr, 1, -12);
    cairo_curve_to(cr, 4, -5, 4, 5, 1, 12);
    p.StrokeKeep(look.outline, 4.2);
    p.Stroke(look.harness, 2.6);
}

}  // namespace

void PaintReindeer(Painter& p, const ReindeerLook& look, double gait) {
    // The far legs are darkened 35 percent towards the outline, so they recede behind the near
    // pair.
    uint32_t far_coat = Mix(look.coat, look.outline, 0.35);
    uint32_t far_legs = Mix(look.legs, look.outline, 0.35);
    // At gait 0 this leg is fully tucked and the other three fully reaching. At gait 1 it has gone
    // 60 percent of the way to reaching, while the near front leg is 70 percent tucked, the far
    // hind leg half and the near hind leg 60 percent.
    PaintLeg(p, Blend(kFrontTuck, kFrontReach, gait * 0.6), far_coat, far_legs, look.outline, 3.6);
    PaintLeg(p, Blend(kHindTuck, kHindReach, 1 - gait * 0.5), far_coat, far_legs, look.outline, 4.6);
    PaintLeg(p, Blend(kFrontReach, kFrontTuck, gait * 0.7), look.coat, look.legs, look.outline, 4.0);
    PaintLeg(p, Blend(kHindReach, kHindTuck, gait * 0.6), look.coat, look.legs, look.outline, 5.2);
    PaintFigure(p, look);
    PaintHarness(p, look);
    PaintAntler(p, look);
}
