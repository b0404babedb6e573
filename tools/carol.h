#pragma once

#include "tools/stereo_loop.h"

// The first line of "Deck the Halls" (traditional), four bars of four beats that
// fill the loop exactly, on a soft bell with a gentle bass and chords, over sleigh
// bells shaken on every eighth note.
StereoLoop PerformCarol(int frames, double rate);
