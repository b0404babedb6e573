#pragma once

#include "tools/stereo_loop.h"

// Adds a small warm room to the loop. The reverb runs twice round the loop and
// keeps only the second pass, so the echoes of the end fall onto the start just
// as they will when the sound repeats.
void AddRoomReverb(StereoLoop& loop, double wet);
