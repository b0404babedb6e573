#pragma once

#include "tools/sprite_pair.h"

#include <string>

// Previews for judging the art by eye (never committed): a contact sheet with the
// background, the large sprite stamped over it as the stage does and the small
// sprite over its preview-sized backdrop at 4x; and the background stretched to
// 1920 x 1080, as a wide screen shows it.
void WritePreviews(const std::string& folder, cairo_surface_t* background, const SpritePair& large,
                   const SpritePair& small);
