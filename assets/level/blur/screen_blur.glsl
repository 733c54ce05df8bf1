// Nine taps, then a grading. With VIGNETTE_ON the corners darken.
uniform float _BlurSat, _BlurBright;
uniform vec4 _BlurTint;

vec4 Shade() {
    vec3 color = vec3(0.0);
    for (int tap = 0; tap < 9; ++tap) {
        color += MainTexture(clamp(vUv + (vec2(tap % 3, tap / 3) - 1.0) * vec2(0.004, 0.007), 0.0, 1.0)).rgb / 9.0;
    }
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _BlurSat) * _BlurBright * _BlurTint.rgb;
#ifdef VIGNETTE_ON
    color *= 1.0 - 0.6 * dot(vUv - 0.5, vUv - 0.5);
#endif
    return vec4(color, 1.0);
}
