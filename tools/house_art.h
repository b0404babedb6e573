#pragma once

#include "tools/painter.h"
#include "tools/prng.h"

enum class RoofFacing { Gable, Eaves };

// One snow-laden half-timbered house, in picture coordinates.
struct House {
    double left, width, ground;
    double wall_height, roof_height;
    RoofFacing facing;
    int floors;
    uint32_t plaster;
    double chimney_at;  // across the width, 0..1; negative: no chimney
    double haze;        // 0 close by, more for houses further back in the dusk
};

void PaintHouse(Painter& p, const House& house, Prng& rng);

// The colour a far object takes on in the evening haze.
uint32_t Hazed(uint32_t rgb, double haze);
