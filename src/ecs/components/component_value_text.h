#pragma once
// ComponentValueText: a text showing a number read from another entity's component.

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType

namespace pondwick {

struct Font;

enum ValueTextType : s32 {
    VALUE_TEXT_TYPE_VALUE = 0,     // the format receives the value
    VALUE_TEXT_TYPE_VALUE_MAX = 1, // the value and the maximum
    VALUE_TEXT_TYPE_TIME = 2,      // the value is ticks; minutes, seconds and hundredths
    VALUE_TEXT_TYPE_PERCENT = 3    // the record holds an f32 value and maximum; the format receives
                                   // the value as a whole percentage of the maximum (0 to 100)
};

inline constexpr ComponentType COMPONENT_VALUE_TEXT_DEPENDENCIES[] = {COMPONENT_TEXT};
inline constexpr s32 COMPONENT_VALUE_TEXT_STRING_MAX = 64; // formatted string buffer, terminator included

struct ComponentValueText {
    Component component;
    ComponentType componentType; // watched component: its record begins with a value and a maximum (s32, or f32
                                 // for a percentage)
    ValueTextType type;
    EntityID valueID;   // entity owning the watched component
    const char* format; // printf-style, not owned
    s32 previousValue;  // value shown by the current text
    s32 value;          // value read at the last tick
};
PONDWICK_COMPONENT_CHECK(ComponentValueText, COMPONENT_VALUE_TEXT);

// Add callback: gives the entity a text.
void component_value_text_add(Component* component, Ecs* ecs);
// Initialises the text (empty, no wrapping), stores the settings, reads the value and builds the string.
void component_value_text_init(ComponentValueText* valueText, Ecs* ecs, const Font* font, BufferType buffer,
                               const vec3* position, ComponentType componentType, ValueTextType type,
                               const char* format, EntityID valueID);
// Tick callback: reads the value and rebuilds the string only when it changed.
// While the watched component is missing, the last string stays.
void component_value_text_tick(Component* component, Ecs* ecs);

} // namespace pondwick
