/*
 * Turns the pointer and the select control into hover, press and click state on a button, once per
 * tick. The button's quad supplies both the buffer whose coordinates the pointer is tested in and
 * the area tested, and receives the resulting colours. The state kept from the previous tick
 * separates a new press from a held one.
 */
#include "ecs/components/component_button.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/rectangle.h"
#include "engine/resources.h"
#include "engine/sound.h"

namespace pondwick {

void component_button_add(Component* component, Ecs* ecs)
{
    ecs_component_add(ecs, COMPONENT_TEXTURE_QUAD, component->id);
}

// A held left button seen over the button clicks once: isClicked is set on the first held tick
// over it (with the select sound) and cleared on the next held tick; holding on clicks no more.
void component_button_tick(Component* component, Ecs* ecs)
{
    ComponentButton* button = ecs_component_cast<ComponentButton>(component);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);

    if (!quad)
        return;

    vec2 mouse;
    mouse_buffer_position_get(&ecs->input->mouse, quad->buffer, ecs->renderer, &mouse);

    vec4 rectangle;
    component_button_rectangle_get(button, quad, &rectangle);
    SDL_FRect frect = {rectangle[0], rectangle[1], rectangle[2], rectangle[3]};

    if (!rectangle_has_point(&frect, &mouse)) {
        glm_vec4_copy((f32*)COMPONENT_BUTTON_COLOR_NONE, quad->color);
        glm_vec4_copy((f32*)COMPONENT_BUTTON_COVER_NONE, quad->colorCover);
        // Forgetting the press here means that dragging off and back on with the control still
        // held clicks again, sound included.
        button->state = BUTTON_STATE_NONE;
        return;
    }

    // Read before the hover state overwrites it; the press branch below needs last tick's value.
    ButtonState previous = button->state;
    button->state = BUTTON_STATE_HOVER;
    glm_vec4_copy((f32*)COMPONENT_BUTTON_COLOR_HOVER, quad->color);
    glm_vec4_copy((f32*)COMPONENT_BUTTON_COVER_HOVER, quad->colorCover);

    if (!control_held(ecs->control, CONTROL_SELECT))
        return;

    if (previous == BUTTON_STATE_PRESSED)
        button->isClicked = false;
    else {
        button->isClicked = true;
        sound_play(&ecs->resources->sounds[SOUND_SELECT]);
    }

    glm_vec4_copy((f32*)COMPONENT_BUTTON_COLOR_PRESSED, quad->color);
    glm_vec4_copy((f32*)COMPONENT_BUTTON_COVER_NONE, quad->colorCover);
    button->state = BUTTON_STATE_PRESSED;
}

void component_button_rectangle_get(const ComponentButton* button, const ComponentTextureQuad* quad, vec4* out)
{
    // Only the height grows, so the top edge stays put: height 40 with reachDown 6 answers over
    // 46.
    component_texture_quad_rectangle_get(quad, out);
    (*out)[3] += button->reachDown;
}

} // namespace pondwick
