#include "ecs/entities/entity_player.h"

#include "ecs/ecs.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_collect.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_world_object.h"
#include "engine/resources.h"

namespace pondwick {

// The animation, the player animation and the timer keep their fresh state: the zero-filled player
// animation picks idle-down in its first tick, since the creature faces down.
EntityID entity_player_add(Ecs* ecs, const vec3* position)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_PLAYER_DEPENDENCIES, id);

    ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
    component_world_object_init(worldObject, ecs, &ecs->resources->textures[TEXTURE_PLAYER], &PLAYER_SIZE, position, 0.0f, PLAYER_RADIUS, true);
    worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
    worldObject->angle = PLAYER_ANGLE;

    ComponentAtlas* atlas = ecs_component_get<ComponentAtlas>(ecs, id);
    component_atlas_init(atlas, ecs, &PLAYER_ATLAS_FRAME_SIZE, &PLAYER_ATLAS_SIZE, 0);

    ComponentStamina* stamina = ecs_component_get<ComponentStamina>(ecs, id);
    component_stamina_init(stamina, ecs, PLAYER_STAMINA_MAX, PLAYER_STAMINA_REGENERATION);
    ComponentPower* power = ecs_component_get<ComponentPower>(ecs, id);
    component_power_init(power, ecs, PLAYER_POWER_MAX, PLAYER_POWER_REGENERATION);
    ComponentCollect* collect = ecs_component_get<ComponentCollect>(ecs, id);
    component_collect_init(collect, ecs, PLAYER_COLLECT_RADIUS);
    ComponentFood* food = ecs_component_get<ComponentFood>(ecs, id);
    component_food_init(food, ecs, 0, PLAYER_FOOD_CAPACITY, PLAYER_FOOD_INCREMENT);

    // Off until a pickup or a power flashes the creature.
    ComponentColorChange* colorChange = ecs_component_get<ComponentColorChange>(ecs, id);
    colorChange->component.isDisabled = true;

    return id;
}

} // namespace pondwick
