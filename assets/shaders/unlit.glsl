#ifdef VERTEX

out vec4 shaded;

void main() {
    Place();
    shaded = Premultiplied(color * materialColor * tint);
}

#else

in vec4 shaded;

void main() { fragment = shaded; }

#endif
