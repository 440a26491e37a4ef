#pragma once
// ComponentTextureQuad: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentTextureQuad {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentTextureQuad);

void component_texture_quad_draw(Component* component, Ecs* ecs);

} // namespace pondwick
