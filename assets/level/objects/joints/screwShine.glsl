// A slanted band of light that crosses the level as the offset runs from 0 to -1.
uniform float _Offset;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    float across = fract((vWorld.x + vWorld.y) / 12.0 + _Offset * 5.0);
    float shine = 0.6 * smoothstep(0.04, 0.0, abs(across - 0.5));
    return vec4(mix(color.rgb, vec3(color.a), shine), color.a);
}
