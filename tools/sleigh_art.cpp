/*
 * Draws the loaded sleigh and its driver in one fixed coordinate space, with y growing downwards.
 * Each part is painted over the ones before it, so shapes run on underneath their neighbours and
 * rely on the later part to hide the loose ends. Within a part the same holds: a wide dark stroke
 * goes down first and the fill or a narrower stroke leaves only its rim. Moving a shape or
 * changing the order can expose an edge that is now covered.
 */
#include "tools/sleigh_art.h"

namespace {

// Colours are 0xRRGGBB. The Shade colours serve as the dark ends of gradients, so change each
// together with its brighter partner.
constexpr uint32_t kOutline = 0x2A1714;
constexpr uint32_t kSleighRed = 0xC2262B;
constexpr uint32_t kSleighShade = 0x7E1520;
constexpr uint32_t kGold = 0xEBBB4E;
constexpr uint32_t kRunner = 0x7A92B4;
constexpr uint32_t kRunnerLight = 0xC4D2E4;
constexpr uint32_t kRunnerOutline = 0x262C3C;
constexpr uint32_t kSuitRed = 0xD22C2C;
constexpr uint32_t kSuitShade = 0x8E1A22;
constexpr uint32_t kFur = 0xF4F1EA;
constexpr uint32_t kSkin = 0xF2C3A2;
constexpr uint32_t kSack = 0x2F7D3C;
constexpr uint32_t kSackShade = 0x1C5128;

void PaintLoad(Painter& p) {
    cairo_t* cr = p.cr();
    // Candy cane leaning out of the sack.
    cairo_move_to(cr, 26, 62);
    cairo_line_to(cr, 21, 38);
    cairo_curve_to(cr, 19, 30, 11, 31, 12, 38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept through both strokes, wide before narrow, which leaves a dark rim of 1 unit
    // on each side.
    p.StrokeKeep(kOutline, 6.4);
    p.StrokeKeep(0xF6F0EA, 4.4);
    static const double kDashes[] = {2.4, 2.4};
    cairo_set_dash(cr, kDashes, 2, 0);
    p.Stroke(0xD0202A, 4.4);
    // The dash pattern belongs to the context, so without this reset every later stroke would come
    // out broken.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Teddy bear peeping out.
    p.Ellipse(44, 44, 6.5, 6);
    p.StrokeKeep(kOutline, 1.6);
    p.Fill(0xA8703C);
    for (double ear : {38.5, 49.5}) {
        p.Ellipse(ear, 38.5, 2.6, 2.6);
        p.StrokeKeep(kOutline, 1.4);
        p.Fill(0xA8703C);
    }
    p.Ellipse(46.5, 46.5, 2.6, 2.0);
    p.Fill(0xE0BE8E);
    p.Ellipse(42.5, 42.5, 0.9, 0.9);
    p.Fill(kOutline);
    p.Ellipse(47.5, 45.5, 1.0, 0.8);
    p.Fill(kOutline);
    // A wrapped present, tilted.
    cairo_save(cr);
    // The present is drawn around its own origin, then turned about 17 degrees anticlockwise. The
    // transform must be undone before the sack, or that would be shifted and tilted too.
    cairo_translate(cr, 30, 46);
    cairo_rotate(cr, -0.3);
    cairo_rectangle(cr, -7, -7, 14, 13);
    p.StrokeKeep(kOutline, 1.6);
    p.Fill(0x3C63B8);
    p.Line(0, -7, 0, 6, 0xF2CF52, 2.6);
    p.Line(-7, -1, 7, -1, 0xF2CF52, 2.6);
    // Both loops of the bow gather in one path and are filled together.
    p.Ellipse(-2.5, -9, 2.5, 1.8);
    p.Ellipse(2.5, -9, 2.5, 1.8);
    p.Fill(0xF2CF52);
    cairo_restore(cr);
    // The sack itself, gathered at the top.
    cairo_move_to(cr, 18, 96);
    cairo_curve_to(cr, 8, 84, 10, 60, 22, 54);
    cairo_curve_to(cr, 30, 50, 48, 50, 56, 56);
    cairo_curve_to(cr, 62, 66, 62, 86, 56, 96);
    cairo_close_path(cr);
    p.StrokeKeep(kOutline, 2.0);
    // Only x varies between the end points, so the shading runs across the sack, dark at both
    // sides. This fill also covers the foot of the cane and the lower part of the present.
    p.Fill(LinearGradient(10, 0, 60, 0, {{0, kSackShade}, {0.45, kSack}, {1, kSackShade}}));
    cairo_move_to(cr, 24, 60);
    cairo_curve_to(cr, 28, 70, 26, 80, 22, 88);
    cairo_move_to(cr, 44, 58);
    cairo_curve_to(cr, 40, 66, 42, 74, 46, 80);
    p.Stroke(kSackShade, 1.6);
    cairo_move_to(cr, 21, 55);
    cairo_curve_to(cr, 32, 58, 46, 58, 56, 55);
    p.Stroke(0xC99A4A, 2.2);
}

void PaintDriver(Painter& p) {
    cairo_t* cr = p.cr();
    // Coat.
    cairo_move_to(cr, 56, 100);
    cairo_curve_to(cr, 53, 82, 56, 68, 64, 63);
    cairo_curve_to(cr, 72, 58, 82, 61, 86, 69);
    cairo_curve_to(cr, 90, 78, 90, 90, 88, 100);
    cairo_close_path(cr);
    p.StrokeKeep(kOutline, 2.0);
    // The coat ends at y = 100, just below the sleigh's rim at 98, so the body painted later hides
    // its lower edge.
    p.Fill(LinearGradient(54, 0, 90, 0, {{0, kSuitShade}, {0.6, kSuitRed}, {1, kSuitShade}}));
    p.Line(56, 90, 89, 90, kOutline, 4.2);
    // At 4.8 high the buckle stands slightly proud of the 4.2 wide belt.
    cairo_rectangle(cr, 76, 87.6, 5, 4.8);
    p.Fill(kGold);
    // Face, beard and cap.
    p.Ellipse(72, 50, 7, 7);
    p.StrokeKeep(kOutline, 1.6);
    p.Fill(kSkin);
    cairo_move_to(cr, 64, 50);
    cairo_curve_to(cr, 62, 60, 65, 70, 73, 73);
    cairo_curve_to(cr, 82, 69, 82, 60, 80, 52);
    cairo_curve_to(cr, 78, 56, 74, 55, 72, 53);
    cairo_curve_to(cr, 70, 55, 66, 55, 64, 50);
    cairo_close_path(cr);
    // The beard goes over the face, so its upper edge shapes how much skin still shows.
    p.StrokeKeep(kOutline, 1.4);
    p.Fill(kFur);
    p.Ellipse(79, 51, 2.0, 1.7);
    p.Fill(0xE48C7E);
    p.Ellipse(75.5, 47.5, 1.0, 1.1);
    p.Fill(kOutline);
    cairo_move_to(cr, 64, 45);
    cairo_curve_to(cr, 64, 36, 70, 33, 76, 36);
    cairo_curve_to(cr, 68, 33, 58, 35, 52, 43);
    cairo_line_to(cr, 64, 46);
    cairo_close_path(cr);
    cairo_move_to(cr, 64, 45);
    cairo_curve_to(cr, 66, 37, 75, 35, 80, 44);
    cairo_close_path(cr);
    // The cap's trailing end and its crown form one path, so both outlines are down before either
    // is filled.
    p.StrokeKeep(kOutline, 1.6);
    p.Fill(kSuitRed);
    // The brim lies over the cap's lower edge: 5.6 under 4.0 leaves a rim of 0.8 on each side.
    p.Line(64, 45, 80, 44, kOutline, 5.6);
    p.Line(64, 45, 80, 44, kFur, 4.0);
    p.Ellipse(51, 44, 3.4, 3.4);
    p.StrokeKeep(kOutline, 1.2);
    p.Fill(kFur);
}

void PaintArm(Painter& p) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 78, 68);
    // The sleeve, cuff and mitten are all placed relative to the hand point, so changing those
    // constants moves them together, while the shoulder stays fixed at (78, 68).
    cairo_curve_to(cr, 84, 76, 88, 80, kDriverHandsX - 4, kDriverHandsY + 1);
    p.StrokeKeep(kOutline, 8.6);
    p.Stroke(kSuitRed, 6.6);
    p.Line(kDriverHandsX - 6, kDriverHandsY + 2.5, kDriverHandsX - 5, kDriverHandsY - 3, kFur, 3.2);
    p.Ellipse(kDriverHandsX, kDriverHandsY, 3.2, 3.0);
    p.StrokeKeep(kOutline, 1.2);
    p.Fill(0x2E5E34);
}

