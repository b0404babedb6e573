/*
 * Paints one snowy half-timbered house from back to front, in one of two shapes: gable to the
 * viewer, or the long eaves side. Both shapes start with the chimney, whose foot the later layers
 * hide, then fill the plaster, let PaintFramedWall add timbers, windows and door, and finish with
 * roof and snow. Colours go through Hazed, so far houses fade into the dusk. Random choices come
 * from one shared generator, so adding or removing a draw changes what is painted after it.
 */
#include "tools/house_art.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kHazeColour = 0x7C7C9E;
constexpr uint32_t kBeam = 0x4A332E;
constexpr uint32_t kBarge = 0x3A2A2A;
constexpr uint32_t kSnowLit = 0xF6E6E0;
constexpr uint32_t kSnow = 0xD2D6EA;
constexpr uint32_t kSnowShade = 0x9DA6C8;
constexpr uint32_t kBrick = 0x7E4C46;
constexpr uint32_t kTiles = 0x5E3436;
constexpr uint32_t kGlassDark = 0x4A5478;
constexpr uint32_t kLampInner = 0xFFE7A6;
constexpr uint32_t kLampOuter = 0xF09A44;
constexpr double kBeamWidth = 3.4;

struct Box {
    double left, top, width, height;
};

// Works outwards to inwards: glow, frame, glass, bars, and last the snow on the sill. The box is
// the glass alone, and the frame reaches 1.5 beyond it on each side.
void PaintWindow(Painter& p, const House& h, Box w, bool lit) {
    cairo_t* cr = p.cr();
    // The glow fades to nothing at 1.3 times the longer side, and it weakens with haze: at a haze
    // of 0.4 its peak opacity is 0.45 * 0.6 = 0.27.
    if (lit) {
        // Light spilling onto the plaster around the window.
        p.Paint(RadialGradient(w.left + w.width / 2, w.top + w.height / 2, 0, w.left + w.width / 2,
                               w.top + w.height / 2, std::max(w.width, w.height) * 1.3,
                               {{0, Hazed(0xFFB45A, h.haze), 0.45 * (1 - h.haze)}, {1, 0xFFB45A, 0}}));
    }
    cairo_rectangle(cr, w.left - 1.5, w.top - 1.5, w.width + 3, w.height + 3);
    p.Fill(Hazed(kBeam, h.haze));
    // The glass covers the middle of the beam-coloured rectangle and leaves a border as the frame.
    cairo_rectangle(cr, w.left, w.top, w.width, w.height);
    if (lit) {
        // Lit glass takes half the haze of its surroundings, so lamps still stand out on distant
        // houses.
        p.Fill(RadialGradient(w.left + w.width / 2, w.top + w.height * 0.6, 0, w.left + w.width / 2,
                              w.top + w.height * 0.6, std::max(w.width, w.height) * 0.75,
                              {{0, Hazed(kLampInner, h.haze * 0.5)}, {1, Hazed(kLampOuter, h.haze * 0.5)}}));
    } else {
        p.Fill(Hazed(kGlassDark, h.haze));
    }
    uint32_t bar = Hazed(kBeam, h.haze);
    p.Line(w.left + w.width / 2, w.top, w.left + w.width / 2, w.top + w.height, bar, 1.8);
    p.Line(w.left, w.top + w.height * 0.45, w.left + w.width, w.top + w.height * 0.45, bar, 1.8);
    // A little snow on the sill.
    cairo_move_to(cr, w.left - 3, w.top + w.height + 2);
    cairo_curve_to(cr, w.left, w.top + w.height - 1.5, w.left + w.width, w.top + w.height - 1.5, w.left + w.width + 3,
                   w.top + w.height + 2);
    cairo_close_path(cr);
    p.Fill(Hazed(kSnow, h.haze));
}

// The head is a half circle as wide as the door, so the box must be taller than half its width.
void PaintDoor(Painter& p, const House& h, Box d) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, d.left, d.top + d.height);
    cairo_line_to(cr, d.left, d.top + d.width / 2);
    // With y growing downwards, the arc from pi to 2 pi runs over the top from left to right.
    cairo_arc(cr, d.left + d.width / 2, d.top + d.width / 2, d.width / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, d.left + d.width, d.top + d.height);
    cairo_close_path(cr);
    // The outline is stroked first and the fill then covers its inner half, leaving about 1.5 of
    // the 3.0 visible.
    p.StrokeKeep(Hazed(kBeam, h.haze), 3.0);
    p.Fill(Hazed(0x5C3A2C, h.haze));
    p.Line(d.left + d.width / 2, d.top + 3, d.left + d.width / 2, d.top + d.height, Hazed(0x46291F, h.haze), 1.6);
    p.Ellipse(d.left + d.width * 0.78, d.top + d.height * 0.6, 1.3, 1.3);
    p.Fill(Hazed(0xE8B860, h.haze));
}

