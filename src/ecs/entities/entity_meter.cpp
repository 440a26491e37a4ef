/*
 * Builds a meter from two separate sprites: a fill that a scale-value component stretches
 * according to the watched component of valueID, and a fixed frame around it.
 */
#include "ecs/entities/entity_meter.h"

#include "ecs/components/component_scale_value.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"

namespace pondwick {

EntityID entity_meter_add(Ecs* ecs, TextureType texture, const vec3* position, ComponentType componentType,
                          EntityID valueID)
{
    vec3 fillPosition;
    // The inset fits the frame exactly: 3 + 200 + 3 = 206 wide and 3 + 32 + 3 = 38 high. The
    // larger z keeps the fill behind the frame.
    glm_vec3_add((f32*)*position, (f32*)ENTITY_METER_FILL_OFFSET, fillPosition);

    EntityID id = entity_sprite_add(ecs, &ecs->resources->textures[texture], BUFFER_INTERFACE, ORIGIN_TOP_LEFT,
                                    &ENTITY_METER_FILL_MIN_SIZE, &fillPosition);
    ecs_components_add(ecs, ENTITY_METER_DEPENDENCIES, id);
    // Width follows value / maximum from 0 to 200 pixels; the height stays 32.
    component_scale_value_init(ecs_component_get<ComponentScaleValue>(ecs, id), ecs,
                               &ENTITY_METER_FILL_MIN_SIZE, &ENTITY_METER_FILL_MAX_SIZE, componentType, valueID);

    entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_METER], BUFFER_INTERFACE, ORIGIN_TOP_LEFT,
                      &ENTITY_METER_SIZE, position);
    return id;
}

} // namespace pondwick
