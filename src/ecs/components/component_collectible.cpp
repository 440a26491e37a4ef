#include "ecs/components/component_collectible.h"

#include "ecs/ecs.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_collect.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_homing.h"
#include "ecs/components/component_levitate.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_world_object.h"
#include "engine/resources.h"

namespace pondwick {

static void _component_collectible_flash(Ecs* ecs, EntityID collectorID, const vec4* color)
{
    ComponentColorChange* colorChange = ecs_component_check<ComponentColorChange>(ecs, collectorID);
    if (colorChange)
        component_color_change_init(colorChange, ecs, color, &TRANSPARENT, COMPONENT_COLLECTIBLE_FLASH_TICKS, true, false);
}

void component_collectible_add(Component* component, Ecs* ecs)
{
    ecs_components_add(ecs, COMPONENT_COLLECTIBLE_DEPENDENCIES, component->id);
}

// The world object's init runs its height step with gravity still on, leaving height 999 and
// heightVelocity -1; the levitation then switches gravity off and sets the height every tick.
void component_collectible_init(ComponentCollectible* collectible, Ecs* ecs, const Texture* texture, const vec2* size, const vec3* position, CollectibleType type)
{
    EntityID id = collectible->component.id;

    ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, id);
    component_world_object_init(worldObject, ecs, texture, size, position, COMPONENT_COLLECTIBLE_HEIGHT, COMPONENT_COLLECTIBLE_RADIUS, true);

    ComponentLevitate* levitate = ecs_component_get<ComponentLevitate>(ecs, id);
    component_levitate_init(levitate, ecs, COMPONENT_COLLECTIBLE_LEVITATE_AMPLITUDE, COMPONENT_COLLECTIBLE_LEVITATE_TIME_SCALE);

    collectible->type = type;
}

void component_collectible_tick(Component* component, Ecs* ecs)
{
    ComponentCollectible* collectible = ecs_component_cast<ComponentCollectible>(component);
    EntityID id = collectible->component.id;

    const ComponentCircleCollider* collider = ecs_component_get<ComponentCircleCollider>(ecs, id);
    if (!collider)
        return;

    // The last collect circle in list order that reaches the pickup is the collector.
    EntityID collectorID = ENTITY_NONE;
    const ComponentList* collects = &ecs->lists[COMPONENT_COLLECT];
    for (s32 i = 0; i < (s32)collects->components.length; i++) {
        const ComponentCollect* collect = ecs_component_from_index_get<ComponentCollect>(ecs, i);
        if (circle_collide_check(&collect->circle, &collider->circle)) {
            collectorID = collect->component.id;
        }
    }
    if (collectorID == ENTITY_NONE)
        return;

    ComponentHoming* homing = ecs_component_get<ComponentHoming>(ecs, id);

    // Food does not fly to a full carrier; one already in flight stops accelerating and drifts.
    if (collectible->type == COLLECTIBLE_TYPE_FOOD) {
        const ComponentFood* food = ecs_component_check<ComponentFood>(ecs, collectorID);
        if (food && food->count >= food->capacity) {
            if (homing)
                homing->isActive = false;
            return;
        }
    }

    if (homing && !homing->isActive)
        component_homing_init(homing, ecs, collectorID, COMPONENT_COLLECTIBLE_HOMING_ACCELERATION);

    if (component_circle_collider_collide_check(collider, ecs, collectorID)) {
        _component_collectible_increment(collectible, ecs, collectorID);
        // Takes the shadow and the levitation counter with it; nothing of this record is used after.
        ecs_entity_delete(ecs, id);
    }
}

// Each effect needs the collector to have the component named; without it nothing happens, not
// even the sound. Pools may pass their maximum until their own tick later in this pass.
void _component_collectible_increment(ComponentCollectible* collectible, Ecs* ecs, EntityID collectorID)
{
    Sound* sounds = ecs->resources->sounds;

    switch (collectible->type) {
    case COLLECTIBLE_TYPE_FOOD: {
        ComponentFood* food = ecs_component_check<ComponentFood>(ecs, collectorID);
        if (!food)
            return;
        food->count += food->increment;
        sound_play(&sounds[SOUND_FOOD_COLLECT]);
        break;
    }
    case COLLECTIBLE_TYPE_STAMINA: {
        ComponentStamina* stamina = ecs_component_check<ComponentStamina>(ecs, collectorID);
        if (!stamina)
            return;
        stamina->value += COMPONENT_COLLECTIBLE_STAMINA_GAIN;
        _component_collectible_flash(ecs, collectorID, &COMPONENT_COLLECTIBLE_STAMINA_COLOR);
        sound_play(&sounds[SOUND_STAMINA]);
        break;
    }
    case COLLECTIBLE_TYPE_POWER: {
        ComponentPower* power = ecs_component_check<ComponentPower>(ecs, collectorID);
        if (!power)
            return;
        power->value += COMPONENT_COLLECTIBLE_POWER_GAIN;
        _component_collectible_flash(ecs, collectorID, &COMPONENT_COLLECTIBLE_POWER_COLOR);
        sound_play(&sounds[SOUND_POWER]);
        break;
    }
    case COLLECTIBLE_TYPE_AMULET:
        // The level notices that the amulet's entity is gone.
        sound_play(&sounds[SOUND_POWER]);
        break;
    case COLLECTIBLE_TYPE_ROTTEN_FOOD: {
        ComponentFood* food = ecs_component_check<ComponentFood>(ecs, collectorID);
        if (!food)
            return;
        // The food tick raises a negative count back to 0.
        food->count -= COMPONENT_COLLECTIBLE_ROTTEN_FOOD_LOSS;
        sound_play(&sounds[SOUND_BLEH]);
        break;
    }
    default:
        break;
    }
}

void _component_collectible_collect(ComponentCollectible* collectible, Ecs* ecs, EntityID collectorID)
{
    EntityID id = collectible->component.id;
    _component_collectible_increment(collectible, ecs, collectorID);
    ecs_entity_delete(ecs, id);
}

} // namespace pondwick
