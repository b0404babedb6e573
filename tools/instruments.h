#pragma once

#include "tools/prng.h"
#include "tools/stereo_loop.h"

// The voices of the tune, each adding one note into the loop at `start` seconds.

// Soft bell for the melody and the chords: a few decaying partials, the upper ones
// slightly inharmonic and short, damped gently once the note's time is over.
void AddBellNote(StereoLoop& loop, double start, double duration, double frequency, double gain, double pan);

// Round, soft bass under the tune.
void AddBassNote(StereoLoop& loop, double start, double duration, double frequency, double gain);

// One shake of a strap of sleigh bells: a quick burst of many tiny bells, each
// with its own pitch and place, and a breath of filtered noise.
void AddSleighBellShake(StereoLoop& loop, double start, double gain, Prng& rng);
