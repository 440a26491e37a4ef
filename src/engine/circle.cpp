#include "engine/circle.h"

#include <cmath>

namespace pondwick {

// Differences in float, squares summed and rooted in double, back to float.
static f32 _circle_distance(const vec2 a, const vec2 b)
{
    f32 dx = a[0] - b[0];
    f32 dy = a[1] - b[1];
    f64 squared = static_cast<f64>(dx) * dx + static_cast<f64>(dy) * dy;
    return static_cast<f32>(std::sqrt(squared));
}

bool circle_collide_check(const Circle* a, const Circle* b)
{
    f32 radii = a->radius + b->radius;
    return radii > _circle_distance(a->position, b->position);
}

bool circle_has_point_check(const Circle* circle, const vec2* point)
{
    return circle->radius >= _circle_distance(circle->position, *point);
}

} // namespace pondwick
