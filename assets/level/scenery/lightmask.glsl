// The sprite's red and green say how much of two lights is added to the ambient one. See SpriteLightmask.
vec4 Shade() {
    vec4 mask = MainTexture(vUv);
    vec3 lit = vec3(vUv3, vUv4.x) * mask.a + vec3(vUv1, vUv2.x) * mask.r + vTangent.rgb * mask.g;
    return vec4(mix(lit, vStraightColor.rgb * mask.a, vStraightColor.a), mask.a);
}
