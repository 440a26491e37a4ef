#include "ecs/entities/entity_smoke.h"

#include "ecs/ecs.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/entities/entity_sprite_atlas.h"
#include "engine/resources.h"

namespace pondwick {

static constexpr u32 ENTITY_SMOKE_ANIMATION_FRAME_INDICES[] = {0, 1, 2, 3, 4, 5, 6, 7};
static constexpr u32 ENTITY_SMOKE_BIG_ANIMATION_FRAME_INDICES[] = {0, 1, 2, 3, 4, 5, 6, 7};

// Eight frames held 6 ticks each, once.
const Animation ENTITY_SMOKE_ANIMATION = {ENTITY_SMOKE_ANIMATION_FRAME_INDICES, 8, 5, false};
const Animation ENTITY_SMOKE_BIG_ANIMATION = {ENTITY_SMOKE_BIG_ANIMATION_FRAME_INDICES, 8, 5, false};

// A puff is not a world object: no physics, collider or shadow; its depth is the z it is given.
static EntityID _entity_smoke_add(Ecs* ecs, const vec3* position, const vec2* size, const Animation* source)
{
    EntityID id = entity_sprite_atlas_add(ecs, &ecs->resources->textures[TEXTURE_SMOKE], BUFFER_WORLD, ORIGIN_CENTER, size, position,
                                          &ENTITY_SMOKE_ATLAS_FRAME_SIZE, &ENTITY_SMOKE_ATLAS_SIZE, 0);
    ecs_components_add(ecs, ENTITY_SMOKE_DEPENDENCIES, id);

    ComponentAnimation* animation = ecs_component_get<ComponentAnimation>(ecs, id);
    component_animation_init(animation, ecs, source);

    // Removed in the 46th tick pass, while frame 7 (shown from the 42nd) still shows.
    ComponentDeleteOnTimer* deleteOnTimer = ecs_component_get<ComponentDeleteOnTimer>(ecs, id);
    component_delete_on_timer_init(deleteOnTimer, ecs, ENTITY_SMOKE_LIFETIME);

    return id;
}

EntityID entity_smoke_add(Ecs* ecs, const vec3* position)
{
    return _entity_smoke_add(ecs, position, &ENTITY_SMOKE_SIZE, &ENTITY_SMOKE_ANIMATION);
}

EntityID entity_smoke_big_add(Ecs* ecs, const vec3* position)
{
    return _entity_smoke_add(ecs, position, &ENTITY_SMOKE_BIG_SIZE, &ENTITY_SMOKE_BIG_ANIMATION);
}

} // namespace pondwick
