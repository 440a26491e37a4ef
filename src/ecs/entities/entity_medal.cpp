#include "ecs/entities/entity_medal.h"

namespace pondwick {

EntityID entity_medal_add(Ecs* ecs, const vec3* position, u32 frame)
{
    (void)ecs;
    (void)position;
    (void)frame;
    return 0;
}

} // namespace pondwick
