// Goes in front of every mesh shader. A shader file is compiled twice: with VERTEX defined, and without.

layout(std140) uniform View {
    mat4 viewProjection;
    vec3 eye;
    float time;
    vec3 sunDirection;
    float fogStart;
    vec3 sunColor;
    float fogSlope;
    vec3 skyColor;
    vec3 groundColor;
    vec3 rimColor;
    vec3 fogColor;
};

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 materialColor;
layout(location = 8) in vec4 tint;

#ifdef CULLS_ITSELF
flat out float handedness;
#endif

// Sets gl_Position and answers the vertex's place in the world.
vec3 Place() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);
#ifdef CULLS_ITSELF
    handedness = dot(cross(row0.xyz, row1.xyz), row2.xyz);
#endif
    return world;
}

// Grows from 0 to 1 across the fog, and on beyond both ends. Call after Place.
float FogDepth() { return (gl_Position.w - fogStart) * fogSlope; }

// 0 for an additive material, which hides nothing behind it.
uniform float coverage;

vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a * coverage); }

#else

out vec4 fragment;

// For a batch in which some copies are mirrored: the shader's own main runs only for the faces that look at the eye.
#ifdef CULLS_ITSELF
flat in float handedness;
void Shade();

void main() {
    if (gl_FrontFacing == (handedness < 0.0)) discard;
    Shade();
}

#define main Shade
#endif

#endif
