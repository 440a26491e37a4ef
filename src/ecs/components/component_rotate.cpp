#include "ecs/components/component_rotate.h"

namespace pondwick {

void component_rotate_init(ComponentRotate* rotate, Ecs* ecs, f32 speed)
{
    (void)rotate;
    (void)ecs;
    (void)speed;
}

void component_rotate_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
