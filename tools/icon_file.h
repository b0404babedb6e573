#pragma once

#include "tools/icon_art.h"

#include <string>

// An .ico file holding the one 32 x 32, 4-bit image: directory, DIB header
// (twice the height, for the colour and mask bitmaps), 16-entry palette, the
// colour bitmap and the 1-bit AND mask, rows bottom-up.
void WriteIconFile(const std::string& path, const IndexedIcon& icon);
