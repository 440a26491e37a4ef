// Texture quad records: init defaults, placement and turning, depth-sort comparator, sprite prefab.

#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace pondwick {
namespace {

// Checks the quad record without drawing anything: the values init stores, the geometry derived
// from them, the order the comparator gives, and the sprite entity built on top. The first helper
// builds a record for a given origin, size, scale, position and rotation; the second sends a local
// point through its model matrix, so a test can compare placed corners with hand-computed ones.
// Local points run from (0, 0) to size times scale. The sort tests fill bare records directly, and
// only the sprite test sets up a registry.
ComponentTextureQuad _quad_make(Origin origin, const vec2 size, const vec2 scale, const vec3 position, f32 rotation)
{
    ComponentTextureQuad quad{};
    const Texture texture{};
    // Init takes pointers to whole arrays, but array parameters arrive here as plain pointers, so
    // the values are copied into real arrays whose address can be passed.
    const vec2 s = {size[0], size[1]};
    const vec2 k = {scale[0], scale[1]};
    const vec3 p = {position[0], position[1], position[2]};
    component_texture_quad_init(&quad, nullptr, &texture, TEXTURE_QUAD_FLIP_NONE, origin, BUFFER_WORLD, rotation, &s, &k,
                                &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, &p, &OPAQUE);
    // Init stored the address of the local texture, which ends with this function; clearing it
    // keeps the returned copy from pointing at a dead object.
    quad.texture = nullptr;
    return quad;
}

// Where the model matrix sends a corner of the unscaled quad (corners lie at (0, 0) and the drawn size).
void _corner_place(const ComponentTextureQuad* quad, f32 x, f32 y, vec3 out)
{
    mat4 model;
    component_texture_quad_model_get(quad, &model);
    // The fourth component is 1 so that the matrix's translation applies to the point.
    vec4 point = {x, y, 0.0f, 1.0f};
    vec4 placed;
    glm_mat4_mulv(model, point, placed);
    out[0] = placed[0];
    out[1] = placed[1];
    out[2] = placed[2];
}

TEST(ComponentTextureQuad, CentreOriginQuadCoversItsRectangleAndTurnsAboutItsCentre)
{
    const vec2 size = {20.0f, 10.0f};
    const vec2 scale = {2.0f, 2.0f};
    const vec3 position = {100.0f, 50.0f, 0.0f};
    ComponentTextureQuad quad = _quad_make(ORIGIN_CENTER, size, scale, position, 0.0f);

    vec3 corner;
    _corner_place(&quad, 0.0f, 0.0f, corner);
    EXPECT_FLOAT_EQ(corner[0], 80.0f);
    EXPECT_FLOAT_EQ(corner[1], 40.0f);
    // The far corner is given in drawn size: 20 by 10 at scale 2 is 40 by 20. The matrix must not
    // scale again, or the corner would land beyond (120, 60).
    _corner_place(&quad, 40.0f, 20.0f, corner);
    EXPECT_FLOAT_EQ(corner[0], 120.0f);
    EXPECT_FLOAT_EQ(corner[1], 60.0f);

    vec4 rectangle;
    component_texture_quad_rectangle_get(&quad, &rectangle);
    EXPECT_FLOAT_EQ(rectangle[0], 80.0f);
    EXPECT_FLOAT_EQ(rectangle[1], 40.0f);
    // The last two values are width and height, not the opposite corner.
    EXPECT_FLOAT_EQ(rectangle[2], 40.0f);
    EXPECT_FLOAT_EQ(rectangle[3], 20.0f);

    vec3 topLeft;
    component_texture_quad_position_get(&quad, &topLeft);
    EXPECT_FLOAT_EQ(topLeft[0], 80.0f);
    EXPECT_FLOAT_EQ(topLeft[1], 40.0f);

    vec3 pivot;
    component_texture_quad_origin_point_get(&quad, &pivot);
    // The pivot is measured from the quad's own top-left corner, in drawn units: half of 40 by 20.
    // It is not a place in the world.
    EXPECT_FLOAT_EQ(pivot[0], 20.0f);
    EXPECT_FLOAT_EQ(pivot[1], 10.0f);

    // Turned by π/2 (from +x towards +y): the centre stays, the top-left corner goes to the top right.
    quad.rotation = GLM_PI_2f;
    _corner_place(&quad, 20.0f, 10.0f, corner);
    EXPECT_NEAR(corner[0], 100.0f, 1e-4f);
    EXPECT_NEAR(corner[1], 50.0f, 1e-4f);
    // From the centre this corner lies at (-20, -10). A quarter turn maps (x, y) to (-y, x),
    // giving (10, -20), and so (110, 30).
    _corner_place(&quad, 0.0f, 0.0f, corner);
    EXPECT_NEAR(corner[0], 110.0f, 1e-4f);
    EXPECT_NEAR(corner[1], 30.0f, 1e-4f);
}

TEST(ComponentTextureQuad, TopLeftOriginQuadTurnsAboutItsPosition)
{
    const vec2 size = {20.0f, 10.0f};
    const vec2 scale = {1.0f, 1.0f};
    const vec3 position = {100.0f, 50.0f, 0.3f};
    ComponentTextureQuad quad = _quad_make(ORIGIN_TOP_LEFT, size, scale, position, GLM_PI_2f);

    vec3 corner;
    _corner_place(&quad, 0.0f, 0.0f, corner);
    EXPECT_NEAR(corner[0], 100.0f, 1e-4f);
    EXPECT_NEAR(corner[1], 50.0f, 1e-4f);
    EXPECT_NEAR(corner[2], 0.3f, 1e-6f);
    // The pivot is the position itself, so the corner 20 to the right swings to 20 below: (100,
    // 70).
    _corner_place(&quad, 20.0f, 0.0f, corner);
    EXPECT_NEAR(corner[0], 100.0f, 1e-4f);
    EXPECT_NEAR(corner[1], 70.0f, 1e-4f);

    vec3 pivot;
    component_texture_quad_origin_point_get(&quad, &pivot);
    EXPECT_FLOAT_EQ(pivot[0], 0.0f);
    EXPECT_FLOAT_EQ(pivot[1], 0.0f);
}

TEST(ComponentTextureQuad, OffsetMovesThePictureButNotTheRecordedPosition)
{
    const vec2 size = {10.0f, 10.0f};
    const vec2 scale = {1.0f, 1.0f};
    const vec3 position = {100.0f, 100.0f, 0.0f};
    ComponentTextureQuad quad = _quad_make(ORIGIN_TOP_LEFT, size, scale, position, 0.0f);
    // Set after init, because init clears the offset.
    quad.offset[1] = -30.0f;

    vec3 corner;
    _corner_place(&quad, 0.0f, 0.0f, corner);
    EXPECT_FLOAT_EQ(corner[1], 70.0f);
    vec3 topLeft;
    component_texture_quad_position_get(&quad, &topLeft);
    // The position getter includes the offset, 100 - 30 = 70, while the field keeps 100. Code that
    // needs the unshifted place must read the field.
    EXPECT_FLOAT_EQ(topLeft[1], 70.0f);
    EXPECT_FLOAT_EQ(quad.position[1], 100.0f);
}

TEST(ComponentTextureQuad, InitResetsOffsetAndCoverColourAndCopiesTheRest)
{
    ComponentTextureQuad quad{};
    // Offset and cover colour have no parameter in init. They start with values other than the
    // defaults, so that the checks below can tell a reset from a field left alone.
    quad.offset[0] = 5.0f;
    quad.offset[2] = 1.0f;
    quad.colorCover[0] = 0.5f;
    quad.colorCover[3] = 0.0f;

    const Texture texture{};
    const vec2 size = {1.0f, 2.0f};
    const vec2 scale = {3.0f, 4.0f};
    const vec2 uvMin = {0.25f, 0.0f};
    const vec2 uvMax = {0.5f, 1.0f};
    const vec3 position = {7.0f, 8.0f, 0.9f};
    const vec4 color = {0.1f, 0.2f, 0.3f, 0.4f};
    component_texture_quad_init(&quad, nullptr, &texture, TEXTURE_QUAD_FLIP_BOTH, ORIGIN_TOP_LEFT, BUFFER_CURSOR, 1.5f,
                                &size, &scale, &uvMin, &uvMax, &position, &color);

    EXPECT_EQ(quad.texture, &texture);
    EXPECT_EQ(quad.flip, TEXTURE_QUAD_FLIP_BOTH);
    EXPECT_EQ(quad.origin, ORIGIN_TOP_LEFT);
    EXPECT_EQ(quad.buffer, BUFFER_CURSOR);
    EXPECT_FLOAT_EQ(quad.rotation, 1.5f);
    for (u32 i = 0; i < 3; i++)
        EXPECT_FLOAT_EQ(quad.offset[i], 0.0f);
    // The default cover is black with a fourth component of 1, not all zeros.
    const f32 cover[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (u32 i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(quad.colorCover[i], cover[i]);
        EXPECT_FLOAT_EQ(quad.color[i], color[i]);
    }
    EXPECT_FLOAT_EQ(quad.uvMin[0], 0.25f);
    EXPECT_FLOAT_EQ(quad.uvMax[0], 0.5f);
    EXPECT_FLOAT_EQ(quad.position[2], 0.9f);

    vec2 drawn;
    component_texture_quad_size_get(&quad, &drawn);
    // The drawn size is size times scale on each axis: 1 * 3 and 2 * 4.
    EXPECT_FLOAT_EQ(drawn[0], 3.0f);
    EXPECT_FLOAT_EQ(drawn[1], 8.0f);
}

TEST(ComponentTextureQuad, SortPutsTheFarthestBackFirstAndEqualDepthsInEntityOrder)
{
    ComponentTextureQuad back{};
    ComponentTextureQuad front{};
    back.position[2] = 0.5f;
    front.position[2] = 0.1f;
    // The newer entity is farther back: depth decides before age.
    back.component.id = 9;
    front.component.id = 2;

    EXPECT_EQ(component_texture_quad_sort(&back, &front), -1);
    EXPECT_EQ(component_texture_quad_sort(&front, &back), 1);
    // Zero comes out only when both depth and id are equal, as for a record compared with itself.
    EXPECT_EQ(component_texture_quad_sort(&back, &back), 0);

    // Offsets do not take part in the order.
    front.offset[2] = 5.0f;
    // Were the offset counted, front would have a depth of 5.1 and come first.
    EXPECT_EQ(component_texture_quad_sort(&back, &front), -1);

    ComponentTextureQuad quads[5]{};
    const f32 depths[5] = {0.1f, 0.9f, -0.2f, 0.5f, 0.3f};
    for (u32 i = 0; i < 5; i++)
        quads[i].position[2] = depths[i];
    // All five ids are zero here, but no depth occurs twice, so depth alone settles the order. The
    // negative depth comes last, as the nearest.
    qsort(quads, 5, sizeof(ComponentTextureQuad), component_texture_quad_sort);
    const f32 sorted[5] = {0.9f, 0.5f, 0.3f, 0.1f, -0.2f};
    for (u32 i = 0; i < 5; i++)
        EXPECT_FLOAT_EQ(quads[i].position[2], sorted[i]);
}

TEST(ComponentTextureQuad, EqualDepthsKeepEntityOrderWhateverTheListOrder)
{
    // Three quads share a depth between two others. Sorting any arrangement, and sorting the
    // result again (as every frame does), gives the same order: older entities first.
    const struct {
        EntityID id;
        f32 depth;
    } records[5] = {{7, 0.2f}, {3, 0.5f}, {12, 0.2f}, {5, 0.9f}, {1, 0.2f}};
    // Depth 0.9 gives 5 and 0.5 gives 3; the three at 0.2 follow by rising id: 1, 7, 12.
    const EntityID expected[5] = {5, 3, 1, 7, 12};

    // Each row lists indices into the records, not ids; the last two rows mix the equal depths in
    // among the others.
    const u32 arrangements[][5] = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}, {1, 4, 0, 3, 2}};
    for (const auto& arrangement : arrangements) {
        ComponentTextureQuad quads[5]{};
        for (u32 i = 0; i < 5; i++) {
            quads[i].component.id = records[arrangement[i]].id;
            quads[i].position[2] = records[arrangement[i]].depth;
        }
        // qsort does not promise to keep equal elements in their order, so the comparator itself
        // must break ties by id. The second pass starts from the sorted list and must leave it as
        // it is.
        for (u32 pass = 0; pass < 2; pass++) {
            qsort(quads, 5, sizeof(ComponentTextureQuad), component_texture_quad_sort);
            for (u32 i = 0; i < 5; i++)
                EXPECT_EQ(quads[i].component.id, expected[i]) << "pass " << pass << ", position " << i;
        }
    }
}