// Posts, rails and braces over the plaster of one wall, with windows in some panels.
void PaintFramedWall(Painter& p, const House& h, Box wall, Prng& rng, bool with_door) {
    cairo_t* cr = p.cr();
    uint32_t beam = Hazed(kBeam, h.haze);
    // Panels are about 20 wide, and there are at least two: a wall of 96 gets 5 panels of 19.2.
    int panels = std::max(2, static_cast<int>(std::lround(wall.width / 20)));
    double panel_width = wall.width / panels, floor_height = wall.height / h.floors;
    // The door takes the middle panel of an odd count and the one left of the middle of an even
    // count: panel 2 of 5, panel 1 of 4. Without a door, -1 matches no panel.
    int door_panel = with_door ? panels / 2 - (panels % 2 == 0 ? 1 : 0) : -1;
    // Drawn once, so all the windowless panels of a wall share one pattern.
    bool crosses = rng.Unit() < 0.5;
    for (int floor = 0; floor < h.floors; ++floor) {
        double top = wall.top + floor * floor_height;
        // Floors are counted from the top, so the last one stands on the ground.
        bool ground_floor = floor == h.floors - 1;
        for (int i = 0; i < panels; ++i) {
            double left = wall.left + i * panel_width;
            // Windows alternate like a chessboard from floor to floor. A wall of two panels has a
            // window in both, except where the door goes.
            bool window = (i + floor) % 2 == 1 || panels == 2;
            if (ground_floor && i == door_panel) {
                PaintDoor(p, h, {left + panel_width * 0.18, top + floor_height * 0.22, panel_width * 0.64,
                                 floor_height * 0.78});
            } else if (window) {
                Box w{left + 4.5, top + floor_height * 0.24, panel_width - 9, floor_height * 0.46};
                // About four windows in five are lit. The draw is made only for panels that get a
                // window, so a change to the panel rules also shifts later random choices.
                PaintWindow(p, h, w, rng.Unit() < 0.8);
            } else if (crosses) {
                p.Line(left + 2, top + 2, left + panel_width - 2, top + floor_height - 2, beam, kBeamWidth * 0.85);
                p.Line(left + panel_width - 2, top + 2, left + 2, top + floor_height - 2, beam, kBeamWidth * 0.85);
            } else {
                // Braces lean in towards the middle of the wall.
                bool left_half = left + panel_width / 2 < wall.left + wall.width / 2;
                // x0 is the foot and x1 the head. In the left half the brace climbs to the right,
                // in the right half to the left, and a panel exactly in the middle counts as
                // right.
                double x0 = left_half ? left + 2 : left + panel_width - 2;
                double x1 = left_half ? left + panel_width - 2 : left + 2;
                p.Line(x0, top + floor_height - 2, x1, top + 2, beam, kBeamWidth * 0.85);
            }
        }
        // The rail comes after the panels of its floor and covers the upper ends of their braces.
        p.Line(wall.left, top + 0.8, wall.left + wall.width, top + 0.8, beam, kBeamWidth);
    }
    // One more post than panels, as both wall ends need one. The clamp pulls the outer posts in by
    // 1.5, so the thick beams hardly stick out past the plaster.
    for (int i = 0; i <= panels; ++i) {
        double x = std::clamp(wall.left + i * panel_width, wall.left + 1.5, wall.left + wall.width - 1.5);
        cairo_move_to(cr, x, wall.top);
        cairo_line_to(cr, x, wall.top + wall.height);
    }
    p.Stroke(beam, kBeamWidth);
}

// Fills the path the caller has just built. The gradient runs from `top` to the ground, so a gable
// passes its apex and the shading continues unbroken from gable to wall.
void FillPlaster(Painter& p, const House& h, double top) {
    // The walls face away from the afterglow: cool, with the dusk deepening below.
    p.Fill(LinearGradient(0, top, 0, h.ground,
                          {{0, Hazed(Mix(h.plaster, 0x6A6A90, 0.16), h.haze)},
                           {1, Hazed(Mix(h.plaster, 0x5A5A86, 0.42), h.haze)}}));
}

// Snow lit from the sky at (x0,y0) and in shade at (x1,y1), its plain colour `middle` of the way.
Gradient SnowGradient(const House& h, double x0, double y0, double x1, double y1, double middle) {
    return LinearGradient(x0, y0, x1, y1,
                          {{0, Hazed(kSnowLit, h.haze)},
                           {middle, Hazed(kSnow, h.haze)},
                           {1, Hazed(kSnowShade, h.haze)}});
}