void PaintBody(Painter& p) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 22, 66);
    cairo_curve_to(cr, 13, 66, 10, 76, 16, 84);
    cairo_curve_to(cr, 22, 94, 20, 114, 34, 122);
    cairo_curve_to(cr, 42, 126, 90, 126, 102, 122);
    cairo_curve_to(cr, 114, 116, 118, 100, 116, 92);
    cairo_curve_to(cr, 115, 84, 120, 76, 127, 77);
    cairo_curve_to(cr, 133, 78, 133, 87, 127, 88);
    cairo_curve_to(cr, 122, 89, 114, 94, 106, 98);
    cairo_line_to(cr, 48, 98);
    cairo_curve_to(cr, 42, 98, 40, 78, 37, 70);
    cairo_curve_to(cr, 34, 64, 28, 65, 22, 66);
    cairo_close_path(cr);
    p.StrokeKeep(kOutline, 2.4);
    // The red holds to 55 percent of the height, about y = 98, which is the level of the rim; the
    // side panel below darkens towards the bottom.
    p.Fill(LinearGradient(0, 64, 0, 126, {{0, kSleighRed}, {0.55, kSleighRed}, {1, kSleighShade}}));
    // Gold trim along the rim and a scroll on the side panel.
    cairo_move_to(cr, 20, 70);
    cairo_curve_to(cr, 28, 68, 34, 70, 37, 76);
    cairo_move_to(cr, 48, 101.5);
    cairo_line_to(cr, 106, 101.5);
    cairo_curve_to(cr, 114, 98, 120, 92, 125, 91);
    p.Stroke(kGold, 2.2);
    cairo_move_to(cr, 34, 114);
    cairo_curve_to(cr, 50, 104, 66, 122, 80, 110);
    cairo_curve_to(cr, 88, 104, 98, 106, 98, 113);
    cairo_curve_to(cr, 98, 118, 91, 118, 91, 114);
    p.Stroke(kGold, 2.0);
    p.Ellipse(28, 96, 3, 3);
    p.Fill(kGold);
}

