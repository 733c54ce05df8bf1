// Four sheets of paper with wavy edges, which hardly move as the camera does.
uniform vec4 _Top, _High, _Low, _Horizon;
uniform float _CamPosX;

vec3 Lay(vec3 behind, vec4 sheet, float above) {
    behind *= 1.0 - 0.045 * clamp((0.09 - above) * 60.0, 0.0, 1.0);
    return mix(behind, sheet.rgb, clamp(-above * 60.0, 0.0, 1.0));
}

// Within a thousandth of sin(angle), and much cheaper on a software rasteriser, which pays for every pixel of the sky.
float Wave(float angle) {
    float t = fract(angle * 0.15915494 + 0.5) * 2.0 - 1.0;
    float y = 4.0 * t * (1.0 - abs(t));
    return y * (0.775 + 0.225 * abs(y));
}

// A sheet leaves the colour as it is where its edge cannot reach, so rows above it may be painted without it: above
// the high sheet's reach with CLEAR_OF_HIGH, the low one's with CLEAR_OF_LOW, the horizon's with CLEAR_OF_HORIZON.
// PaperSky keeps their reaches.
vec4 Shade() {
    float x = vWorld.x - _CamPosX * 0.95;
    float swell = Wave(x * 0.36 + 0.6);
    vec3 color = _Top.rgb;
#ifndef CLEAR_OF_HIGH
    color = Lay(color, _High, vWorld.y - 9.9 - 0.35 * swell);
#ifndef CLEAR_OF_LOW
    float ripple = Wave(x * 0.29 + 0.2);
    color = Lay(color, _Low, vWorld.y - 7.6 - 0.4 * ripple);
#ifndef CLEAR_OF_HORIZON
    color = Lay(color, _Horizon, vWorld.y - 5.9 - 0.15 * (swell + ripple));
#endif
#endif
#endif
    float grain = fract(dot(floor(gl_FragCoord.xy), vec2(0.754877, 0.569840)) * (1.0 + swell * 0.01));
    return vec4(color - grain * 0.012, 1.0);
}
