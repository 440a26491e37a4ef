#include "ecs/entities/entity_level_select_button.h"

namespace pondwick {

EntityID entity_level_select_button_add(Ecs* ecs, const vec3* position, LevelStatus status, u32 index)
{
    (void)ecs;
    (void)position;
    (void)status;
    (void)index;
    return 0;
}

} // namespace pondwick
