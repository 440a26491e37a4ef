#include "ecs/entities/entity_button.h"

#include "ecs/components/component_game_object.h"
#include "ecs/ecs.h"

namespace pondwick {

// Centre origin: the button reads its hover rectangle from the quad as centred on its position.
EntityID entity_button_add(Ecs* ecs, TextureType texture, const vec2* size, const vec3* position)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_BUTTON_DEPENDENCIES, id);
    component_game_object_init(ecs_component_get<ComponentGameObject>(ecs, id), ecs,
                               &ecs->resources->textures[texture], BUFFER_INTERFACE, ORIGIN_CENTER, size, position);
    return id;
}

} // namespace pondwick
