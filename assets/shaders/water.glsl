// A level sheet of water. It can fill the screen, so its waves are cheap parabolas instead of sines.

#ifdef VERTEX

out vec4 phases;
out float fog;
flat out vec3 shade;

void main() {
    vec2 at = Place().xz;
    phases = vec4(dot(at, vec2(0.023, 0.105)), dot(at, vec2(0.19, -0.045)), dot(at, vec2(0.035, 0.52)),
                  dot(at, vec2(0.145, 0.118)));
    phases += fract(vec4(0.035, 0.06, 0.11, -0.045) * time);
    fog = FogDepth();
    shade = materialColor.rgb * tint.rgb;
}

#else

uniform vec4 _Deep;
uniform vec4 _Shallow;
uniform vec4 _Glint;
in vec4 phases;
in float fog;
flat in vec3 shade;

// From -1 to 1, once for each unit of phase.
float Wave(float phase) {
    float x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

void main() {
    float swell = Wave(phases.x);
    float chop = Wave(phases.y);
    float drift = Wave(phases.w);
    float ripple = Wave(phases.z + chop * 0.16 + swell * 0.2);

    vec3 water = mix(_Deep.rgb, _Shallow.rgb, 0.5 + swell * 0.17 + drift * chop * 0.12 + ripple * 0.07);
    // Crests show only where the slower waves lift them, which breaks them into short strokes.
    float crest = clamp((ripple + drift * 0.11 + chop * 0.04 - 1.065) * 22.0, 0.0, 1.0);
    water = mix(water, _Glint.rgb, crest * _Glint.a);
    fragment = vec4(mix(water * shade, fogColor, clamp(fog, 0.0, 1.0)), 1.0);
}

#endif
