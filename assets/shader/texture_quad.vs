#version 330 core
// Textured quad: corners in the quad's own units, placed by the model matrix and mapped to the
// target by the camera of the render buffer (or of the window, when compositing).

layout (location = 0) in vec3 a_position;
layout (location = 1) in vec2 a_uv;

uniform mat4 u_projection;
uniform mat4 u_view;
uniform mat4 u_model;

out vec2 v_uv;

void main()
{
    v_uv = a_uv;
    gl_Position = u_projection * u_view * u_model * vec4(a_position, 1.0);
}
