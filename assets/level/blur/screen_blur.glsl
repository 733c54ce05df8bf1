// Taps along a spiral that fills a disc, then a grading. With VIGNETTE_ON the corners darken.
uniform float _BlurSat, _BlurBright;
uniform vec4 _BlurTint;

const int Taps = 24;
// What darkening leads to: the colour of the plain shade.
const vec3 Dusk = vec3(0.07, 0.23, 0.28);

vec4 Shade() {
    vec3 color = vec3(0.0);
    for (int tap = 0; tap < Taps; ++tap) {
        float turn = float(tap) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(tap) + 0.5) / float(Taps)) * vec2(0.0062, 0.011);
        color += MainTexture(clamp(vUv + offset, 0.001, 0.999)).rgb / float(Taps);
    }
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _BlurSat);
    color = mix(Dusk, color * _BlurTint.rgb, _BlurBright);
#ifdef VIGNETTE_ON
    color *= 1.0 - 0.6 * dot(vUv - 0.5, vUv - 0.5);
#endif
    return vec4(color, 1.0);
}
