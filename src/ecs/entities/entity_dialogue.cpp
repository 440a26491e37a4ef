#include "ecs/entities/entity_dialogue.h"

#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_text.h"
#include "ecs/ecs.h"

#include <cstring>

namespace pondwick {

// The text is built whole first, then the dialogue restarts it at its first character.
EntityID entity_dialogue_add(Ecs* ecs, const Font* font, BufferType buffer, const char* string, const vec3* position,
                             s32 wrapWidth, u32 speed)
{
    EntityID id = ecs_entity_add(ecs);
    ecs_components_add(ecs, ENTITY_DIALOGUE_DEPENDENCIES, id);
    component_text_init(ecs_component_get<ComponentText>(ecs, id), ecs, font, buffer, string, position,
                        (s32)std::strlen(string), wrapWidth);
    component_dialogue_init(ecs_component_get<ComponentDialogue>(ecs, id), ecs, string, speed);
    return id;
}

} // namespace pondwick
