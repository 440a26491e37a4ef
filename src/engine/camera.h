#pragma once
// Orthographic cameras: one per render buffer, mapping its coordinate rectangle onto the target.

#include "base/types.h"

namespace pondwick {

struct Window;

enum CameraType : s32 {
    CAMERA_TYPE_ORTHOGRAPHIC = 1
};

struct Camera {
    CameraType type; // any other value (a zero-filled camera) yields identity matrices
    vec3 position;   // in the buffer's units
    f32 zoom;        // scale applied by the view matrix
    vec2 size;       // width and height of the buffer's coordinate rectangle
};

// Orthographic camera at (0, 0, 0), zoom 1, covering `size`.
void camera_orthographic_init(Camera* camera, const vec2* size);
// View matrix; its z row is zero, so drawing depth never reaches the GL depth.
void camera_view_get(const Camera* camera, mat4* out);
// Projection: (0, 0) goes to the target's top-left corner, `size` to its bottom-right corner.
void camera_projection_get(const Camera* camera, mat4* out);
void camera_position_set(Camera* camera, const vec3* position);
// Size = the window's current size in pixels.
void camera_orthographic_window_set(Camera* camera, const Window* window);

} // namespace pondwick
