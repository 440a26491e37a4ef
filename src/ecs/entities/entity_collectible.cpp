/*
 * Builds a pickup entity in one shared function, which the five typed functions call with a fixed
 * type. The components are added first, then the collectible and the atlas are set up from the
 * same type, so behaviour and picture agree. Last, a separate smoke entity is placed from the
 * pickup's physics position.
 */
#include "ecs/entities/entity_collectible.h"

#include "ecs/ecs.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_physics.h"
#include "ecs/entities/entity_smoke.h"
#include "engine/resources.h"

namespace pondwick {

// The rotate component keeps its zero speed: pickups do not turn.
EntityID entity_collectible_add(Ecs* ecs, const vec3* position, CollectibleType type)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_COLLECTIBLE_DEPENDENCIES, id);

    ComponentCollectible* collectible = ecs_component_get<ComponentCollectible>(ecs, id);
    component_collectible_init(collectible, ecs, &ecs->resources->textures[TEXTURE_COLLECTIBLE], &ENTITY_COLLECTIBLE_SIZE, position, type);

    // The pickup's picture is frame `type` of the one-row sheet.
    ComponentAtlas* atlas = ecs_component_get<ComponentAtlas>(ecs, id);
    component_atlas_init(atlas, ecs, &ENTITY_COLLECTIBLE_ATLAS_FRAME_SIZE, &ENTITY_COLLECTIBLE_ATLAS_SIZE, (u32)type);

    // Physics is not among the listed dependencies, so one of those components has to bring it in.
    const ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, id);
    // A pickup at depth 0.5 gets its smoke at 0.51. The local copy stays valid even if adding the
    // smoke moves the physics records.
    vec3 smokePosition = {physics->position[0], physics->position[1], physics->position[2] + ENTITY_COLLECTIBLE_SMOKE_DEPTH_OFFSET};
    entity_smoke_add(ecs, &smokePosition);

    return id;
}

EntityID entity_collectible_food_add(Ecs* ecs, const vec3* position)
{
    return entity_collectible_add(ecs, position, COLLECTIBLE_TYPE_FOOD);
}

EntityID entity_collectible_stamina_add(Ecs* ecs, const vec3* position)
{
    return entity_collectible_add(ecs, position, COLLECTIBLE_TYPE_STAMINA);
}

EntityID entity_collectible_power_add(Ecs* ecs, const vec3* position)
{
    return entity_collectible_add(ecs, position, COLLECTIBLE_TYPE_POWER);
}

EntityID entity_collectible_amulet_add(Ecs* ecs, const vec3* position)
{
    return entity_collectible_add(ecs, position, COLLECTIBLE_TYPE_AMULET);
}

EntityID entity_collectible_rotten_food_add(Ecs* ecs, const vec3* position)
{
    return entity_collectible_add(ecs, position, COLLECTIBLE_TYPE_ROTTEN_FOOD);
}

} // namespace pondwick
