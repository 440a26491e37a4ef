#include "ecs/components/component_color_change.h"

namespace pondwick {

void component_color_change_add(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_color_change_init(ComponentColorChange* colorChange, Ecs* ecs, const vec4* start, const vec4* end, u32 ticks, bool isColorCover, bool isRestore)
{
    (void)colorChange;
    (void)ecs;
    (void)start;
    (void)end;
    (void)ticks;
    (void)isColorCover;
    (void)isRestore;
}

void component_color_change_tick(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

void component_color_change_delete(Component* component, Ecs* ecs)
{
    (void)component;
    (void)ecs;
}

} // namespace pondwick
