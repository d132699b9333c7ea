#ifdef VERTEX

// Scale, then offset.
uniform vec4 textureTransform;
uniform vec4 _Scroll;
out vec4 shaded;
out vec2 texel;

void main() {
    Place();
    shaded = Premultiplied(color * materialColor * tint);
    texel = uv * textureTransform.xy + fract(textureTransform.zw + _Scroll.xy * time);
    texel.y = 1.0 - texel.y;
}

#else

uniform sampler2D mainTexture;
in vec4 shaded;
in vec2 texel;

void main() { fragment = texture(mainTexture, texel) * shaded; }

#endif
