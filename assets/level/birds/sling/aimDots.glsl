// A row of white beads, ringed in the line's colour. One bead to a tile, which is twice as long as the line is wide.
vec4 Shade() {
    vec2 spot = vec2((fract(vUv1.x + _MainTex_ST.z) - 0.5) * 4.0, (vUv1.y - 0.5) * 2.0);
    float radius = length(spot);
    float bead = 1.0 - smoothstep(0.82, 1.0, radius);
    vec3 color = mix(vec3(1.0), vStraightColor.rgb, smoothstep(0.52, 0.68, radius));
    return Premultiplied(vec4(color, bead * vStraightColor.a));
}
