#pragma once
// ComponentCircleCollider: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentCircleCollider {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentCircleCollider);

void component_circle_collider_add(Component* component, Ecs* ecs);
void component_circle_collider_delete(Component* component, Ecs* ecs);
void component_circle_collider_tick(Component* component, Ecs* ecs);

} // namespace pondwick
