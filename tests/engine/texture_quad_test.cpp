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

// The index list draws two triangles that cover the quad: each uses three different corners, they
// share a diagonal (corners run around the quad in order, as the flip cases above show) and turn
// the same way, so neither is culled while the other is drawn.
constexpr bool indices_cover_quad_check(const u32 (&indices)[TEXTURE_QUAD_INDEX_COUNT])
{
    // Corners in order around the quad: (0, 0), (0, 1), (1, 1), (1, 0).
    constexpr s32 X[TEXTURE_QUAD_VERTEX_COUNT] = {0, 0, 1, 1};
    constexpr s32 Y[TEXTURE_QUAD_VERTEX_COUNT] = {0, 1, 1, 0};
    u32 uses[TEXTURE_QUAD_VERTEX_COUNT] = {};
    s32 turns[2] = {};
    for (u32 t = 0; t < 2; t++) {
        const u32* c = &indices[t * 3];
        if (c[0] >= TEXTURE_QUAD_VERTEX_COUNT || c[1] >= TEXTURE_QUAD_VERTEX_COUNT || c[2] >= TEXTURE_QUAD_VERTEX_COUNT)
            return false;
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2])
            return false;
        for (u32 i = 0; i < 3; i++)
            uses[c[i]]++;
        turns[t] = (X[c[1]] - X[c[0]]) * (Y[c[2]] - Y[c[0]]) - (Y[c[1]] - Y[c[0]]) * (X[c[2]] - X[c[0]]);
    }
    // Shared corners are used twice: exactly two, opposite each other; the other two once.
    u32 shared[2] = {};
    u32 sharedCount = 0;
    for (u32 v = 0; v < TEXTURE_QUAD_VERTEX_COUNT; v++) {
        if (uses[v] == 0 || uses[v] > 2)
            return false;
        if (uses[v] == 2) {
            if (sharedCount == 2)
                return false;
            shared[sharedCount++] = v;
        }
    }
    return sharedCount == 2 && shared[1] - shared[0] == 2 && turns[0] * turns[1] > 0;
}

static_assert(indices_cover_quad_check(TEXTURE_QUAD_INDICES));
static_assert(indices_cover_quad_check({0, 1, 2, 0, 2, 3}));  // the other diagonal
static_assert(!indices_cover_quad_check({0, 1, 2, 1, 2, 3})); // shares an edge, leaves a hole
static_assert(!indices_cover_quad_check({0, 1, 3, 1, 3, 2})); // second triangle turns the other way
static_assert(!indices_cover_quad_check({0, 1, 1, 0, 1, 3})); // a triangle without area
// 80 bytes of vertices and 24 of indices per quad.
static_assert(TEXTURE_QUAD_VERTEX_COUNT * TEXTURE_QUAD_VERTEX_FLOATS * sizeof(f32) == 80);
static_assert(sizeof(TEXTURE_QUAD_INDICES) == 24);

} // namespace
} // namespace pondwick
