// Each channel of the vertex colour is the weight of one corner.

#ifdef VERTEX

uniform vec4 _TopLeft;
uniform vec4 _TopRight;
uniform vec4 _BottomLeft;
uniform vec4 _BottomRight;
uniform vec4 _SecondTextureUV;
out vec3 shaded;
out vec2 texel;

void main() {
    Place();
    shaded = (mat4(_TopLeft, _TopRight, _BottomLeft, _BottomRight) * color * materialColor * tint).rgb;
    texel = vec2(uv.x, 1.0 - uv.y) * _SecondTextureUV.xy + _SecondTextureUV.zw;
}

#else

uniform sampler2D mainTexture;
uniform vec4 _Pattern;
in vec3 shaded;
in vec2 texel;

void main() {
    vec4 pattern = texture(mainTexture, texel) * _Pattern.x;
    fragment = vec4(shaded * (1.0 - pattern.a) + pattern.rgb, 1.0);
}

#endif
