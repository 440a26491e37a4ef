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
    ComponentTextureQuad* quad = (ComponentTextureQuad*)ecs_component_get(ecs, COMPONENT_TEXTURE_QUAD, component->id);

    if (quad)
        quad->rotation += ((ComponentRotate*)component)->speed;
}

} // namespace pondwick
