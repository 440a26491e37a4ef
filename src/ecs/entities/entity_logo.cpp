#include "ecs/entities/entity_logo.h"

namespace pondwick {

EntityID entity_logo_add(Ecs* ecs, const vec3* position)
{
    (void)ecs;
    (void)position;
    return 0;
}

} // namespace pondwick
