#include "ecs/entities/entity_button.h"

namespace pondwick {

EntityID entity_button_add(Ecs* ecs, TextureType texture, const vec2* size, const vec3* position)
{
    (void)ecs;
    (void)texture;
    (void)size;
    (void)position;
    return 0;
}

} // namespace pondwick
