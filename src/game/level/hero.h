#pragma once
// The creature at a glance: a warm light ring on the ground under it, and a pin over it while it
// stands behind the mistress, where her figure would hide it.

namespace pondwick {

struct Level;

// Adds the ring (on the ground buffer, under every figure) and the pin (over the interface, hidden).
void level_hero_init(Level* level);
// Every level step: the ring follows the creature's feet; the pin shows over it while the
// mistress's figure covers it from the front.
void level_hero_tick(Level* level);

} // namespace pondwick
