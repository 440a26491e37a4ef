#version 330 core
// Texel tinted by u_color; the red, green and blue of u_colorCover are added on top (its alpha is
// not used), so (0, 0, 0, x) leaves the picture as it is and small signed values cast a colour.

in vec2 v_uv;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec4 u_colorCover;
uniform vec2 u_size;

out vec4 o_color;

void main()
{
    vec4 color = texture(u_texture, v_uv) * u_color;
    color.rgb += u_colorCover.rgb;
    o_color = color;
}
