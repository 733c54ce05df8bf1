// The band that a bird's ability sweeps: faintly filled and edged in the line's colour, with white arrowheads along its
// middle that point the way it goes. One arrowhead to a tile.
vec4 Shade() {
    float along = fract(vUv1.x + _MainTex_ST.z);
    float across = abs(vUv1.y - 0.5) * 2.0;
    float edge = smoothstep(0.8, 0.88, across) * (1.0 - smoothstep(0.95, 1.0, across));
    float bend = abs(along - 0.64 + across * 0.42);
    float inside = 1.0 - smoothstep(0.5, 0.56, across);
    float core = (1.0 - smoothstep(0.05, 0.08, bend)) * inside;
    float ring = (1.0 - smoothstep(0.11, 0.14, bend)) * inside;
    vec3 color = mix(vStraightColor.rgb, vec3(1.0), core);
    return Premultiplied(vec4(color, max(max(0.16, edge * 0.8), ring) * vStraightColor.a));
}
