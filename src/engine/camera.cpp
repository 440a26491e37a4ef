/*
 * Fills a plain camera record and derives its matrices from it on request. Nothing is cached, so a
 * changed position or size shows in the next matrices fetched.
 */
#include "engine/camera.h"

#include "engine/window.h"

namespace pondwick {

void camera_orthographic_init(Camera* camera, const vec2* size)
{
    camera->type = CAMERA_TYPE_ORTHOGRAPHIC;
    glm_vec3_zero(camera->position);
    camera->zoom = 1.0f;
    camera->size[0] = (*size)[0];
    camera->size[1] = (*size)[1];
}

void camera_view_get(const Camera* camera, mat4* out)
{
    glm_mat4_identity(*out);
    if (camera->type != CAMERA_TYPE_ORTHOGRAPHIC)
        return;

    f32 w = camera->size[0];
    f32 h = camera->size[1];

    // The z row stays zero: a quad's drawing depth orders the sort, never the GL depth.
    glm_mat4_zero(*out);
    (*out)[0][0] = camera->zoom;
    (*out)[1][1] = camera->zoom;
    (*out)[3][0] = -camera->position[0] / w;
    (*out)[3][1] = camera->position[1] / h;
    (*out)[3][3] = 1.0f;
}

void camera_projection_get(const Camera* camera, mat4* out)
{
    // Entries not assigned below keep their identity values.
    glm_mat4_identity(*out);
    if (camera->type != CAMERA_TYPE_ORTHOGRAPHIC)
        return;

    // Width and height are divisors, so neither may be zero. At 800 by 600, x 800 gives 2 - 1 = 1
    // and y 600 gives -2 + 1 = -1.
    f32 w = camera->size[0];
    f32 h = camera->size[1];

    // (0, 0) is the top-left corner, y grows downwards, z passes through.
    (*out)[0][0] = 2.0f / w;
    (*out)[1][1] = -2.0f / h;
    (*out)[2][2] = 1.0f;
    (*out)[3][0] = -1.0f;
    (*out)[3][1] = 1.0f;
    (*out)[3][3] = 1.0f;
}

void camera_position_set(Camera* camera, const vec3* position)
{
    // The cast only satisfies cglm's non-const parameter; the source is just read.
    glm_vec3_copy(*const_cast<vec3*>(position), camera->position);
}

// Type, position and zoom stay untouched, so initialise the camera first.
void camera_orthographic_window_set(Camera* camera, const Window* window)
{
    ivec2 size;
    window_size_get(window, &size);
    camera->size[0] = (f32)size[0];
    camera->size[1] = (f32)size[1];
}

} // namespace pondwick