// A thick layer of snow along a roof edge from (x0,y0) to (x1,y1), lumpy on top.
void PaintSnowBand(Painter& p, const House& h, double x0, double y0, double x1, double y1, double thickness,
                   Prng& rng) {
    cairo_t* cr = p.cr();
    double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // The edge turned by a right angle and scaled to length 1. The two ends must differ, or this
    // divides by zero.
    double nx = dy / length, ny = -dx / length;  // points up, away from the roof
    // An edge given from right to left yields a normal pointing down. Flipping it keeps the snow
    // on top in either direction.
    if (ny > 0) nx = -nx, ny = -ny;
    // One lump for about 14 pixels of edge and at least two: a length of 60 gives 4.
    int lumps = std::max(2, static_cast<int>(length / 14));
    // The underside lies 2 pixels inside the roof, so no gap opens between snow and edge.
    cairo_move_to(cr, x0 - nx * 2, y0 - ny * 2);
    for (int i = 0; i <= lumps; ++i) {
        double t = static_cast<double>(i) / lumps;
        double bulge = thickness * rng.Between(0.8, 1.15);
        double x = x0 + dx * t + nx * bulge, y = y0 + dy * t + ny * bulge;
        if (i == 0) {
            cairo_line_to(cr, x, y);
        } else {
            // Both control points sit halfway between neighbouring points and 12 per cent further
            // out, which rounds the snow into a hump.
            double tp = (i - 0.5) / lumps;
            double mx = x0 + dx * tp + nx * bulge * 1.12, my = y0 + dy * tp + ny * bulge * 1.12;
            cairo_curve_to(cr, mx, my, mx, my, x, y);
        }
    }
    cairo_line_to(cr, x1 - nx * 2, y1 - ny * 2);
    cairo_close_path(cr);
    // The gradient crosses the band at its middle, from the outer surface down to the roof edge,
    // so the light follows the slope.
    p.Fill(SnowGradient(h, x0 + dx / 2 + nx * thickness, y0 + dy / 2 + ny * thickness, x0 + dx / 2, y0 + dy / 2, 0.45));
}

// A few short icicles hanging from an eave.
void PaintIcicles(Painter& p, const House& h, double left, double right, double y, Prng& rng) {
    cairo_t* cr = p.cr();
    uint32_t ice = Hazed(0xC6D4EC, h.haze);
    // Spacing is random, so the number of icicles varies. An eave of 14 or less gets none.
    for (double ix = left + 8; ix < right - 6; ix += rng.Between(8, 15)) {
        double length = rng.Between(3, 8);
        cairo_move_to(cr, ix - 1.4, y - 1);
        cairo_line_to(cr, ix + 1.4, y - 1);
        cairo_line_to(cr, ix + 0.2, y + length);
        cairo_close_path(cr);
        p.Fill(ice, 0.85);
    }
}

// `base` and `top` are heights in the picture, with `top` the smaller. The base has to lie inside
// the roof, where the house painted afterwards covers it.
void PaintChimney(Painter& p, const House& h, double x, double base, double top, Prng& rng) {
    cairo_t* cr = p.cr();
    // 12 per cent of the house width, held between 9 and 13: a house 90 wide gets 10.8.
    double width = std::clamp(h.width * 0.12, 9.0, 13.0);
    cairo_rectangle(cr, x - width / 2, top, width, base - top);
    p.Fill(Hazed(kBrick, h.haze));
    // A darker strip over the left 30 per cent gives the stack a shaded side.
    cairo_rectangle(cr, x - width / 2, top, width * 0.3, base - top);
    p.Fill(Hazed(Mix(kBrick, 0x20203A, 0.4), h.haze));
    // Soft smoke drifting off to the right.
    for (int i = 0; i < 9; ++i) {
        // Puffs rise evenly but drift with the square of their number, which bends the plume. The
        // last one, i = 8, is 64 above the top and about 32 to the right, wide and almost
        // transparent.
        double rise = i * 7.0;
        double cx = x + i * i * 0.5 + rng.Between(-1.5, 1.5), cy = top - 8 - rise;
        double radius = 4 + i * 1.3;
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        p.Fill(RadialGradient(cx, cy, 0, cx, cy, radius, {{0, 0xB8B2C4, 0.16 * (1 - i / 9.0)}, {1, 0xB8B2C4, 0}}));
    }
    // Snow cap, rounded and overhanging.
    cairo_move_to(cr, x - width / 2 - 2.5, top + 3);
    cairo_curve_to(cr, x - width / 2 - 3, top - 4, x + width / 2 + 3, top - 5, x + width / 2 + 2.5, top + 3);
    cairo_curve_to(cr, x + width / 4, top + 4.5, x - width / 4, top + 4.5, x - width / 2 - 2.5, top + 3);
    cairo_close_path(cr);
    p.Fill(Hazed(kSnowLit, h.haze));
}

