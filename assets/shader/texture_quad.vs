#version 330 core
// Textured quads in batches: corners arrive already placed by their model matrix, in the units
// of the render buffer they are drawn into (or in window pixels when compositing), and the
// camera maps them to the target. Colours are the same on all four corners.

layout (location = 0) in vec2 a_position;
layout (location = 1) in vec2 a_uv;
layout (location = 2) in vec4 a_color;
layout (location = 3) in vec4 a_colorCover;

uniform mat4 u_projection;
uniform mat4 u_view;

out vec2 v_uv;
flat out vec4 v_color;
flat out vec4 v_colorCover;

void main()
{
    v_uv = a_uv;
    v_color = a_color;
    v_colorCover = a_colorCover;
    gl_Position = u_projection * u_view * vec4(a_position, 0.0, 1.0);
}
