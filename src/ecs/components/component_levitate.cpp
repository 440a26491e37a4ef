#include "ecs/components/component_levitate.h"

#include "ecs/ecs.h"
#include "ecs/components/component_counter.h"
#include "ecs/components/component_world_object.h"
#include "ecs/entities/entity_counter.h"

#include <cmath>

namespace pondwick {

void component_levitate_add(Component* component, Ecs* ecs)
{
    ComponentLevitate* levitate = ecs_component_cast<ComponentLevitate>(component);
    // The counter lives in another list, so this record stays where it is.
    levitate->counterID = entity_counter_add(ecs);
}

void component_levitate_delete(Component* component, Ecs* ecs)
{
    ecs_entity_delete(ecs, ecs_component_cast<ComponentLevitate>(component)->counterID);
}

void component_levitate_init(ComponentLevitate* levitate, Ecs* ecs, f32 amplitude, f32 timeScale)
{
    levitate->amplitude = amplitude;
    levitate->timeScale = timeScale;

    ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, levitate->component.id);
    if (worldObject)
        worldObject->hasGravity = false;
}

// Bobs between amplitude / 2 and 3 x amplitude / 2 with a period of 2pi x timeScale ticks; being
// above the ground, the object is always airborne.
void component_levitate_tick(Component* component, Ecs* ecs)
{
    ComponentLevitate* levitate = ecs_component_cast<ComponentLevitate>(component);
    const ComponentCounter* counter = ecs_component_get<ComponentCounter>(ecs, levitate->counterID);
    ComponentWorldObject* worldObject = ecs_component_get<ComponentWorldObject>(ecs, levitate->component.id);
    if (!counter || !worldObject)
        return;

    f32 phase = (f32)counter->count / levitate->timeScale;
    worldObject->height = (f32)(levitate->amplitude + 0.5 * levitate->amplitude * std::cos((f64)phase));
}

} // namespace pondwick
