// Toy shading. All of it is done per vertex: the fragments are what a software rasteriser pays for.

#ifdef VERTEX

uniform vec4 _Glow;
uniform vec4 _Shine;
uniform bool twoSided;
// Without `centroid`, a sliver's colours are extrapolated to the middle of the pixel and speckle the outlines.
centroid out vec4 shaded;

void main() {
    vec3 world = Place();
    vec3 squaredScale = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
    vec3 local = normalAndGlow.xyz / max(squaredScale, 1e-8);
    vec3 normal = normalize(vec3(dot(row0.xyz, local), dot(row1.xyz, local), dot(row2.xyz, local)));
    vec3 toEye = normalize(eye - world);
    if (twoSided && dot(normal, toEye) < 0.0) normal = -normal;

    vec4 paint = color * vec4(mix(materialColor.rgb * tint.rgb, vec3(1.0), uv.x), materialColor.a * tint.a);

    // The sun wraps a little way round, which keeps the edge of the shade soft.
    float sun = smoothstep(-0.25, 1.0, dot(normal, sunDirection));
    vec3 light = mix(groundColor, skyColor, normal.y * 0.5 + 0.5) + sunColor * sun;
    // A fill light at the eye keeps faces readable for a camera that looks into the sun.
    float facing = max(dot(normal, toEye), 0.0);
    light += sunColor * (0.4 * facing * (1.0 - sun));
    // Shade deepens a colour instead of greying it.
    vec3 lit = paint.rgb * light * mix(paint.rgb * 0.22 + 0.78, vec3(1.0), sun);

    float edge = 1.0 - facing;
    lit += rimColor * (edge * edge * edge) * (normal.y * 0.5 + 0.5) * (paint.rgb * 0.6 + 0.4);

    float highlight = max(dot(normal, normalize(sunDirection + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    lit += highlight * highlight * _Shine.x;

    lit = mix(lit, paint.rgb, max(normalAndGlow.w, _Glow.x));
    shaded = Premultiplied(vec4(mix(min(lit, 1.0), fogColor, clamp(FogDepth(), 0.0, 1.0)), paint.a));
}

#else

centroid in vec4 shaded;

void main() { fragment = shaded; }

#endif
