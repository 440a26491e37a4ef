/*
 * Places a status icon relative to a button's quad, shows the wanted frame of the icon sheet, and
 * links the icon to the button so that it follows the button's colours. The position is worked out
 * once, when the icon is added.
 */
#include "ecs/entities/entity_level_select_button_icon.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_color_match.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"

namespace pondwick {

// The icon darkens with its button on hover, press and lock.
EntityID entity_level_select_button_icon_add(Ecs* ecs, u32 frame, EntityID buttonID)
{
    ComponentTextureQuad* buttonQuad = ecs_component_get<ComponentTextureQuad>(ecs, buttonID);
    vec3 position = {0.0f, 0.0f, 0.0f};

    // If the button has no quad, the icon is placed from the origin instead.
    if (buttonQuad)
        glm_vec3_copy(buttonQuad->position, position);

    const vec3* offset = frame == ENTITY_LEVEL_SELECT_BUTTON_ICON_LOCKED_FRAME ? &ENTITY_LEVEL_SELECT_BUTTON_ICON_LOCKED_OFFSET
                                                                               : &ENTITY_LEVEL_SELECT_BUTTON_ICON_OFFSET;
    // For a button at (100, 200, 0.5) the padlock goes to (100, 226, 0.49) and any other frame to
    // (148, 248, 0.49). The smaller z puts it in front.
    glm_vec3_add(position, (f32*)*offset, position);

    EntityID id = entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_LEVEL_SELECT_ICONS], BUFFER_INTERFACE,
                                    ORIGIN_CENTER, &ENTITY_LEVEL_SELECT_BUTTON_ICON_SIZE, &position);
    ecs_components_add(ecs, ENTITY_LEVEL_SELECT_BUTTON_ICON_DEPENDENCIES, id);
    component_atlas_init(ecs_component_get<ComponentAtlas>(ecs, id), ecs,
                         &ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_FRAME_SIZE, &ENTITY_LEVEL_SELECT_BUTTON_ICON_ATLAS_SIZE,
                         frame);
    component_color_match_init(ecs_component_get<ComponentColorMatch>(ecs, id), ecs, buttonID);
    return id;
}

} // namespace pondwick
