#include "ecs/entities/entity_counter.h"

namespace pondwick {

EntityID entity_counter_add(Ecs* ecs)
{
    (void)ecs;
    return 0;
}

} // namespace pondwick
