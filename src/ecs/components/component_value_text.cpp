#include "ecs/components/component_value_text.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_timer.h"
#include "ecs/ecs.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pondwick {

// Every record a value text watches keeps its value, then its maximum, as the first s32 fields after
// the header; the reader copies those bytes without knowing the record. A new watched record adds its
// lines here.
PONDWICK_COMPONENT_FIELD_CHECK(ComponentTimer, value, s32, 0);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentTimer, max, s32, 1);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentFood, count, s32, 0);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentFood, capacity, s32, 1);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentThreshold, value, s32, 0); // no maximum: reads as 0
PONDWICK_COMPONENT_FIELD_CHECK(ComponentStamina, value, f32, 0);     // read as a percentage
PONDWICK_COMPONENT_FIELD_CHECK(ComponentStamina, max, f32, 1);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentPower, value, f32, 0);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentPower, max, f32, 1);

// Placeholder for the empty text that init starts from; none of it is taken (length 0).
static constexpr const char* STRING_EMPTY = "1";

// Reads the watched record's value and maximum, the two fields right after its header. A record
// too short to hold a maximum (the threshold) reads a maximum of 0, never past its end. For a
// percentage the two fields are f32 and the value comes back as its share of the maximum, rounded
// and held to 0 to 100 (0 without a maximum). False (with the registry's missing-component line)
// when the entity has no such component.
static bool _component_value_text_read(Ecs* ecs, ComponentType componentType, ValueTextType type, EntityID valueID,
                                       s32* value, s32* max)
{
    Component* watched = ecs_component_get(ecs, componentType, valueID);

    if (!watched)
        return false;

    s32 fields[2] = {0, 0};
    u64 available = COMPONENT_INFO[componentType].size - sizeof(Component);
    u64 size = available < sizeof(fields) ? available : sizeof(fields);
    std::memcpy(fields, (const u8*)watched + sizeof(Component), size);
    *value = fields[0];
    *max = fields[1];
    if (type == VALUE_TEXT_TYPE_PERCENT) {
        f32 pool[2] = {0.0f, 0.0f};
        std::memcpy(pool, fields, sizeof(pool));
        const f32 share = pool[1] > 0.0f ? 100.0f * pool[0] / pool[1] : 0.0f;
        *value = (s32)std::lround(std::clamp(share, 0.0f, 100.0f));
        *max = 100;
    }
    return true;
}

// Formats the value into the entity's text; the maximum is read only here.
static void _component_value_text_set(ComponentValueText* valueText, Ecs* ecs)
{
    s32 value = 0;
    s32 max = 0;

    if (!valueText->format || !_component_value_text_read(ecs, valueText->componentType, valueText->type, valueText->valueID, &value, &max))
        return;

    char string[COMPONENT_VALUE_TEXT_STRING_MAX] = {};

    switch (valueText->type) {
    case VALUE_TEXT_TYPE_VALUE_MAX:
        std::snprintf(string, sizeof(string), valueText->format, valueText->value, max);
        break;
    case VALUE_TEXT_TYPE_TIME: {
        u32 minutes = 0;
        u32 seconds = 0;
        s32 hundredths = 0;
        time_formatted_get((u32)valueText->value, &minutes, &seconds, &hundredths);
        std::snprintf(string, sizeof(string), valueText->format, (s32)minutes, (s32)seconds, hundredths);
        break;
    }
    default:
        std::snprintf(string, sizeof(string), valueText->format, valueText->value);
        break;
    }

    ComponentText* text = ecs_component_get<ComponentText>(ecs, valueText->component.id);

    if (text)
        component_text_string_set(text, ecs, string, (s32)std::strlen(string));
}

void component_value_text_add(Component* component, Ecs* ecs)
{
    ecs_components_add(ecs, COMPONENT_VALUE_TEXT_DEPENDENCIES, component->id);
}

void component_value_text_init(ComponentValueText* valueText, Ecs* ecs, const Font* font, BufferType buffer,
                               const vec3* position, ComponentType componentType, ValueTextType type,
                               const char* format, EntityID valueID)
{
    ComponentText* text = ecs_component_get<ComponentText>(ecs, valueText->component.id);

    if (text)
        component_text_init(text, ecs, font, buffer, STRING_EMPTY, position, 0, -1);

    valueText->componentType = componentType;
    valueText->type = type;
    valueText->format = format;
    valueText->valueID = valueID;

    s32 value = 0;
    s32 max = 0;

    if (!_component_value_text_read(ecs, componentType, type, valueID, &value, &max))
        return;

    valueText->previousValue = value;
    valueText->value = value;
    _component_value_text_set(valueText, ecs);
}

// Rebuilding recreates every glyph, so it happens only when the number changes. While the watched
// component is missing nothing is read and the last string stays.
void component_value_text_tick(Component* component, Ecs* ecs)
{
    ComponentValueText* valueText = ecs_component_cast<ComponentValueText>(component);
    s32 value = 0;
    s32 max = 0;

    if (!_component_value_text_read(ecs, valueText->componentType, valueText->type, valueText->valueID, &value, &max))
        return;

    valueText->value = value;

    if (valueText->value != valueText->previousValue) {
        _component_value_text_set(valueText, ecs);
        valueText->previousValue = valueText->value;
    }
}

} // namespace pondwick
