#pragma once
// ComponentDialogue: placeholder record until its module lands.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentDialogue {
    Component component;
};
PONDWICK_COMPONENT_CHECK(ComponentDialogue);

void component_dialogue_add(Component* component, Ecs* ecs);
void component_dialogue_delete(Component* component, Ecs* ecs);
void component_dialogue_tick(Component* component, Ecs* ecs);

} // namespace pondwick
