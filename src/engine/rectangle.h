#pragma once
// Axis-aligned rectangles (x, y, w, h; y down) for interface hit tests and spawn areas.

#include "base/types.h"

#include <SDL2/SDL.h>

namespace pondwick {

// Left and top edges inside, right and bottom edges outside; NaN points are outside.
bool rectangle_has_point(const SDL_FRect* rectangle, const vec2* point);
// True when the rectangles intersect.
bool rectangle_collide(const SDL_FRect* a, const SDL_FRect* b);
// True when they intersect; out receives the intersection.
bool rectangle_collide_intersection(const SDL_FRect* a, const SDL_FRect* b, SDL_FRect* out);

} // namespace pondwick
