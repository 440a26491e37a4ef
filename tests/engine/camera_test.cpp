// Orthographic cameras of the render buffers: projection, view and their degenerate forms.

#include "engine/camera.h"
#include "engine/renderer.h"

#include <gtest/gtest.h>

namespace pondwick {
namespace {

// Applies projection × view to a point of the buffer's coordinates.
void _camera_point_map(const Camera* camera, const vec3 point, vec4 out)
{
    mat4 view;
    mat4 projection;
    mat4 both;
    camera_view_get(camera, &view);
    camera_projection_get(camera, &projection);
    // The view stands on the right, so it is applied to the point first and the projection second.
    glm_mat4_mul(projection, view, both);

    // The fourth component is 1 so that the translation columns of both matrices take effect.
    vec4 p = {point[0], point[1], point[2], 1.0f};
    glm_mat4_mulv(both, p, out);
}

// A point in a buffer's own pixels and where it must land, with -1, 1 as the top left corner and
// 1, -1 as the bottom right.
struct MapCase {
    u32 buffer;
    vec3 point;
    vec2 ndc;
};

// For the third case x is 2 * 3200 / 6400 - 1 = 0 and y is 1 - 2 * 900 / 3600 = 0.5. Its depth of
// 0.7 is there to show that z is dropped.
const MapCase MAP_CASES[] = {
    {BUFFER_WORLD, {6400.0f, 3600.0f, 0.0f}, {1.0f, -1.0f}},
    {BUFFER_WORLD, {0.0f, 0.0f, 0.0f}, {-1.0f, 1.0f}},
    {BUFFER_WORLD, {3200.0f, 900.0f, 0.7f}, {0.0f, 0.5f}},
    {BUFFER_INTERFACE, {1280.0f, 720.0f, 0.0f}, {1.0f, -1.0f}},
    {BUFFER_INTERFACE, {0.0f, 720.0f, 0.0f}, {-1.0f, -1.0f}},
    {BUFFER_CURSOR, {640.0f, 360.0f, 0.0f}, {0.0f, 0.0f}},
};

TEST(Camera, BufferCoordinatesMapOntoTheWholeTargetWithYDownwards)
{
    for (const MapCase& c : MAP_CASES) {
        Camera camera{};
        vec2 size = {(f32)BUFFER_SIZES[c.buffer][0], (f32)BUFFER_SIZES[c.buffer][1]};
        camera_orthographic_init(&camera, &size);

        vec4 out;
        _camera_point_map(&camera, c.point, out);
        SCOPED_TRACE(testing::Message() << "buffer " << c.buffer << " point " << c.point[0] << ", " << c.point[1]);
        EXPECT_NEAR(out[0], c.ndc[0], 1e-6f);
        EXPECT_NEAR(out[1], c.ndc[1], 1e-6f);
        // Drawing depth never reaches the GL depth.
        EXPECT_FLOAT_EQ(out[2], 0.0f);
        EXPECT_FLOAT_EQ(out[3], 1.0f);
    }
}

TEST(Camera, ProjectionHasTheOrthographicColumns)
{
    Camera camera{};
    vec2 size = {6400.0f, 3600.0f};
    camera_orthographic_init(&camera, &size);

    mat4 projection;
    camera_projection_get(&camera, &projection);
    // Each inner list is a column, as cglm stores matrices. The last one moves the origin to the
    // top left corner, and the negative y scale turns the axis over.
    const f32 expected[4][4] = {{2.0f / 6400.0f, 0, 0, 0}, {0, -2.0f / 3600.0f, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}};
    for (u32 c = 0; c < 4; c++)
        for (u32 r = 0; r < 4; r++)
            EXPECT_FLOAT_EQ(projection[c][r], expected[c][r]) << "column " << c << " row " << r;

    mat4 view;
    camera_view_get(&camera, &view);
    // The zero on the third diagonal is what flattens the drawing depth; the projection itself
    // passes z through.
    const f32 expectedView[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
    for (u32 c = 0; c < 4; c++)
        for (u32 r = 0; r < 4; r++)
            EXPECT_FLOAT_EQ(view[c][r], expectedView[c][r]) << "column " << c << " row " << r;
}

TEST(Camera, ViewAppliesZoomAndPosition)
{
    Camera camera{};
    vec2 size = {1280.0f, 720.0f};
    camera_orthographic_init(&camera, &size);
    camera.zoom = 2.0f;
    vec3 position = {128.0f, 72.0f, 0.0f};
    camera_position_set(&camera, &position);

    mat4 view;
    camera_view_get(&camera, &view);
    EXPECT_FLOAT_EQ(view[0][0], 2.0f);
    EXPECT_FLOAT_EQ(view[1][1], 2.0f);
    // The offset is a share of the camera's size: 128 / 1280 = 0.1 to the left and 72 / 720 = 0.1
    // up, with opposite signs because y is flipped. The zoom of 2 doesn't multiply it.
    EXPECT_FLOAT_EQ(view[3][0], -0.1f);
    EXPECT_FLOAT_EQ(view[3][1], 0.1f);
    EXPECT_FLOAT_EQ(view[2][2], 0.0f);
}

TEST(Camera, ZeroFilledCameraYieldsIdentity)
{
    // With a size of 0 the usual scale of 2 / size has no value, so both matrices must fall back
    // to identity. That includes the view's depth entry, which is 0 for an initialised camera.
    Camera camera{};
    mat4 view;
    mat4 projection;
    camera_view_get(&camera, &view);
    camera_projection_get(&camera, &projection);

    for (u32 c = 0; c < 4; c++)
        for (u32 r = 0; r < 4; r++) {
            EXPECT_FLOAT_EQ(view[c][r], c == r ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(projection[c][r], c == r ? 1.0f : 0.0f);
        }
}

} // namespace
} // namespace pondwick
