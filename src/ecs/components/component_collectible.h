#pragma once
// ComponentCollectible: a pickup that flies to a collector in reach and is taken on touch.

#include "ecs/ecs_component.h"

namespace pondwick {

struct Texture;

// What a pickup is; also its frame in the pickup atlas. 3 belongs to no pickup.
enum CollectibleType : u32 {
    COLLECTIBLE_TYPE_FOOD = 0,
    COLLECTIBLE_TYPE_STAMINA = 1,
    COLLECTIBLE_TYPE_POWER = 2,
    COLLECTIBLE_TYPE_AMULET = 4,
    COLLECTIBLE_TYPE_ROTTEN_FOOD = 5
};

struct ComponentCollectible {
    Component component;
    CollectibleType type;
};
PONDWICK_COMPONENT_CHECK(ComponentCollectible, COMPONENT_COLLECTIBLE);

inline constexpr ComponentType COMPONENT_COLLECTIBLE_DEPENDENCIES[] = {COMPONENT_WORLD_OBJECT, COMPONENT_HOMING, COMPONENT_LEVITATE};

// A pickup starts high and levitates; its collider is small and it casts a shadow.
inline constexpr f32 COMPONENT_COLLECTIBLE_HEIGHT = 1000.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_RADIUS = 64.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_LEVITATE_AMPLITUDE = 32.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_LEVITATE_TIME_SCALE = 10.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_HOMING_ACCELERATION = 3.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_STAMINA_GAIN = 50.0f;
inline constexpr f32 COMPONENT_COLLECTIBLE_POWER_GAIN = 10.0f;
inline constexpr s32 COMPONENT_COLLECTIBLE_ROTTEN_FOOD_LOSS = 5;
// Flash on the collector's colorCover after a stamina or power pickup, fading to TRANSPARENT.
inline constexpr u32 COMPONENT_COLLECTIBLE_FLASH_TICKS = 30;
inline constexpr vec4 COMPONENT_COLLECTIBLE_STAMINA_COLOR = {1.0f, 0.2f, 0.4f, 0.0f};
inline constexpr vec4 COMPONENT_COLLECTIBLE_POWER_COLOR = {0.6f, 1.0f, 0.8f, 0.0f};

// Add callback: adds the world object, homing and levitation.
void component_collectible_add(Component* component, Ecs* ecs);
// World object at height 1000 with radius 64 and shadow, levitation 32 / 10, and the type.
void component_collectible_init(ComponentCollectible* collectible, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, CollectibleType type);
// Tick callback: finds a collector in reach, starts homing, and is taken on touch.
void component_collectible_tick(Component* component, Ecs* ecs);
// Applies the pickup's effect (and its sound) to the collector, for the components it has.
void _component_collectible_increment(ComponentCollectible* collectible, Ecs* ecs, EntityID collectorID);
// The effect, then deletes the pickup's entity.
void _component_collectible_collect(ComponentCollectible* collectible, Ecs* ecs, EntityID collectorID);

} // namespace pondwick
