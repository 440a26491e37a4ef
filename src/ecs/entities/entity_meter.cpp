#include "ecs/entities/entity_meter.h"

namespace pondwick {

EntityID entity_meter_add(Ecs* ecs, TextureType texture, const vec3* position, ComponentType componentType, EntityID valueID)
{
    (void)ecs;
    (void)texture;
    (void)position;
    (void)componentType;
    (void)valueID;
    return 0;
}

} // namespace pondwick
