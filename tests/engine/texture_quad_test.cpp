// Vertex layout of the one drawing primitive: corners, texture coordinates and mirroring.

#include "engine/texture_quad.h"

#include <gtest/gtest.h>

namespace pondwick {
namespace {

struct Vertex {
    f32 x, y, z, u, v;
};

struct FlipCase {
    TextureQuadFlip flip;
    Vertex expected[TEXTURE_QUAD_VERTEX_COUNT];
};

// Size (32, 16), uv (0, 0)-(1, 1): vertex 0 gets uvMin, vertex 2 uvMax; vertices 1 and 3 mix them.
const FlipCase FLIP_CASES[] = {
    {TEXTURE_QUAD_FLIP_NONE, {{0, 0, 0, 0, 0}, {0, 16, 0, 0, 1}, {32, 16, 0, 1, 1}, {32, 0, 0, 1, 0}}},
    {TEXTURE_QUAD_FLIP_HORIZONTAL, {{32, 0, 0, 0, 0}, {32, 16, 0, 0, 1}, {0, 16, 0, 1, 1}, {0, 0, 0, 1, 0}}},
    {TEXTURE_QUAD_FLIP_BOTH, {{32, 16, 0, 0, 0}, {32, 0, 0, 0, 1}, {0, 0, 0, 1, 1}, {0, 16, 0, 1, 0}}},
    {TEXTURE_QUAD_FLIP_VERTICAL, {{0, 16, 0, 0, 0}, {0, 0, 0, 0, 1}, {32, 0, 0, 1, 1}, {32, 16, 0, 1, 0}}},
    // Unknown modes draw unmirrored.
    {(TextureQuadFlip)7, {{0, 0, 0, 0, 0}, {0, 16, 0, 0, 1}, {32, 16, 0, 1, 1}, {32, 0, 0, 1, 0}}},
};

TEST(TextureQuadVertices, EachFlipModePutsUvMinAndUvMaxOnItsCorners)
{
    const vec2 size = {32.0f, 16.0f};

    for (const FlipCase& c : FLIP_CASES) {
        f32 out[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS];
        texture_quad_vertices_get(&size, &TEXTURE_QUAD_UV_MIN_DEFAULT, &TEXTURE_QUAD_UV_MAX_DEFAULT, c.flip, out);

        for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
            const f32* v = &out[i * TEXTURE_QUAD_VERTEX_FLOATS];
            SCOPED_TRACE(testing::Message() << "flip " << (u32)c.flip << " vertex " << i);
            EXPECT_FLOAT_EQ(v[0], c.expected[i].x);
            EXPECT_FLOAT_EQ(v[1], c.expected[i].y);
            EXPECT_FLOAT_EQ(v[2], c.expected[i].z);
            EXPECT_FLOAT_EQ(v[3], c.expected[i].u);
            EXPECT_FLOAT_EQ(v[4], c.expected[i].v);
        }
    }
}

TEST(TextureQuadVertices, AtlasFrameSpansTheWholeRectangle)
{
    const vec2 size = {100.0f, 50.0f};
    const vec2 uvMin = {0.25f, 0.0f};
    const vec2 uvMax = {0.5f, 1.0f};

    f32 out[TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS];
    texture_quad_vertices_get(&size, &uvMin, &uvMax, TEXTURE_QUAD_FLIP_NONE, out);

    const Vertex expected[] = {{0, 0, 0, 0.25f, 0}, {0, 50, 0, 0.25f, 1}, {100, 50, 0, 0.5f, 1}, {100, 0, 0, 0.5f, 0}};
    for (u32 i = 0; i < TEXTURE_QUAD_VERTEX_COUNT; i++) {
        const f32* v = &out[i * TEXTURE_QUAD_VERTEX_FLOATS];
        EXPECT_FLOAT_EQ(v[0], expected[i].x);
        EXPECT_FLOAT_EQ(v[1], expected[i].y);
        EXPECT_FLOAT_EQ(v[3], expected[i].u);
        EXPECT_FLOAT_EQ(v[4], expected[i].v);
    }
}

TEST(TextureQuadVertices, IndicesFormTwoTrianglesCoveringTheQuad)
{
    const u32 expected[] = {1, 2, 3, 0, 1, 3};
    for (u32 i = 0; i < TEXTURE_QUAD_INDEX_COUNT; i++)
        EXPECT_EQ(TEXTURE_QUAD_INDICES[i], expected[i]);
    // 80 bytes of vertices and 24 of indices per quad.
    EXPECT_EQ(TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS * sizeof(f32), 80u);
    EXPECT_EQ(sizeof(TEXTURE_QUAD_INDICES), 24u);
}

} // namespace
} // namespace pondwick