void PaintGableHouse(Painter& p, const House& h, Prng& rng) {
    cairo_t* cr = p.cr();
    double eave = h.ground - h.wall_height, apex_x = h.left + h.width / 2, apex_y = eave - h.roof_height;
    double overhang = 7;
    if (h.chimney_at >= 0) {
        double x = h.left + h.width * h.chimney_at;
        // 0 at the apex and 1 at the wall, so the base lands 6 below the roof line at that spot.
        // With chimney_at 0.75 the slope is 0.5, halfway down the roof.
        double slope = std::abs(x - apex_x) / (h.width / 2);
        PaintChimney(p, h, x, apex_y + slope * h.roof_height + 6, apex_y + h.roof_height * 0.1, rng);
    }
    // Wall and gable triangle join in one path, so a single fill covers both without a seam.
    cairo_rectangle(cr, h.left, eave, h.width, h.wall_height);
    cairo_move_to(cr, h.left, eave);
    cairo_line_to(cr, apex_x, apex_y);
    cairo_line_to(cr, h.left + h.width, eave);
    cairo_close_path(cr);
    FillPlaster(p, h, apex_y);
    // Gable timbers: king post, collar and two braces.
    uint32_t beam = Hazed(kBeam, h.haze);
    // The collar sits 45 per cent of the way up, where the gable is still 55 per cent of its full
    // width. Its half length of 45 per cent therefore ends short of the roof slopes.
    double collar_y = eave - h.roof_height * 0.45, collar_half = h.width / 2 * 0.45;
    p.Line(apex_x, apex_y + 2, apex_x, eave, beam, kBeamWidth);
    p.Line(apex_x - collar_half, collar_y, apex_x + collar_half, collar_y, beam, kBeamWidth);
    p.Line(apex_x, collar_y, apex_x - h.width * 0.28, eave, beam, kBeamWidth * 0.85);
    p.Line(apex_x, collar_y, apex_x + h.width * 0.28, eave, beam, kBeamWidth * 0.85);
    double attic = h.roof_height * 0.28;
    // Painted after the king post, so the window covers the part of the timber behind it.
    PaintWindow(p, h, {apex_x - 5, collar_y + 5, 10, std::min(attic, 13.0)}, rng.Unit() < 0.6);
    PaintFramedWall(p, h, {h.left, eave, h.width, h.wall_height}, rng, true);
    // The heavier beam covers the wall's top rail and marks the foot of the gable.
    p.Line(h.left, eave, h.left + h.width, eave, beam, kBeamWidth * 1.3);
    // Barge boards, then the snow lying along them.
    double slope_dx = h.width / 2 + overhang, slope_dy = h.roof_height * (slope_dx / (h.width / 2));
    // The boards keep the roof's pitch past the wall: with a width of 100 and a roof height of 60,
    // the run is 57 and the drop 60 * 57 / 50 = 68.4, which is 8.4 below the eave.
    cairo_move_to(cr, apex_x - slope_dx, apex_y + slope_dy);
    cairo_line_to(cr, apex_x, apex_y);
    cairo_line_to(cr, apex_x + slope_dx, apex_y + slope_dy);
    p.Stroke(Hazed(kBarge, h.haze), 5.0);
    double thickness = 7 + h.width * 0.03;
    // The two bands overlap by a pixel on each side of the apex, and the ellipse after them rounds
    // off the joint.
    PaintSnowBand(p, h, apex_x - slope_dx, apex_y + slope_dy, apex_x + 1, apex_y - 1, thickness, rng);
    PaintSnowBand(p, h, apex_x - 1, apex_y - 1, apex_x + slope_dx, apex_y + slope_dy, thickness, rng);
    p.Ellipse(apex_x, apex_y - thickness * 0.5, thickness * 0.7, thickness * 0.55);
    p.Fill(Hazed(kSnowLit, h.haze));
}

