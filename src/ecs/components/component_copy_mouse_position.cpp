#include "ecs/components/component_copy_mouse_position.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"
#include "engine/input.h"
#include "engine/renderer.h"

namespace pondwick {

// The cursor lives in BUFFER_CURSOR's interface units; z (the draw depth) is left alone.
static void _component_copy_mouse_position_set(Component* component, Ecs* ecs)
{
    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, component->id);
    if (!physics)
        return;

    vec2 position;
    mouse_buffer_position_get(&ecs->input->mouse, BUFFER_CURSOR, ecs->renderer, &position);
    physics->position[0] = position[0];
    physics->position[1] = position[1];
}

void component_copy_mouse_position_add(Component* component, Ecs* ecs)
{
    _component_copy_mouse_position_set(component, ecs);
}

void component_copy_mouse_position_tick(Component* component, Ecs* ecs)
{
    _component_copy_mouse_position_set(component, ecs);
}

} // namespace pondwick
