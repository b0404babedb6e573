#pragma once

#include "tools/painter.h"

struct ReindeerLook {
    uint32_t coat;     // back and flanks
    uint32_t belly;    // underside, lit by the snow below
    uint32_t ruff;     // the pale shaggy throat
    uint32_t legs;
    uint32_t antler;
    uint32_t outline;
    uint32_t harness;
    uint32_t bells;
};

// One reindeer in flight facing right, body centred on the origin, about 80 units
// from hind hoof to muzzle. `gait` (0..1) moves the legs between reaching and
// tucked, so the four of a team never look stamped from one mould.
void PaintReindeer(Painter& p, const ReindeerLook& look, double gait);
