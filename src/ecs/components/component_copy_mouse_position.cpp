#include "ecs/components/component_copy_mouse_position.h"

#include "ecs/ecs.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/renderer.h"

namespace pondwick {

// The cursor lives in BUFFER_CURSOR's interface units; z (the draw depth) is left alone. While a
// controller or the steering keys drive the game, the pointer means nothing and is hidden until the
// mouse moves.
static void _component_copy_mouse_position_set(Component* component, Ecs* ecs)
{
    ComponentPhysics* physics = ecs_component_get<ComponentPhysics>(ecs, component->id);
    if (!physics)
        return;

    auto* quad = ecs_component_check<ComponentTextureQuad>(ecs, component->id);
    if (quad != nullptr && ecs->control != nullptr)
        quad->color[3] = ecs->control->isPointerHidden ? 0.0f : 1.0f;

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