// The roof is a trapezoid, drawn in inward by `inset` at both ridge ends. Tiles go down first and
// a slightly shorter snow blanket over them, so a dark strip remains visible along the eave.
void PaintEavesHouse(Painter& p, const House& h, Prng& rng) {
    cairo_t* cr = p.cr();
    double eave = h.ground - h.wall_height, ridge = eave - h.roof_height;
    double overhang = 8, inset = h.roof_height * 0.25;
    if (h.chimney_at >= 0) {
        double x = h.left + h.width * h.chimney_at;
        // The foot lies halfway down the roof, hidden later by tiles and snow, and the top stands
        // 45 per cent of the roof height above the ridge.
        PaintChimney(p, h, x, ridge + h.roof_height * 0.5, ridge - h.roof_height * 0.45, rng);
    }
    cairo_rectangle(cr, h.left, eave, h.width, h.wall_height);
    FillPlaster(p, h, eave);
    // Houses 70 wide or less get no door on this side.
    PaintFramedWall(p, h, {h.left, eave, h.width, h.wall_height}, rng, h.width > 70);
    // The tiled roof plane, seen only along its lower edge below the snow.
    double left = h.left - overhang, right = h.left + h.width + overhang;
    cairo_move_to(cr, left, eave + 1);
    cairo_line_to(cr, left + inset, ridge + 2);
    cairo_line_to(cr, right - inset, ridge + 2);
    cairo_line_to(cr, right, eave + 1);
    cairo_close_path(cr);
    p.Fill(Hazed(kTiles, h.haze));
    // The blanket of snow: lumpy along the ridge, lit there by the sky, and
    // sagging over the eave in soft rolls.
    double snow_bottom = eave - 4;
    // The sideways run of the slanted roof end between ridge and snow bottom. With a roof height
    // of 40 and an inset of 10 it is 10 * 36 / 40 = 9, so the snow's corner lies on the same
    // slant, 1 in from the roof's corner.
    double side = inset * (snow_bottom - ridge) / (eave - ridge);
    cairo_move_to(cr, left + (inset - side), snow_bottom);
    cairo_line_to(cr, left + inset, ridge);
    double x = left + inset;
    while (x < right - inset - 1) {
        // The limit makes the last lump end exactly at the ridge's end, which also ends the loop.
        double next = std::min(x + rng.Between(14, 24), right - inset);
        double lift = rng.Between(2, 4);
        cairo_curve_to(cr, x + (next - x) * 0.3, ridge - lift, x + (next - x) * 0.7, ridge - lift, next, ridge);
        x = next;
    }
    cairo_line_to(cr, right - (inset - side), snow_bottom);
    x = right - (inset - side);
    double end = left + (inset - side);
    // The lower edge is walked from right to left so that the whole blanket is one closed outline.
    while (x > end + 1) {
        double next = std::max(x - rng.Between(12, 22), end);
        double sag = rng.Between(2.5, 5);
        // The curve reaches three quarters of `sag`, at most 3.75, so the rolls stay just above
        // the eave.
        cairo_curve_to(cr, x - (x - next) * 0.2, snow_bottom + sag, next + (x - next) * 0.2, snow_bottom + sag, next,
                       snow_bottom);
        x = next;
    }
    cairo_close_path(cr);
    p.Fill(SnowGradient(h, 0, ridge - 4, 0, snow_bottom + 4, 0.35));
    // The dormer comes after the blanket because it stands in front of the snow. Its two snow
    // bands meet above the middle and serve as its roof.
    if (h.width > 80) {
        // A dormer with its own small lit window.
        double dx = h.left + h.width * 0.5, dw = 16, dy = eave - h.roof_height * 0.5;
        cairo_rectangle(cr, dx - dw / 2, dy, dw, h.roof_height * 0.36);
        p.Fill(Hazed(h.plaster, h.haze + 0.1));
        PaintWindow(p, h, {dx - 4.5, dy + 3.5, 9, 8}, true);
        PaintSnowBand(p, h, dx - dw / 2 - 4, dy + 1, dx + 1, dy - 9, 5, rng);
        PaintSnowBand(p, h, dx - 1, dy - 9, dx + dw / 2 + 4, dy + 1, 5, rng);
    }
    uint32_t barge = Hazed(kBarge, h.haze);
    p.Line(left, eave + 2, right, eave + 2, barge, 3.4);
    // Icicles come last, with their roots overlapping the eave board.
    PaintIcicles(p, h, left, right, eave + 3, rng);
}

}  // namespace

// Moves a colour towards the haze colour by the given share. The clamp matters for callers that
// add to a house's haze, as the dormer does.
uint32_t Hazed(uint32_t rgb, double haze) { return Mix(rgb, kHazeColour, std::clamp(haze, 0.0, 1.0)); }

void PaintHouse(Painter& p, const House& house, Prng& rng) {
    if (house.facing == RoofFacing::Gable) {
        PaintGableHouse(p, house, rng);
    } else {
        PaintEavesHouse(p, house, rng);
    }
}
