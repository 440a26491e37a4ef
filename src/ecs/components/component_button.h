#pragma once
// ComponentButton: a centre-origin quad that brightens on hover, darkens on press and reports clicks.

#include "ecs/ecs_component.h"

namespace pondwick {

struct ComponentTextureQuad;

enum ButtonState : s32 {
    BUTTON_STATE_NONE = 0, // mouse elsewhere
    BUTTON_STATE_HOVER = 1,
    BUTTON_STATE_PRESSED = 2
};

// Colours multiply the texels; the cover is added to them. A button under the mouse brightens,
// and darkens a little while pressed.
inline constexpr vec4 COMPONENT_BUTTON_COLOR_NONE = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr vec4 COMPONENT_BUTTON_COLOR_HOVER = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr vec4 COMPONENT_BUTTON_COLOR_PRESSED = {0.82f, 0.82f, 0.82f, 1.0f};
inline constexpr vec4 COMPONENT_BUTTON_COVER_NONE = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr vec4 COMPONENT_BUTTON_COVER_HOVER = {0.16f, 0.15f, 0.1f, 1.0f};

struct ComponentButton {
    Component component;
    ButtonState state; // state at the last tick
    bool isClicked;    // true after the tick on which a held press was first seen over the button
    // How far below its quad the button still answers the pointer (0 by default): a button
    // raised over its place keeps the place, so the pointer that raised it stays on it.
    f32 reachDown;
};
PONDWICK_COMPONENT_CHECK(ComponentButton, COMPONENT_BUTTON);

// Add callback: gives the entity a texture quad.
void component_button_add(Component* component, Ecs* ecs);
// Tick callback: hover and press colours, click detection, select sound.
void component_button_tick(Component* component, Ecs* ecs);
// The area that answers the pointer (x, y, width, height): the button's quad and its reach below it.
void component_button_rectangle_get(const ComponentButton* button, const ComponentTextureQuad* quad, vec4* out);

} // namespace pondwick
