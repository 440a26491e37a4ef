#include "ecs/entities/entity_level_select_button_icon.h"

namespace pondwick {

EntityID entity_level_select_button_icon_add(Ecs* ecs, LevelStatus status, EntityID buttonID)
{
    (void)ecs;
    (void)status;
    (void)buttonID;
    return 0;
}

} // namespace pondwick
