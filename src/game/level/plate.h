#pragma once
// A plate of the level's interface: the kit's dark panel made solid, so no pickup or leaf shows
// through it, on a soft dark shadow that lifts it off the field.

#include "ecs/entities/entity_panel.h"

namespace pondwick {

inline constexpr u32 LEVEL_PLATE_SHADOW_COUNT = 3;

// The panel, the solid fill of its window and the strips of shadow beside and under it.
struct LevelPlate {
    EntityPanel panel;
    EntityID shadow[LEVEL_PLATE_SHADOW_COUNT];
    EntityID fill;
};

// Marks the record as holding no plate: deleting it then does nothing.
void level_plate_none_set(LevelPlate* plate);
// Adds a plate covering `rect` (BUFFER_INTERFACE units) with its panel at depth z: its shadow
// just behind, its fill just in front; its words go in front of both with a z below z - 0.01.
void level_plate_add(LevelPlate* out, Ecs* ecs, const vec4* rect, f32 z);
// Moves and resizes the plate, its fill and its shadow to `rect`.
void level_plate_rect_set(const LevelPlate* plate, Ecs* ecs, const vec4* rect);
// Fades the whole plate: 1 shows it, 0 hides it.
void level_plate_alpha_set(const LevelPlate* plate, Ecs* ecs, f32 alpha);
// Deletes the plate's sprites (those still there) and marks the record as holding none.
void level_plate_delete(LevelPlate* plate, Ecs* ecs);
// True when the record holds a plate.
bool level_plate_check(const LevelPlate* plate);

} // namespace pondwick