TEST(EntitySprite, SpriteIsAWholeUnturnedOpaqueQuad)
{
    Input input{};
    Control control{};
    Renderer renderer{};
    Postprocessing postprocessing[BUFFER_COUNT]{};
    auto resources = std::make_unique<Resources>();
    auto ecs = std::make_unique<Ecs>();
    // The registry is given blank collaborators; the sprite needs only the addresses of the
    // textures, not loaded images.
    ecs_init(ecs.get(), &renderer, &control, &input, resources.get(), postprocessing);

    const vec2 size = {1280.0f, 720.0f};
    const vec3 position = {0.0f, 0.0f, 1.0f};
    EntityID first = entity_sprite_add(ecs.get(), &resources->textures[TEXTURE_TITLE_BG], BUFFER_BACKGROUND,
                                       ORIGIN_TOP_LEFT, &size, &position);
    EntityID second = entity_sprite_add(ecs.get(), &resources->textures[TEXTURE_LOGO], BUFFER_INTERFACE, ORIGIN_CENTER,
                                        &size, &position);
    // Ids are handed out one after another, so a sprite uses up exactly one entity.
    EXPECT_EQ(second, first + 1);

    const ComponentTextureQuad* quad = ecs_component_get<ComponentTextureQuad>(ecs.get(), first);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->component.id, first);
    EXPECT_EQ(quad->texture, &resources->textures[TEXTURE_TITLE_BG]);
    EXPECT_EQ(quad->buffer, BUFFER_BACKGROUND);
    EXPECT_EQ(quad->origin, ORIGIN_TOP_LEFT);
    EXPECT_EQ(quad->flip, TEXTURE_QUAD_FLIP_NONE);
    EXPECT_FLOAT_EQ(quad->rotation, 0.0f);
    EXPECT_FLOAT_EQ(quad->scale[0], 1.0f);
    EXPECT_FLOAT_EQ(quad->scale[1], 1.0f);
    // Texture coordinates from 0 to 1 show the whole texture.
    EXPECT_FLOAT_EQ(quad->uvMin[0], 0.0f);
    EXPECT_FLOAT_EQ(quad->uvMax[1], 1.0f);
    EXPECT_FLOAT_EQ(quad->size[0], 1280.0f);
    EXPECT_FLOAT_EQ(quad->position[2], 1.0f);
    for (u32 i = 0; i < 4; i++)
        EXPECT_FLOAT_EQ(quad->color[i], 1.0f);
    // Opaque white and the default cover: the sprite prefab adds no tint of its own.
    EXPECT_FLOAT_EQ(quad->colorCover[3], 1.0f);

    // The background sprite covers the whole interface-sized buffer.
    vec4 rectangle;
    component_texture_quad_rectangle_get(quad, &rectangle);
    vec3 topLeft;
    component_texture_quad_position_get(quad, &topLeft);
    EXPECT_FLOAT_EQ(topLeft[0], 0.0f);
    EXPECT_FLOAT_EQ(topLeft[1], 0.0f);
    EXPECT_FLOAT_EQ(rectangle[2], 1280.0f);
    EXPECT_FLOAT_EQ(rectangle[3], 720.0f);

    // A sprite is nothing but its quad.
    ecs->isLog = false;
    for (u32 type = 0; type < COMPONENT_COUNT; type++) {
        if (type != COMPONENT_TEXTURE_QUAD) {
            // A lookup for a component the entity does not have returns null, which the loop uses
            // to prove its absence for each type but the quad.
            EXPECT_EQ(ecs_component_get(ecs.get(), (ComponentType)type, first), nullptr) << "type " << type;
        }
    }
    ecs->isLog = true;

    ecs_free(ecs.get());
}

} // namespace
} // namespace pondwick
