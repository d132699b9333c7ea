// Sprites, glyphs and plain colour, with premultiplied alpha. Compiled three ways, so that a large quad pays only for
// what it needs: plain, with SPRITES, and with SPRITES and GLYPHS.

#ifdef VERTEX

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndEdge;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
out vec2 uv;
out vec4 fill;
flat out vec4 outline;
flat out vec2 edge;

void main() {
    gl_Position = position;
    uv = uvAndEdge.xy;
    edge = uvAndEdge.zw;
    fill = color;
    outline = outlineColor;
}

#else

uniform sampler2D atlas;
in vec2 uv;
in vec4 fill;
flat in vec4 outline;
// Pixels for the distance field's whole range (0 for a sprite), and the outline's width in pixels.
flat in vec2 edge;
out vec4 fragment;

void main() {
    fragment = fill;
#ifdef SPRITES
    vec4 texel = texture(atlas, uv);
    fragment *= texel;
#endif
#ifdef GLYPHS
    float inside = (texel.a - 0.5) * edge.x + 0.5;
    float body = clamp(inside, 0.0, 1.0);
    float outlined = clamp(inside + edge.y, 0.0, 1.0) * step(0.002, texel.a);
    if (edge.x > 0.0) fragment = fill * body + outline * max(outlined - body, 0.0);
#endif
}

#endif
