#pragma once

#include "framework/bmp_codec.h"

#include <cairo.h>

#include <string>

// Saves a finished picture as a BMP file in the given form, through the
// framework's bitmap, the same code that reads it back in the saver.
void SavePicture(cairo_surface_t* picture, TPixelFormat format, const std::string& path);