void PaintRunners(Painter& p) {
    cairo_t* cr = p.cr();
    // Stroke consumes the path, so the curve is rebuilt for the second, narrower pass.
    auto runner = [&] {
        cairo_move_to(cr, 22, 134);
        cairo_curve_to(cr, 20, 140, 26, 141, 32, 141);
        cairo_line_to(cr, 110, 141);
        cairo_curve_to(cr, 128, 141, 140, 134, 139, 122);
        cairo_curve_to(cr, 138, 112, 125, 111, 125, 119);
        cairo_curve_to(cr, 125, 125, 132, 126, 133, 121);
    };
    // The struts come before the runner, whose thick line covers their feet at y = 140. Their tops
    // at 122 disappear under the body.
    for (double x : {38.0, 70.0, 100.0}) {
        p.Line(x, 122, x, 140, kRunnerOutline, 5.0);
        p.Line(x, 122, x, 140, kRunner, 3.0);
    }
    runner();
    p.Stroke(kRunnerOutline, 6.2);
    runner();
    p.Stroke(kRunner, 4.0);
    // A thin light line along the top of the runner: the 4 unit stroke centred on y = 141 begins
    // at 139, where this one begins too.
    cairo_move_to(cr, 34, 139.6);
    cairo_line_to(cr, 108, 139.6);
    p.Stroke(kRunnerLight, 1.2);
}

}  // namespace

void PaintSleigh(Painter& p) {
    // The load and driver come before the body so that they sit inside it, and the arm comes last
    // so that it reaches out over the front.
    PaintLoad(p);
    PaintDriver(p);
    PaintRunners(p);
    PaintBody(p);
    PaintArm(p);
}
