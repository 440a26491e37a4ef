#include "ecs/components/component_load.h"

#include "ecs/components/component_food.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_world_object.h"
#include "ecs/ecs.h"

namespace pondwick {

// Where the bundle sits, from the centre of the carrier's quad, as shares of the quad's width
// and height, per facing (left, right, up, down), and whether it is drawn behind the carrier.
// Seen from the side it rides on the rear of the back; from behind, in the middle of the back;
// from the front it shows over the far shoulder, behind the head.
struct LoadPlace {
    f32 x;
    f32 y;
    bool isBehind;
};
static constexpr LoadPlace LOAD_PLACES[4] = {
    {0.13f, 0.05f, false}, // facing left: the back is to the right
    {-0.13f, 0.05f, false},
    {0.0f, 0.14f, false},
    {0.15f, -0.02f, true},
};
// Depth step between the bundle and its carrier: the depth of a third of a field unit, so
// nothing else on the field comes between them.
static constexpr f32 LOAD_DEPTH_STEP = 0.00001f;

void component_load_init(ComponentLoad* load, Ecs* ecs, EntityID carrierID, f32 minScale, f32 maxScale)
{
    (void)ecs;
    load->carrierID = carrierID;
    load->minScale = minScale;
    load->maxScale = maxScale;
}

// The load ticks after every other component, so the carrier's quad already shows this tick's
// position, height and facing.
void component_load_tick(Component* component, Ecs* ecs)
{
    ComponentLoad* load = ecs_component_cast<ComponentLoad>(component);
    ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs, component->id);
    const ComponentFood* food = ecs_component_get<ComponentFood>(ecs, load->carrierID);
    const ComponentTextureQuad* carrier =
        ecs_component_get<ComponentTextureQuad>(ecs, load->carrierID);
    const ComponentWorldObject* worldObject =
        ecs_component_get<ComponentWorldObject>(ecs, load->carrierID);
    if (!quad || !food || !carrier || !worldObject)
        return;

    const bool isCarrying = food->count > 0 && food->capacity > 0;
    quad->color[3] = isCarrying ? 1.0f : 0.0f;
    if (!isCarrying)
        return;

    const f32 share = food->count >= food->capacity ? 1.0f : (f32)food->count / (f32)food->capacity;
    const f32 scale = load->minScale + (load->maxScale - load->minScale) * share;
    quad->scale[0] = scale;
    quad->scale[1] = scale;

    vec2 carrierSize;
    component_texture_quad_size_get(carrier, &carrierSize);
    const u32 facing = worldObject->direction < 4 ? (u32)worldObject->direction : (u32)DIRECTION_DOWN;
    const LoadPlace* place = &LOAD_PLACES[facing];
    // The bundle rests on the back: its bottom edge stays where the back is as it grows.
    vec2 size;
    component_texture_quad_size_get(quad, &size);
    quad->position[0] = carrier->position[0] + carrier->offset[0] + place->x * carrierSize[0];
    quad->position[1] = carrier->position[1] + carrier->offset[1] + place->y * carrierSize[1] - size[1] * 0.5f;
    quad->position[2] = carrier->position[2] + (place->isBehind ? LOAD_DEPTH_STEP : -LOAD_DEPTH_STEP);
}

} // namespace pondwick
