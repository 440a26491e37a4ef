#pragma once
// The creature at a glance: a pool of warm light and a light ring on the ground under it (the pool
// strongest on the night level, where it lights the dark field), and a bobbing pin over it
// while the level opens and while it stands behind the mistress, where her figure would hide it.

#include "base/types.h"

namespace pondwick {

struct Level;

// Adds the pool and the ring (on the ground buffer, under every figure) and the pin (over the
// interface, hidden).
void level_hero_init(Level* level);
// How strongly the opening pin shows: 1 through the countdown and the first seconds of play,
// then fading to 0.
f32 level_hero_intro_alpha_get(const Level* level);
// Every level step: the pool and the ring follow the creature's feet; the pin shows over it while
// the level opens and while the mistress's figure covers it from the front.
void level_hero_tick(Level* level);

} // namespace pondwick
