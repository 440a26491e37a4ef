/*
 * Spins an entity's quad by adding a stored speed to its rotation each tick.
 */
#include "ecs/components/component_rotate.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"

namespace pondwick {

void component_rotate_init(ComponentRotate* rotate, Ecs* ecs, f32 speed)
{
    (void)ecs;
    rotate->speed = speed;
}

void component_rotate_tick(Component* component, Ecs* ecs)
{
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);

    // Without a quad nothing turns; the sum is not wrapped at 2 pi.
    if (quad)
        quad->rotation += ecs_component_cast<ComponentRotate>(component)->speed;
}

} // namespace pondwick
