#version 330 core
// Texel tinted by the quad's colour; the red, green and blue of its cover colour are added on top
// (its alpha is not used), so (0, 0, 0, x) leaves the picture as it is and small signed values
// cast a colour.

in vec2 v_uv;
flat in vec4 v_color;
flat in vec4 v_colorCover;

uniform sampler2D u_texture;

out vec4 o_color;

void main()
{
    vec4 color = texture(u_texture, v_uv) * v_color;
    color.rgb += v_colorCover.rgb;
    o_color = color;
}
