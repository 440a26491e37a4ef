#include "ecs/components/component_dialogue.h"

namespace pondwick {

void component_dialogue_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_dialogue_init(ComponentDialogue* dialogue, Ecs* ecs, const char* string, u32 speed)
{
    (void)dialogue;
    (void)ecs;
    (void)string;
    (void)speed;
}

void component_dialogue_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_dialogue_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
