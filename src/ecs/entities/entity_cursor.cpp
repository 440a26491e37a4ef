#include "ecs/entities/entity_cursor.h"

namespace pondwick {

EntityID entity_cursor_add(Ecs* ecs)
{
    (void)ecs;
    return 0;
}

} // namespace pondwick
