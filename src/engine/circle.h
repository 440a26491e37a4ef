#pragma once
// Circles of the play field: colliders and collection ranges.

#include "base/types.h"

namespace pondwick {

struct Circle {
    f32 radius;
    vec2 position;
};

// True when the circles overlap: radius sum strictly greater than the centre distance.
bool circle_collide_check(const Circle* a, const Circle* b);
// True when point lies inside or on the border.
bool circle_has_point_check(const Circle* circle, const vec2* point);

} // namespace pondwick
