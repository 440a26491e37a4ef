/*
 * Assembles the target entity: all its components are added in one call, then the world object,
 * atlas, threshold, stage, target animation and food are each filled from the arguments and the
 * header's constants. The remaining components on the dependency list get no init call here.
 */
#include "ecs/entities/entity_target.h"

#include "ecs/ecs.h"
#include "ecs/components/component_animation_target.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_world_object.h"
#include "engine/resources.h"

namespace pondwick {

EntityID entity_target_add(Ecs* ecs, const vec3* position, s32 threshold, s32 stage, EntityID playerID)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_TARGET_DEPENDENCIES, id);

    ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
    // The fixed radius of 192 does not follow the stage passed in.
    component_world_object_init(worldObject, ecs, &ecs->resources->textures[TEXTURE_TARGET], &TARGET_SIZE, position, 0.0f, TARGET_RADIUS, true);

    ComponentAtlas* atlas = ecs_component_get<ComponentAtlas>(ecs, id);
    component_atlas_init(atlas, ecs, &TARGET_ATLAS_FRAME_SIZE, &TARGET_ATLAS_SIZE, 0);

    ComponentThreshold* thresholdComponent = ecs_component_get<ComponentThreshold>(ecs, id);
    component_threshold_init(thresholdComponent, ecs, threshold);
    ComponentStage* stageComponent = ecs_component_get<ComponentStage>(ecs, id);
    component_stage_init(stageComponent, ecs, stage);

    // Starts on stage one's idle until her first tick picks the row of her stage.
    ComponentAnimationTarget* animationTarget = ecs_component_get<ComponentAnimationTarget>(ecs, id);
    // Keeps the player's id, so the player's entity has to be added before this one.
    component_animation_target_init(animationTarget, ecs, 0, playerID);

    ComponentFood* food = ecs_component_get<ComponentFood>(ecs, id);
    // Her food starts at 0, so the score does too.
    component_food_init(food, ecs, 0, TARGET_FOOD_CAPACITY, TARGET_FOOD_INCREMENT);

    return id;
}

} // namespace pondwick
