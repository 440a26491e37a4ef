#include "ecs/components/component_texture_quad.h"

namespace pondwick {

void component_texture_quad_draw(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
