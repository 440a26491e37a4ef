/*
 * Tests a point against one rectangle with plain comparisons, and leaves rectangle pairs to SDL's
 * float intersection functions.
 */
#include "engine/rectangle.h"

namespace pondwick {

bool rectangle_has_point(const SDL_FRect* rectangle, const vec2* point)
{
    f32 x = (*point)[0];
    f32 y = (*point)[1];
    // With x 10 and w 5, 10 hits and 15 misses, so a width of 0 holds no point.
    return x >= rectangle->x && x < rectangle->x + rectangle->w && y >= rectangle->y && y < rectangle->y + rectangle->h;
}

bool rectangle_collide(const SDL_FRect* a, const SDL_FRect* b)
{
    return SDL_HasIntersectionF(a, b) == SDL_TRUE;
}

bool rectangle_collide_intersection(const SDL_FRect* a, const SDL_FRect* b, SDL_FRect* out)
{
    return SDL_IntersectFRect(a, b, out) == SDL_TRUE;
}

} // namespace pondwick
