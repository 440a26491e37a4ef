#include "ecs/components/component_scale_value.h"

#include "ecs/components/component_pool.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"

#include <cstring>

namespace pondwick {

// Every record a meter watches keeps its value, then its maximum, as the first f32 fields after the
// header; the reader copies those bytes without knowing the record. A new watched record adds its
// lines here.
PONDWICK_COMPONENT_FIELD_CHECK(ComponentStamina, value, f32, 0);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentStamina, max, f32, 1);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentPower, value, f32, 0);
PONDWICK_COMPONENT_FIELD_CHECK(ComponentPower, max, f32, 1);

// Sizes the quad by value / maximum of the watched record, whose first two fields after the header
// are a float value and a float maximum. A maximum of 0 shows the minimum size (an empty meter).
static void _component_scale_value_size_set(ComponentScaleValue* scaleValue, Ecs* ecs)
{
    Component* watched = ecs_component_get(ecs, scaleValue->componentType, scaleValue->valueID);
    ComponentTextureQuad* quad =
        ecs_component_get<ComponentTextureQuad>(ecs, scaleValue->component.id);

    if (!watched || !quad)
        return;

    // Never read past the watched record, whatever its type.
    f32 fields[2] = {0.0f, 0.0f};
    u64 available = COMPONENT_INFO[scaleValue->componentType].size - sizeof(Component);
    u64 size = available < sizeof(fields) ? available : sizeof(fields);
    std::memcpy(fields, (const u8*)watched + sizeof(Component), size);

    f32 share = fields[1] == 0.0f ? 0.0f : fields[0] / fields[1];

    for (s32 i = 0; i < 2; i++)
        quad->size[i] = scaleValue->minSize[i] + (scaleValue->maxSize[i] - scaleValue->minSize[i]) * share;
}

void component_scale_value_init(ComponentScaleValue* scaleValue, Ecs* ecs, const vec2* minSize, const vec2* maxSize,
                                ComponentType componentType, EntityID valueID)
{
    scaleValue->minSize[0] = (*minSize)[0];
    scaleValue->minSize[1] = (*minSize)[1];
    scaleValue->maxSize[0] = (*maxSize)[0];
    scaleValue->maxSize[1] = (*maxSize)[1];
    scaleValue->componentType = componentType;
    scaleValue->valueID = valueID;
    _component_scale_value_size_set(scaleValue, ecs);
}

void component_scale_value_tick(Component* component, Ecs* ecs)
{
    _component_scale_value_size_set(ecs_component_cast<ComponentScaleValue>(component), ecs);
}

} // namespace pondwick
