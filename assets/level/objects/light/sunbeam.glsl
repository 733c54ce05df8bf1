// A gold band with a pale core, along which pulses run away from the lamp.
uniform float _Strength;

vec4 Shade() {
    float offCentre = abs(vUv.y - 0.5) * 2.0;
    float coreWidth = 0.42 + 0.14 * sin((vUv.x - _Time * 2.0) * 6.2832);
    vec3 color = mix(vec3(1.0, 0.99, 0.92), vec3(0.97, 0.70, 0.18), smoothstep(coreWidth - 0.08, coreWidth + 0.08, offCentre));
    return Premultiplied(vec4(color, _Strength * 0.95 * smoothstep(1.0, 0.85, offCentre)));
}
