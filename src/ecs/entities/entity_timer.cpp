#include "ecs/entities/entity_timer.h"

namespace pondwick {

EntityID entity_timer_add(Ecs* ecs, u32 ticks)
{
    (void)ecs;
    (void)ticks;
    return 0;
}

} // namespace pondwick
