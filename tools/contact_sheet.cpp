/*
 * Composes pictures for judging the art and saves them as two PNG files. Stretched makes scaled
 * copies, sprites are stamped on those copies so the background itself stays untouched, and Place
 * lays the results out on one grey sheet.
 */
#include "tools/contact_sheet.h"

namespace {

Surface Stretched(cairo_surface_t* source, int width, int height) {
    Surface result = NewSurface(width, height);
    cairo_t* cr = cairo_create(result.get());
    // The scale must be set before the source, because cairo fixes the source's position with the
    // transformation in force at that moment.
    cairo_scale(cr, static_cast<double>(width) / cairo_image_surface_get_width(source),
                static_cast<double>(height) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cr, source, 0, 0);
    // The stage stretches with nearest-neighbour sampling.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return result;
}

void Place(cairo_t* cr, cairo_surface_t* picture, double x, double y) {
    cairo_set_source_surface(cr, picture, x, y);
    cairo_paint(cr);
}

}  // namespace

void WritePreviews(const std::string& folder, cairo_surface_t* background, const SpritePair& large,
                   const SpritePair& small) {
    // The large sprite over the sky and over the roofs; the small one over a
    // preview-sized copy of the background, at 4x.
    Surface scene = Stretched(background, 640, 480);
    // At 640 x 480 the copy has the background's own size, so the large sprite appears at its true
    // scale.
    StampSprite(scene.get(), large, 40, 120);
    StampSprite(scene.get(), large, 330, 260);
    Surface preview = Stretched(background, 152, 112);
    // The sprite is stamped before the enlargement, so its pixels and those of the backdrop grow
    // together.
    StampSprite(preview.get(), small, 20, 30);
    Surface preview_zoomed = Stretched(preview.get(), 152 * 4, 112 * 4);
    Surface mask_zoomed = Stretched(large.mask.get(), 280 * 2, 150 * 2);
    Surface image_zoomed = Stretched(large.image.get(), 280 * 2, 150 * 2);

    // The right column holds 152 * 4 = 608 pixels, and the lower row holds pictures 300 high, with
    // gaps of 16 between.
    Surface sheet = NewSurface(640 + 16 + 608, 480 + 16 + 300);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_paint(cr);
    Place(cr, scene.get(), 0, 0);
    Place(cr, preview_zoomed.get(), 656, 0);
    // The lower row starts at 480 + 16 = 496. The image is 560 wide, so the mask follows at 576.
    Place(cr, image_zoomed.get(), 0, 496);
    Place(cr, mask_zoomed.get(), 576, 496);
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet.get(), (folder + "/contact_sheet.png").c_str());

    Surface wide = Stretched(background, 1920, 1080);
    cairo_surface_write_to_png(wide.get(), (folder + "/background_1920x1080.png").c_str());
}
