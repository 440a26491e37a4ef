#include "ecs/components/component_food.h"

#include "ecs/ecs.h"
#include "engine/resources.h"

namespace pondwick {

void component_food_init(ComponentFood* food, Ecs* ecs, s32 count, s32 capacity, s32 increment)
{
    (void)ecs;
    food->count = count;
    food->capacity = capacity;
    food->increment = increment;
}

// Runs after the pickups, so the full sound plays in the tick of the pickup that filled the load.
void component_food_tick(Component* component, Ecs* ecs)
{
    ComponentFood* food = ecs_component_cast<ComponentFood>(component);

    if (food->count > food->capacity)
        food->count = food->capacity;
    if (food->count < 0)
        food->count = 0;

    if (food->count != food->capacity) {
        food->isFull = false;
    } else if (!food->isFull) {
        sound_play(&ecs->resources->sounds[SOUND_CANT_CARRY]);
        food->isFull = true;
    }
}

} // namespace pondwick
