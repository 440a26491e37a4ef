#include "ecs/entities/entity_level_select_button.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_button.h"
#include "ecs/components/component_color_match.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_button.h"
#include "ecs/entities/entity_level_select_button_icon.h"

namespace pondwick {

EntityID entity_level_select_button_add(Ecs* ecs, const vec3* position, u32 iconFrame, bool isLocked, u32 index)
{
    EntityID id = entity_button_add(ecs, TEXTURE_LEVEL_SELECT_BUTTONS, &ENTITY_LEVEL_SELECT_BUTTON_SIZE, position);
    ecs_components_add(ecs, ENTITY_LEVEL_SELECT_BUTTON_DEPENDENCIES, id);
    // Each level has its own picture on the sheet, and a misted one while locked.
    const u32 frame = isLocked ? ENTITY_LEVEL_SELECT_BUTTON_LOCKED_FRAME_FIRST + index : index;
    component_atlas_init(ecs_component_get<ComponentAtlas>(ecs, id), ecs,
                         &ENTITY_LEVEL_SELECT_BUTTON_ATLAS_FRAME_SIZE, &ENTITY_LEVEL_SELECT_BUTTON_ATLAS_SIZE, frame);

    // A locked level stays misted and never reacts: its button is never ticked.
    if (isLocked) {
        ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, id);
        glm_vec4_copy((f32*)ENTITY_LEVEL_SELECT_BUTTON_LOCKED_COLOR, quad->color);
        ComponentButton* button = ecs_component_get<ComponentButton>(ecs, id);
        button->component.isFunctionDisabled[ECS_FUNCTION_TICK] = true;
    }

    if (iconFrame == ENTITY_LEVEL_SELECT_BUTTON_NO_ICON)
        return id;
    const EntityID iconID = entity_level_select_button_icon_add(ecs, iconFrame, id);
    // A locked button never changes colour, so its icon need not follow it: it keeps its own, and
    // its colour match stays only to name the button it stands on.
    if (isLocked) {
        auto* match = ecs_component_get<ComponentColorMatch>(ecs, iconID);
        if (match != nullptr)
            match->component.isFunctionDisabled[ECS_FUNCTION_TICK] = true;
        auto* icon = ecs_component_get<ComponentTextureQuad>(ecs, iconID);
        if (icon != nullptr)
            glm_vec4_copy((f32*)ENTITY_LEVEL_SELECT_BUTTON_LOCK_COLOR, icon->color);
    }
    return id;
}

} // namespace pondwick
